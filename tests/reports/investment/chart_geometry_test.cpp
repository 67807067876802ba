/*
 * Checks the pure geometry and text helpers behind the investment charts. These cover the value
 * axis's unit, bounds and step for a data range, quarter boundaries and ticks on the date axis,
 * and how values and dates map to plot pixels. They also cover the plot width that keeps the last
 * dot on the surface, pie slice angles and colours, and amount texts with given separators. Each
 * test feeds fixed numbers to a `modCHARTS` function and compares exact results.
 */
#include "reports/investment/chart_geometry.h"

#include <QDate>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace modCHARTS;

namespace {

// One data range and the axis expected for it. Bounds snap outward to the unit and the step is a
// tenth of the span, e.g. 123.45..567.89 with unit 10 gives 120..570 and step 450/10 = 45.
struct Axis_Case
{
    float lowest, highest;
    double unit;
    float min, max, step;
};

// Parameterised over `Axis_Case`, so each range in the instantiation below runs as its own test.
class ValueAxisTest : public ::testing::TestWithParam<Axis_Case>
{
};

TEST_P(ValueAxisTest, UnitBoundsAndStep)
{
    const Axis_Case& c = GetParam();
    const Value_Axis axis = Value_Axis_For(c.lowest, c.highest);
    // The unit is compared exactly, while bounds and step only need to agree within a few float
    // ULPs, since a step such as 0.3 has no exact float.
    EXPECT_EQ(axis.unit, c.unit);
    EXPECT_FLOAT_EQ(axis.min, c.min);
    EXPECT_FLOAT_EQ(axis.max, c.max);
    EXPECT_FLOAT_EQ(axis.step, c.step);
    // A strictly positive span matters because `Axis_Y` divides by `max - min`.
    EXPECT_GT(axis.max, axis.min);
}

// In these cases the unit is a tenth of the largest absolute value's power of ten, but never below
// 1: 567.89 gives 10 and 8 gives 1. When floor and ceiling meet, the axis widens by one unit:
// downward for a positive value, upward for zero or a negative one.
INSTANTIATE_TEST_SUITE_P(
    Charts, ValueAxisTest,
    ::testing::Values(Axis_Case{123.45f, 567.89f, 10, 120, 570, 45},
                      // One transaction of exactly 120: one unit down.
                      Axis_Case{120, 120, 10, 110, 120, 1},
                      Axis_Case{123.45f, 123.45f, 10, 120, 130, 1},
                      Axis_Case{5, 8, 1, 5, 8, 0.3f},
                      // Log10 of 1000 is exactly 3.
                      Axis_Case{1000, 1000, 100, 900, 1000, 10},
                      Axis_Case{99, 99, 1, 98, 99, 0.1f},
                      Axis_Case{0.4f, 0.7f, 1, 0, 1, 0.1f},
                      // All zeros get one unit upward.
                      Axis_Case{0, 0, 1, 0, 1, 0.1f},
                      // Negative values: the unit from the absolute values, the axis below zero.
                      Axis_Case{-250, 40, 10, -250, 40, 29},
                      Axis_Case{-120, -120, 10, -120, -110, 1},
                      Axis_Case{-5000, -300, 100, -5000, -300, 470},
                      Axis_Case{1e15f, 1e15f, 1e14, 9e14f, 1e15f, 1e13f}));

// `Value_Axis_For`'s 1000 case only yields unit 100 if `Log10(1000)` is exactly 3, not 2.9999.
TEST(ChartGeometryTest, Log10IsExactForPowersOfTenAndRadiansAreSingle)
{
    EXPECT_EQ(Log10(1000), 3.0f);
    EXPECT_EQ(Log10(1), 0.0f);
    EXPECT_EQ(Log10(0), -std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(to_radian(180), 3.14159265f);
    // Even an infinite lowest and a NaN highest must still produce an axis whose max exceeds its
    // min.
    const Value_Axis odd = Value_Axis_For(std::numeric_limits<float>::infinity(), std::nanf(""));
    EXPECT_GT(odd.max, odd.min);
}

TEST(ChartGeometryTest, DateAxisRunsOverWholeQuartersWithATickOnEach)
{
    struct Case
    {
        QDate day, start, end;
    };
    const Case cases[] = {
        {QDate(2009, 2, 15), QDate(2009, 1, 1), QDate(2009, 3, 31)},
        {QDate(2010, 11, 3), QDate(2010, 10, 1), QDate(2010, 12, 31)},
        {QDate(2011, 5, 31), QDate(2011, 4, 1), QDate(2011, 6, 30)},
        {QDate(2012, 1, 31), QDate(2012, 1, 1), QDate(2012, 3, 31)},
        {QDate(2012, 9, 30), QDate(2012, 7, 1), QDate(2012, 9, 30)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Quarter_Start(c.day), c.start) << c.day.toString().toStdString();
        EXPECT_EQ(Quarter_End(c.day), c.end) << c.day.toString().toStdString();
    }

    // The range 2009-01-01..2010-12-31 spans eight quarters, and each quarter start gets a tick.
    const std::vector<QDate> ticks = Quarter_Ticks(QDate(2009, 1, 1), QDate(2010, 12, 31));
    ASSERT_EQ(ticks.size(), 8u);
    EXPECT_EQ(ticks.front(), QDate(2009, 1, 1));
    EXPECT_EQ(ticks.back(), QDate(2010, 10, 1));
    EXPECT_EQ(Month_Label(ticks[1]), QStringLiteral("Apr"));
    EXPECT_EQ(Year_Label(ticks[1]), QStringLiteral("'09"));
    // One quarter: only its unlabelled start.
    EXPECT_EQ(Quarter_Ticks(QDate(2009, 4, 1), QDate(2009, 6, 30)).size(), 1u);
    // The widest range that reads stays one tick per quarter.
    EXPECT_EQ(Quarter_Ticks(QDate(1, 1, 1), QDate(9999, 12, 31)).size(), 9999u * 4);
    // A range that ends before it starts yields no ticks at all.
    EXPECT_TRUE(Quarter_Ticks(QDate(2010, 1, 1), QDate(2009, 1, 1)).empty());
}

TEST(ChartGeometryTest, PlacesOnThePlot)
{
    // Values map downward from the top edge: y = 50 + (570 - v) / 450 * 450, so 345 gives 50 + 225
    // = 275.
    EXPECT_EQ(Axis_Y(120, 120, 570, 50, 450), 500);
    EXPECT_EQ(Axis_Y(570, 120, 570, 50, 450), 50);
    EXPECT_EQ(Axis_Y(345, 120, 570, 50, 450), 275);
    // The width 729 equals the days from the first date to the last, so here one day is one pixel:
    // 2010-01-01, 365 days in, lands at 60 + 365.
    EXPECT_EQ(Axis_X(QDate(2009, 1, 1), QDate(2009, 1, 1), QDate(2010, 12, 31), 60, 729), 60);
    EXPECT_EQ(Axis_X(QDate(2010, 12, 31), QDate(2009, 1, 1), QDate(2010, 12, 31), 60, 729), 789);
    EXPECT_EQ(Axis_X(QDate(2010, 1, 1), QDate(2009, 1, 1), QDate(2010, 12, 31), 60, 729), 60 + 365);
}

// A dot on the last day of the date axis lies whole on the surface, on a
// window and on printed pages (where the dot grows with the resolution);
// a legend keeps its own room, and a surface too narrow leaves no plot.
TEST(ChartGeometryTest, TheLastDotStaysOnTheSurface)
{
    const struct
    {
        const char* name;
        int surface_width, plot_left, legend_room, dot;
        int width;
    } cases[] = {
        {"window", 800, 60, 0, 10, 734},
        {"page at 72 dpi", 756, 70, 0, 10, 680},
        {"page at 200 dpi", 2100, 190, 0, 20, 1899},
        {"legend", 1000, 60, 150, 10, 790},
        {"narrow", 60, 58, 0, 10, 0},
    };
    const QDate first(2009, 1, 1);
    const QDate last(2010, 12, 31);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases fit width = surface - left - max(legend room, dot/2 + 1), clamped at 0. The
        // window gives 800 - 60 - 6 = 734; the legend gives 1000 - 60 - 150 = 790; the narrow
        // surface would be -4 and becomes 0.
        const int width = Plot_Width(c.surface_width, c.plot_left, c.legend_room, c.dot);
        EXPECT_EQ(width, c.width);
        const int x = Axis_X(last, first, last, c.plot_left, width);
        if (width > 0) {
            // Half the dot reaches past its centre, so the rightmost pixel must not pass
            // `surface_width - 1`: 60 + 734 + 5 = 799.
            EXPECT_LE(x + c.dot / 2, c.surface_width - 1);
        }
    }
}

std::vector<float> Equal_Values(int count)
{
    return std::vector<float>(size_t(count), 100.0f);
}

TEST(ChartGeometryTest, PieSlicesStartAt271ClockwiseWithTheirColours)
{
    // `Pie_Slices` writes the sum of the values into this reference on each call.
    float total = 0;
    // One account: a full circle, its label at 451 on the right.
    std::vector<Pie_Slice> one = Pie_Slices({250}, total);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(total, 250);
    EXPECT_EQ(one[0].start, 271);
    EXPECT_EQ(one[0].end, 631);
    EXPECT_EQ(one[0].middle, 451);
    EXPECT_TRUE(one[0].label_right);
    EXPECT_EQ(one[0].colour, 0);

    // A quarter, a quarter and a half: the second crosses 360 and is
    // measured unreduced, the third starts again below 360.
    const std::vector<Pie_Slice> three = Pie_Slices({100, 100, 200}, total);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0].start, 271);
    EXPECT_EQ(three[0].end, 361);
    EXPECT_EQ(three[0].middle, 316);
    EXPECT_EQ(three[1].start, 1);
    EXPECT_EQ(three[1].end, 91);
    EXPECT_EQ(three[1].middle, 46);
    EXPECT_TRUE(three[1].label_right);
    EXPECT_EQ(three[2].start, 91);
    EXPECT_EQ(three[2].middle, 181);
    EXPECT_FALSE(three[2].label_right);

    struct Colour_Case
    {
        int accounts;
        int slice;
        int colour;
    };
    // The expected colours cycle through 13 indices, slice mod 13. A last slice that would repeat
    // colour 0 beside the first slice takes 2 instead, as in 14 accounts at slice 13.
    const Colour_Case colours[] = {{13, 12, 12}, {14, 12, 12}, {14, 13, 2}, {27, 25, 12}, {27, 26, 2}, {15, 13, 0},
                                   {15, 14, 1}};
    for (const Colour_Case& c : colours)
        EXPECT_EQ(Pie_Slices(Equal_Values(c.accounts), total)[size_t(c.slice)].colour, c.colour)
            << c.accounts << " accounts, slice " << c.slice;

    EXPECT_TRUE(Pie_Slices({}, total).empty());
    // Values whose total is zero or not finite yield no slices. A value a quadrillion times
    // smaller than another still gets its own slice.
    EXPECT_TRUE(Pie_Slices({0, 0}, total).empty());
    EXPECT_TRUE(Pie_Slices({std::numeric_limits<float>::infinity()}, total).empty());
    EXPECT_EQ(Pie_Slices({1e15f, 1}, total).size(), 2u);
}

TEST(ChartGeometryTest, AmountTexts)
{
    struct Case
    {
        double value;
        const char* whole;
        const char* cents;
    };
    // Whole amounts round to the nearest unit, so 999.6 shows as 1,000. -0.2 rounds to zero and
    // shows without a sign, while the cents text keeps -0.20.
    const Case cases[] = {{0, "0", "0.00"},
                          {120, "120", "120.00"},
                          {1234567.4, "1,234,567", "1,234,567.40"},
                          {999.6, "1,000", "999.60"},
                          {-1234, "-1,234", "-1,234.00"},
                          {-0.2, "0", "-0.20"},
                          {1e15, "1,000,000,000,000,000", "1,000,000,000,000,000.00"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Whole_Amount(c.value, QStringLiteral(",")), QString::fromLatin1(c.whole));
        EXPECT_EQ(Two_Decimal_Amount(c.value, QStringLiteral(","), QStringLiteral(".")), QString::fromLatin1(c.cents));
    }
    // The separator is used as given, even when it is a period.
    EXPECT_EQ(Whole_Amount(1234567, QStringLiteral(".")), QStringLiteral("1.234.567"));
}

} // namespace
