/*
 * Arithmetic for the stock charts, with no drawing and no state: the trend chart's value axis and
 * quarter ticks, the mapping of dates and values to pixels, the pie's slice angles and colour
 * indices, and the grouped amount texts of the labels. Value_Axis_For feeds Axis_Y and
 * Value_Label, and the step it picks decides whether labels carry cents. Quarter_Ticks feeds
 * Axis_X and the label helpers. Each function checks for zero or non-finite ranges before
 * dividing.
 */
#include "reports/investment/chart_geometry.h"

#include "fields/field_types.h"
#include "fields/number_text.h"

#include <algorithm>
#include <cmath>

namespace modCHARTS {

namespace {

constexpr int kColours = 13;
constexpr float kFirstSliceDegrees = 271;

// One tenth of the largest power of ten not above |v|, at least 1.
double Unit_Of(float v)
{
    // Example: -4500 gives magnitude 4500, Log10 about 3.65, floor 3, then 1000, then 100. Below
    // 1, or NaN (which fails the comparison), the unit stays 1.
    const float magnitude = std::fabs(v);
    if (!(magnitude >= 1) || !std::isfinite(magnitude))
        return 1;
    return std::max(1.0, std::floor(std::pow(10.0, std::floor(double(Log10(magnitude))))) / 10);
}

} // namespace

float Log10(float x)
{
    return float(std::log(double(x)) / std::log(10.0));
}

float to_radian(float degrees)
{
    return float(double(degrees) * 0.017453292519943295);
}

Value_Axis Value_Axis_For(float lowest, float highest)
{
    Value_Axis axis;
    if (!std::isfinite(lowest) || !std::isfinite(highest))
        lowest = highest = 0;
    if (lowest > highest)
        std::swap(lowest, highest);
    // Example: lowest 120 and highest 4500 give unit max(10, 100) = 100, min 100, max 4500 and
    // step 440.
    axis.unit = std::max(Unit_Of(lowest), Unit_Of(highest));
    const double unit = axis.unit;
    axis.min = float(std::floor(double(lowest) / unit) * unit);
    double top = std::floor(double(highest) / unit) * unit;
    if (top < double(highest))
        top += unit;
    axis.max = float(top);
    // Example: both bounds 500 give unit 10 with min and max 500, so min drops to 490; both -30
    // give unit 1 and max -29.
    if (!(axis.max > axis.min)) {
        // One unit of range: downward while that stays at or above 0.
        if (axis.max > 0)
            axis.min = float(std::max(0.0, double(axis.max) - unit));
        else
            axis.max = float(double(axis.min) + unit);
    }
    axis.step = (axis.max - axis.min) / 10;
    return axis;
}

QDate Quarter_Start(const QDate& day)
{
    return QDate(day.year(), 3 * ((day.month() - 1) / 3) + 1, 1);
}

QDate Quarter_End(const QDate& day)
{
    return Quarter_Start(day).addMonths(3).addDays(-1);
}

std::vector<QDate> Quarter_Ticks(const QDate& first, const QDate& last)
{
    std::vector<QDate> ticks;
    if (!first.isValid() || !last.isValid() || last < first)
        return ticks;
    const QDate start = Quarter_Start(first);
    // Integer division truncates toward zero, so a negative month difference adds nothing; the
    // count only bounds the loop. Example: 2009-05-10 to 2010-02-01 starts at April 2009, allows 5
    // ticks and keeps April, July, October and January.
    const int quarters = (last.year() - start.year()) * 4 + (last.month() - start.month()) / 3 + 1;
    ticks.reserve(size_t(std::max(0, quarters)));
    for (int k = 0; k < quarters; ++k) {
        const QDate tick = start.addMonths(3 * k);
        if (!tick.isValid() || tick >= last)
            break;
        ticks.push_back(tick);
    }
    return ticks;
}

QString Month_Label(const QDate& day)
{
    return FieldType::Month_Name(day.month()).toString();
}

QString Year_Label(const QDate& day)
{
    // Zero-padding to four digits keeps two digits for years below 1000.
    return QLatin1Char('\'') + QStringLiteral("%1").arg(day.year(), 4, 10, QLatin1Char('0')).right(2);
}

int Axis_X(const QDate& day, const QDate& axis_min, const QDate& axis_max, int left, int width)
{
    const double span = double(axis_max.toJulianDay() - axis_min.toJulianDay());
    if (!(span > 0))
        return left;
    return int(left + width * (double(day.toJulianDay() - axis_min.toJulianDay()) / span));
}

int Axis_Y(float value, float axis_min, float axis_max, int top, int height)
{
    const float range = axis_max - axis_min;
    if (!(range > 0))
        return top + height;
    const float above = value - axis_min;
    const double q = double(above) / double(range);
    // Larger values sit higher. Example: 2300 on 100..4500 with top 20 and height 440 gives q 0.5
    // and y 240.
    return int(top + height - height * q);
}

int Plot_Width(int surface_width, int plot_left, int legend_room, int dot)
{
    // The last pixel column is surface_width - 1; the dot reaches half its
    // size right of its centre.
    const int right_room = std::max(legend_room, dot / 2 + 1);
    return std::max(0, surface_width - plot_left - right_room);
}

std::vector<Pie_Slice> Pie_Slices(const std::vector<float>& values, float& total)
{
    total = 0;
    for (float value : values)
        total += value;
    std::vector<Pie_Slice> slices;
    // This return also keeps values.size() - 1 from wrapping on an empty list.
    if (!(total > 0) || !std::isfinite(total))
        return slices;
    slices.reserve(values.size());
    float start = kFirstSliceDegrees;
    int colour = 0;
    const size_t last = values.size() - 1;
    for (size_t i = 0; i < values.size(); ++i) {
        Pie_Slice slice;
        slice.share = float(double(values[i]) / double(total));
        const float sweep = float(double(slice.share) * 360);
        slice.start = start;
        slice.end = start + sweep;
        // The sum is cut to int before halving. Example: values 30 and 10 give slice one 271 to
        // 541, middle 406, labelled right; slice two runs 181 to 271, middle 226, labelled left.
        slice.middle = int(slice.start + slice.end) / 2;
        slice.label_right = slice.middle <= 90 || slice.middle >= 270;
        slice.colour = colour;
        slices.push_back(slice);
        start = slice.end;
        if (start > 360)
            start -= 360;
        // The last slice touches the first: it never takes the first's colour.
        if (++colour >= kColours) {
            colour = 0;
            // i + 1 == last means the slice after this one is the last, so it takes colour 2
            // instead of 0.
            if (i + 1 == last)
                colour = 2;
        }
    }
    return slices;
}

int Colour_Index(int n)
{
    // Negative n wraps as well: -1 gives 12.
    return ((n % kColours) + kColours) % kColours;
}

QString Whole_Amount(double value, const QString& thousand_sep)
{
    if (!std::isfinite(value))
        value = 0;
    const QString digits = QString::number(std::fabs(value), 'f', 0);
    const QString grouped = NumberText::Grouped(digits, thousand_sep);
    // The sign is dropped when rounding gives zero, so -0.4 reads 0; -1234567.6 with ',' reads
    // -1,234,568.
    return value < 0 && digits != QLatin1String("0") ? QLatin1Char('-') + grouped : grouped;
}

QString Two_Decimal_Amount(double value, const QString& thousand_sep, const QString& decimal_sep)
{
    if (!std::isfinite(value))
        value = 0;
    const QString digits = QString::number(std::fabs(value), 'f', 2);
    // QString::number always writes '.', so the text is split there and decimal_sep joins the
    // parts.
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    const QString text
        = NumberText::Grouped(QStringView(digits).left(point), thousand_sep) + decimal_sep + digits.mid(point + 1);
    return value < 0 && digits != QLatin1String("0.00") ? QLatin1Char('-') + text : text;
}

QString Value_Label(const Value_Axis& axis, float value, const QString& thousand_sep, const QString& decimal_sep)
{
    // Example: step 440 gives whole amounts; an axis from 0 to 1 has step 0.1 and shows cents.
    if (std::floor(axis.step) == axis.step)
        return Whole_Amount(value, thousand_sep);
    return Two_Decimal_Amount(value, thousand_sep, decimal_sep);
}

} // namespace modCHARTS
