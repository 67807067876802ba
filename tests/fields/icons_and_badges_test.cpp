/*
 * Tests the category pictures and the badges drawn on them. Get_Table_ICON maps table names to
 * named large or small pictures, Get_USER_ICON reads a user's PNG from the user icon folder, and
 * Make_Badge draws a numbered badge. Oval_Text draws a count badge through a painter, and Gradient
 * fills rows from one colour towards another. Helpers write icon files into that folder and find
 * the rightmost drawn column, and several tests save snapshots through TestEnvironment. The
 * user-icon test removes its file at the end.
 */
#include "support/test_environment.h"

#include "fields/category_icons.h"
#include "fields/colour_blend.h"
#include "fields/count_badge.h"
#include "fields/number_badge.h"
#include "fields/picture_drawing.h"
#include "shell/core/InterfacePictures.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Top and bottom colours of the red badge, used here to draw a badge for measuring against the one
// placed on a user icon.
const QColor kRedTop(0xFF, 0x9B, 0x9B);
const QColor kRedBottom(0xFF, 0x00, 0x00);

QString userIconPath(const QString& table)
{
    return QDir(Module1::User_Icon_Folder()).filePath(table + QStringLiteral(".png"));
}

// Saves a square of one colour as the table's PNG; a failed save ends only this helper, since
// ASSERT_TRUE returns from the function it is in.
void writeIcon(const QString& table, QColor colour, int size)
{
    QImage picture(size, size, QImage::Format_ARGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(userIconPath(table)));
}

// The rightmost column holding a drawn pixel, -1 for none.
int rightmostDrawn(const QImage& canvas)
{
    // Any pixel with non-zero alpha counts as drawn, so the canvas must start fully transparent.
    for (int x = canvas.width() - 1; x >= 0; --x) {
        for (int y = 0; y < canvas.height(); ++y) {
            if (qAlpha(canvas.pixel(x, y)) != 0)
                return x;
        }
    }
    return -1;
}

} // namespace

TEST(CategoryIcons, TablesMapToTheirLargeAndSmallPictures)
{
    struct Case
    {
        const char* table;
        const char* large;
        const char* small;
    };
    // Lower- and upper-case table names both appear. Equal cacheKey values show that the shared
    // named picture itself is returned, not merely an equal image.
    const Case cases[] = {
        {"contacts", "icon2_contact", "icon_contact"},
        {"STOCK_401K", "icon2_stocks", "icon_stock"},
        {"HARDWARE", "icon2_computer", "icon_computer"},
        {"INVENTORY", "icon2_home", "icon_home"},
        {"DOCUMENTS", "icon2_briefcase", "icon_briefcase"},
        {"zdoc_ssn", "icon2_ssn", "icon_ssn"},
    };
    for (const Case& c : cases) {
        const QString table = QString::fromLatin1(c.table);
        EXPECT_EQ(Module1::Get_Table_ICON(table, true).cacheKey(), Pictures::named(QLatin1String(c.large)).cacheKey())
            << c.table;
        EXPECT_EQ(Module1::Get_Table_ICON(table, false).cacheKey(), Pictures::named(QLatin1String(c.small)).cacheKey())
            << c.table;
    }
}

TEST(CategoryIcons, UnlistedTableIsAGreenSquareOrNothing)
{
    const QImage large = Module1::Get_Table_ICON(QStringLiteral("ZSYS_REPORT"), true);
    EXPECT_EQ(large.size(), QSize(128, 128));
    EXPECT_EQ(large.pixelColor(0, 0), QColor(0x00, 0xFF, 0x00));
    EXPECT_EQ(large.pixelColor(127, 127), QColor(0x00, 0xFF, 0x00));
    EXPECT_TRUE(Module1::Get_Table_ICON(QStringLiteral("ZSYS_REPORT"), false).isNull());
}

TEST(CategoryIcons, UserCategoryWithoutFileGetsANumberedBadgeOnACopy)
{
    // With no file for this table, the icon must come from the default picture with a badge added.
    QFile::remove(userIconPath(QStringLiteral("USER_3")));
    const QImage shared = Pictures::named(QStringLiteral("icon2_user1"));
    ASSERT_FALSE(shared.isNull()) << "the default user picture is missing";
    // A deep copy taken before the badge is drawn, compared at the end to show that the shared
    // default picture was left unaltered.
    const QImage before = shared.copy();

    const QImage large = Module1::Get_Table_ICON(QStringLiteral("USER_3"), true);
    const QImage small = Module1::Get_Table_ICON(QStringLiteral("user_3"), false);
    TestEnvironment::Save_Snapshot(large, QStringLiteral("user_icon_3_large"));
    TestEnvironment::Save_Snapshot(small, QStringLiteral("user_icon_3_small"));

    EXPECT_EQ(large.size(), shared.size());
    // The badge (48 high) ends 2 pixels in from the lower right corner; its
    // outer frame is grey, its inside red.
    const QImage badge = Module1::Make_Badge(3, 48, kRedTop, kRedBottom);
    // Three in from each edge, past the two-pixel margin, lands on the badge's grey outer frame.
    const QPoint corner(large.width() - 3, large.height() - 3);
    EXPECT_EQ(large.pixelColor(corner), QColor(0xA0, 0xA0, 0xA0));
    // Four pixels in from the frame at half the badge height lies inside the fill; a high red and
    // a low green allow for the blend rather than one exact colour.
    const QColor inside = large.pixelColor(corner.x() - 4, corner.y() - badge.height() / 2);
    EXPECT_GT(inside.red(), 200);
    EXPECT_LT(inside.green(), 120);
    // Flush with the corner in the small set.
    EXPECT_EQ(small.pixelColor(small.width() - 1, small.height() - 1), QColor(0xA0, 0xA0, 0xA0));

    EXPECT_EQ(Pictures::named(QStringLiteral("icon2_user1")), before);
}

TEST(CategoryIcons, UsersOwnIconIsUsedUntilItChanges)
{
    // A 40-pixel blue icon, which the small request returns at its own size.
    writeIcon(QStringLiteral("USER_5"), Qt::blue, 40);
    EXPECT_EQ(Module1::Get_USER_ICON(QStringLiteral("USER_5"), true).pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(Module1::Get_USER_ICON(QStringLiteral("USER_5"), false).size(), QSize(40, 40));

    // Replaced while the program runs: shown at the next request.
    writeIcon(QStringLiteral("USER_5"), Qt::yellow, 50);
    // The new colour would fail this check if the earlier decoded picture were still being
    // returned.
    EXPECT_EQ(Module1::Get_USER_ICON(QStringLiteral("USER_5"), true).pixelColor(5, 5), QColor(Qt::yellow));

    // A damaged file gives the default picture, never a failure.
    QFile damaged(userIconPath(QStringLiteral("USER_5")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a picture at all");
    damaged.close();
    const QImage fallback = Module1::Get_USER_ICON(QStringLiteral("USER_5"), true);
    // Only the size is compared against the default user picture.
    EXPECT_EQ(fallback.size(), Pictures::named(QStringLiteral("icon2_user1")).size());
    QFile::remove(userIconPath(QStringLiteral("USER_5")));
}

TEST(CategoryIcons, DeletedIconFolderIsCreatedAgain)
{
    const QString folder = Module1::User_Icon_Folder();
    // Removing the folder and its contents, then making one icon request, must recreate the
    // folder.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    Module1::Get_USER_ICON(QStringLiteral("USER_1"), false);
    EXPECT_TRUE(QDir(folder).exists());
}

TEST(NumberBadge, WidthFollowsTheNumber)
{
    // A one-digit badge is square at the given height, a three-digit one is wider, and the
    // check-mark value 99999 stays square.
    EXPECT_EQ(Module1::Make_Badge(7, 16, kRedTop, kRedBottom).size(), QSize(16, 16));
    EXPECT_GT(Module1::Make_Badge(345, 24, kRedTop, kRedBottom).width(), 24);
    // 99999 is a check mark, not five digits.
    EXPECT_EQ(Module1::Make_Badge(99999, 24, kRedTop, kRedBottom).width(), 24);
    EXPECT_TRUE(Module1::Is_Marked_Transparent(Module1::Make_Badge(7, 16, kRedTop, kRedBottom)));
}

TEST(NumberBadge, BlendsDownwardsInsideTwoFrames)
{
    const QImage badge = Module1::Make_Badge(1, 24, QColor(0xFE, 0x00, 0xFE), QColor(0x3F, 0x00, 0x3F));
    TestEnvironment::Save_Snapshot(badge, QStringLiteral("count_badge_1"));
    // Column 0 is the grey outer frame and column 1 the near-white inner frame, so the fill starts
    // at column 2.
    EXPECT_EQ(badge.pixelColor(0, 10), QColor(0xA0, 0xA0, 0xA0));
    EXPECT_EQ(badge.pixelColor(1, 10), QColor(0xFE, 0xFE, 0xFE));
    // Row i: top + i x (bottom - top) / 24 with the fraction dropped; row 2
    // is 238.08 and row 21 is 86.875 on red and blue.
    EXPECT_EQ(badge.pixelColor(2, 2), QColor(238, 0, 238));
    EXPECT_EQ(badge.pixelColor(2, 21), QColor(86, 0, 86));
}

TEST(CountBadge, StandsAtXOr25PixelsInFromTheRight)
{
    // The canvas starts transparent so the rightmost drawn column marks the badge's right edge.
    QImage canvas(400, 40, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter g(&canvas);
        // With x at 300 the last drawn column is 299, so x is the badge's exclusive right edge.
        Module1::Oval_Text(g, canvas.width(), QStringLiteral("12"), 300, 5);
    }
    EXPECT_EQ(rightmostDrawn(canvas), 299);

    canvas.fill(Qt::transparent);
    {
        QPainter g(&canvas);
        // An x of -1 places the edge at width - 25 instead, so the last drawn column is 374.
        Module1::Oval_Text(g, canvas.width(), QStringLiteral("12"), -1, 5);
    }
    EXPECT_EQ(rightmostDrawn(canvas), 400 - 25 - 1);
    TestEnvironment::Save_Snapshot(canvas, QStringLiteral("count_badge_right"));
}

TEST(ColourBlend, RowsStepTowardsTheBottomColour)
{
    QImage canvas(10, 4, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter g(&canvas);
        // Four rows blend black to white: row i is 255 × i / 4 with the fraction dropped, giving
        // 0, 63, 127 and 191, so the bottom colour is not reached in the last row.
        Module1::Gradient(g, canvas.size(), QColor(0, 0, 0), QColor(255, 255, 255));
    }
    EXPECT_EQ(canvas.pixelColor(3, 0), QColor(0, 0, 0));
    EXPECT_EQ(canvas.pixelColor(3, 1), QColor(63, 63, 63));
    EXPECT_EQ(canvas.pixelColor(3, 3), QColor(191, 191, 191));

    QImage one_row(10, 1, QImage::Format_RGB32);
    {
        QPainter g(&one_row);
        // A single row takes the top colour only.
        Module1::Gradient(g, one_row.size(), QColor(10, 20, 30), QColor(200, 200, 200));
    }
    EXPECT_EQ(one_row.pixelColor(5, 0), QColor(10, 20, 30));
}
