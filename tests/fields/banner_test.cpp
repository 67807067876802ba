/*
 * Checks the banner drawing against fixed pixels. The sizing test covers the icon sizes where the
 * box value changes. The drawing tests paint into black pages, so anything left unpainted stays
 * black.
 */
#include "support/test_environment.h"

#include "fields/banner.h"

#include <QPainter>
#include <gtest/gtest.h>

TEST(Banner, FormsByIconSize)
{
    struct Case
    {
        int icon_size;
        int box;
    };
    // The pairs sit on both sides of each step: 56 is the largest size still giving 48, 57 the
    // first giving 64, and 96 and 97 mark the step to 128.
    for (const Case& c : {Case{56, 48}, Case{57, 64}, Case{96, 64}, Case{97, 128}})
        EXPECT_EQ(Module1::Banner_Form(c.icon_size, 100).S, c.box) << c.icon_size;
}

TEST(Banner, CompactFormGeometry)
{
    QImage icon(48, 48, QImage::Format_RGB32);
    icon.fill(QColor(0x11, 0x22, 0x33));
    QImage page(400, 70, QImage::Format_RGB32);
    page.fill(Qt::black);
    {
        QPainter g(&page);
        Module1::Make_Banner(g, page.width(), page.height(), QString(), icon, 48, QStringLiteral("*"));
    }
    TestEnvironment::Save_Snapshot(page, QStringLiteral("banner"));
    // Rows 0 and 60 share one colour and row 30 another, at a column well right of the icon.
    EXPECT_EQ(page.pixel(300, 0), qRgb(0x7C, 0x7C, 0x7C));
    EXPECT_EQ(page.pixel(300, 60), qRgb(0x7C, 0x7C, 0x7C));
    EXPECT_EQ(page.pixel(300, 30), qRgb(0x02, 0x67, 0xD2));
    EXPECT_EQ(page.pixel(300, 65), qRgb(0xE0, 0xE0, 0xE0));
    // Light blue frame from x 12 to 65, the picture in the white square inside it.
    EXPECT_EQ(page.pixel(12, 6), qRgb(0x00, 0x96, 0xFF));
    EXPECT_EQ(page.pixel(65, 59), qRgb(0x00, 0x96, 0xFF));
    EXPECT_EQ(page.pixel(11, 30), qRgb(0x02, 0x67, 0xD2));
    // A 48-pixel icon covers x 15 to 62 inclusive, so both checked corners fall inside the
    // picture.
    EXPECT_EQ(page.pixel(15, 9), qRgb(0x11, 0x22, 0x33));
    EXPECT_EQ(page.pixel(62, 56), qRgb(0x11, 0x22, 0x33));
}

TEST(Banner, NoPictureDrawsNoIconBox)
{
    QImage page(300, 70, QImage::Format_RGB32);
    page.fill(Qt::black);
    QPainter g(&page);
    Module1::Make_Banner(g, page.width(), page.height(), QStringLiteral("Title"), QImage(), 48, QStringLiteral("ZDOC_SSN"));
    // The painter is ended so that all drawing is finished before any pixel is read.
    g.end();
    // Where the frame would start there is the band colour seen at 11,30 in the test above.
    EXPECT_EQ(page.pixel(14, 8), qRgb(0x02, 0x67, 0xD2));
}
