#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

// The arithmetic of the trend and pie charts, without drawing: value units
// and axis bounds, the quarter ticks of the date axis, the pie's slice
// angles and colours, and the number texts of their labels. Every result is
// defined for any input: no range is ever empty and no loop runs unbounded.
namespace modCHARTS {

// Decimal logarithm in single precision; exact for powers of ten
// (1000 gives 3). 0 gives minus infinity.
float Log10(float x);
// Degrees to radians, single precision.
float to_radian(float degrees);

// The value axis of the trend chart for the lowest and highest value
// charted: a unit (a power of ten, at least 1, one tenth of the largest
// power of ten not above the larger absolute value), the bounds rounded
// outward to the unit and a tenth of the range as step. The range is never
// empty: equal bounds open one unit downward when above 0, upward otherwise
// (all zeros give 0 to 1). Negative values extend the axis below zero.
struct Value_Axis
{
    double unit = 1;
    float min = 0;
    float max = 1;
    float step = 0.1f;
};
Value_Axis Value_Axis_For(float lowest, float highest);

// The first and the last day of the date's calendar quarter (quarters begin
// in January, April, July and October).
QDate Quarter_Start(const QDate& day);
QDate Quarter_End(const QDate& day);
// The first day of every quarter from first's quarter up to, not including,
// last: at most one per quarter between the two dates.
std::vector<QDate> Quarter_Ticks(const QDate& first, const QDate& last);
// The labels of a tick: "Jan", "Apr", ... and "'09".
QString Month_Label(const QDate& day);
QString Year_Label(const QDate& day);

// Where a date and a value lie on the plot, in whole pixels (fraction
// dropped). The date range must hold more than one day and the value range
// be above 0, as the axes above always are.
int Axis_X(const QDate& day, const QDate& axis_min, const QDate& axis_max, int left, int width);
int Axis_Y(float value, float axis_min, float axis_max, int top, int height);

// The width of the trend chart's plot, which starts at plot_left: up to the
// room kept at the right for the legend (0 without one), and never so far
// that a dot on the date axis's last day, dot pixels across and centred on
// it, leaves the surface. Never below 0.
int Plot_Width(int surface_width, int plot_left, int legend_room, int dot);

// One slice of the pie, in degrees growing clockwise from three o'clock.
struct Pie_Slice
{
    float share = 0;   // of the total
    float start = 0;
    float end = 0;     // start + sweep; may pass 360
    int middle = 0;    // where the label goes, not reduced below 360
    int colour = 0;    // index into the colour list
    bool label_right = true;
};
// The slices of the values in their order (all above 0), the first starting
// at 271 degrees; the total in total. No slice when the total is not above
// 0 (or not a number): nothing to chart.
std::vector<Pie_Slice> Pie_Slices(const std::vector<float>& values, float& total);

// The index into the chart colour list of the legend entry or account n.
int Colour_Index(int n);

// A value with the mask "###,###,##0" (whole units, thousands grouped with
// the separator, a leading "-" when negative) and with "##,###,##0.00".
QString Whole_Amount(double value, const QString& thousand_sep);
QString Two_Decimal_Amount(double value, const QString& thousand_sep, const QString& decimal_sep);

// A label of the value axis, without the currency sign: a whole amount, or
// one with cents where the axis's step is not a whole amount, so that no
// two labels of an axis read alike.
QString Value_Label(const Value_Axis& axis, float value, const QString& thousand_sep, const QString& decimal_sep);

} // namespace modCHARTS
