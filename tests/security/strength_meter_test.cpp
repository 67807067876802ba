/*
 * Checks the password strength meter's caption and fill colour for each score, how it paints, that
 * every write repaints, and a snapshot of all bands. The painting tests render a meter with grab()
 * at the dialog size and scan its pixels. Ink then gives the box and darkness of every non-fill
 * pixel inside the one-pixel frame, which is the drawn text.
 */
#include "support/widgets/widget_snapshots.h"

#include "security/StrengthMeter.h"

#include <QApplication>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The size the password dialogs give their meter.
constexpr int kWidth = 243;
constexpr int kHeight = 22;

// Renders a meter off-screen through grab(); a narrower width pushes the text past the edges.
QImage drawn(int strength, int width = kWidth)
{
    classSTRENGTH meter;
    meter.resize(width, kHeight);
    meter.Strength(strength);
    return meter.grab().toImage();
}

// The columns and rows where the drawn text covers the fill.
struct Ink
{
    // Start values lie outside any real pixel, so the first ink pixel sets every bound; right
    // stays -1 when only fill is found.
    int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
    int darkest = 255;
};

// Scans from 1 to size - 2 both ways to skip the black frame, and counts any pixel not exactly the
// fill as ink.
Ink inkOf(const QImage& picture, QRgb fill)
{
    Ink ink;
    for (int y = 1; y < picture.height() - 1; ++y)
        for (int x = 1; x < picture.width() - 1; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (pixel == fill)
                continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
            ink.darkest = std::min(ink.darkest, qGray(pixel));
        }
    return ink;
}

} // namespace

// Bands change at 20, 40, 60 and 80. Zero gets its label but no percent, and -1 means no password.
// Other scores outside 0 to 100 get an empty label, so 101 shows only the percent after a space.
TEST(StrengthMeter, CaptionIsTheBandLabelAndThePercent)
{
    const struct
    {
        int n;
        const char* caption;
    } cases[] = {
        {-1, "No Password"}, {0, "Very Weak"},    {1, "Very Weak 1%"},        {19, "Very Weak 19%"},
        {20, "Weak 20%"},    {25, "Weak 25%"},    {39, "Weak 39%"},           {40, "Good 40%"},
        {59, "Good 59%"},    {60, "Strong 60%"},  {79, "Strong 79%"},         {80, "Very Strong 80%"},
        {100, "Very Strong 100%"}, {101, " 101%"}, {-2, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(classSTRENGTH::Caption(c.n), QString::fromLatin1(c.caption)) << c.n;
}

// Up to 50, red stays 255 and green is the score times 5.1 (20 gives 102). Above 50, red is (100 -
// score) times 5.1 and green is the score times 2.55 (60 gives 204 and 153). Channels clamp to 0
// to 255.
TEST(StrengthMeter, FillRunsFromRedThroughYellowToGreenWithinValidChannels)
{
    const struct
    {
        int n;
        QColor colour;
    } cases[] = {
        {0, QColor(255, 0, 0)},     {20, QColor(255, 102, 0)}, {40, QColor(255, 204, 0)},
        {50, QColor(255, 255, 0)},  {51, QColor(250, 130, 0)}, {60, QColor(204, 153, 0)},
        {80, QColor(102, 204, 0)},  {100, QColor(0, 255, 0)},
        // Outside the scores the channels are limited to 0 to 255.
        {-1, QColor(255, 0, 0)},    {101, QColor(0, 255, 0)},  {-100, QColor(255, 0, 0)},
        {1000, QColor(0, 255, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(classSTRENGTH::Fill_Colour(c.n), c.colour) << c.n;
}

TEST(StrengthMeter, NewMeterShowsZero)
{
    classSTRENGTH meter;
    meter.resize(kWidth, kHeight);
    EXPECT_EQ(meter.Strength(), 0);
    EXPECT_EQ(meter.grab().toImage().pixel(kWidth / 2, 1), QColor(255, 0, 0).rgb());
}

TEST(StrengthMeter, DrawsFillFrameAndCentredBlackText)
{
    for (const int n : {-1, 0, 19, 50, 51, 100}) {
        const QImage picture = drawn(n);
        const QRgb fill = classSTRENGTH::Fill_Colour(n).rgb();
        const QRgb black = QColor(Qt::black).rgb();
        for (const QPoint corner : {QPoint(0, 0), QPoint(kWidth - 1, 0), QPoint(0, kHeight - 1),
                                    QPoint(kWidth - 1, kHeight - 1), QPoint(kWidth / 2, 0)})
            EXPECT_EQ(picture.pixel(corner), black) << n;
        EXPECT_EQ(picture.pixel(1, 1), fill) << n;
        EXPECT_EQ(picture.pixel(kWidth - 2, kHeight - 2), fill) << n;

        const Ink ink = inkOf(picture, fill);
        ASSERT_GE(ink.right, 0) << n;
        EXPECT_LT(ink.darkest, 80) << n;
        // Centred text is symmetric, so its outer columns sum to about width - 1, which is 242
        // here, within 4 pixels.
        EXPECT_NEAR(ink.left + ink.right, kWidth - 1, 4) << n;
        EXPECT_GT(ink.top, 1) << n;
        EXPECT_LT(ink.bottom, kHeight - 2) << n;
    }
}

TEST(StrengthMeter, TextWiderThanTheMeterIsClippedAtBothSides)
{
    const int narrow = 30;
    const Ink ink = inkOf(drawn(100, narrow), classSTRENGTH::Fill_Colour(100).rgb());
    // Ink within 4 pixels of both edges shows the text stays centred and is cut at each side, not
    // started at the left.
    EXPECT_LE(ink.left, 4);
    EXPECT_GE(ink.right, narrow - 5);
}

TEST(StrengthMeter, EveryWriteRepaintsAlsoTheSameValue)
{
    struct Counting : classSTRENGTH
    {
        int paints = 0;
        void paintEvent(QPaintEvent* event) override
        {
            ++paints;
            classSTRENGTH::paintEvent(event);
        }
    } meter;
    meter.resize(kWidth, kHeight);
    meter.show();
    QApplication::processEvents();
    // Writing 40 twice checks that an unchanged value still schedules a paint.
    for (const int n : {40, 40}) {
        const int before = meter.paints;
        meter.Strength(n);
        QApplication::processEvents();
        EXPECT_GT(meter.paints, before) << n;
        EXPECT_EQ(meter.Strength(), n);
    }
}

TEST(StrengthMeter, SnapshotOfTheBands)
{
    QWidget column;
    auto* layout = new QVBoxLayout(&column);
    layout->setSpacing(4);
    for (const int n : {-1, 0, 19, 25, 40, 50, 51, 60, 79, 80, 100}) {
        auto* meter = new classSTRENGTH(&column);
        meter->setFixedSize(kWidth, kHeight);
        meter->Strength(n);
        layout->addWidget(meter);
    }
    // Shrinks the column to its layout of eleven meters with 4-pixel gaps; Snapshot gets the
    // column and a name.
    column.adjustSize();
    const QImage picture = Snapshot(column, QStringLiteral("strength_meter_bands"));
    EXPECT_FALSE(picture.isNull());
}
