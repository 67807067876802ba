#pragma once

#include "reports/engine/PageSurface.h"

#include <QColor>
#include <QDate>
#include <QRect>
#include <QString>
#include <QVector>

// The two charts of the stock accounts, drawn on any page surface: the
// value trend of one or all accounts and the distribution of their current
// values. They draw from the database at every call and keep nothing but
// the state below. Neither shows a message of its own: the caller asks
// Has_Trend_Data / Has_Pie_Data once when it opens or prints and warns
// with No_Data_Warning, so that a repaint never raises a message box.
namespace modCHARTS {

// The trend chart's axes and plot area, set by every Draw_Chart.
extern float y_axis_min;
extern float y_axis_max;
extern QDate x_axis_min;
extern QDate x_axis_max;
extern int y_axis_top;
extern int y_axis_bot;
extern int y_axis_h;
extern int x_axis_left;
extern int x_axis_w;
// The chart colours, refilled by init_colors before every chart.
extern QVector<QColor> clr_list;

enum class Chart_Result
{
    Drawn,
    No_Data,   // nothing was drawn
    Failed,    // a query failed (its error has been shown)
};

// The trend chart over the whole surface: account is an account id, or
// any negative value for all accounts (with the legend); printing scales
// the line work and the text sizes to the job's resolution. The plot and
// its top value label stay below the corner kept free (a window's button
// over the surface), if any.
Chart_Result Draw_Chart(Page_Surface& g, int account, bool printing, const QRect& kept_free = QRect());
// The distribution pie of the accounts' current values above 0.
Chart_Result Draw_Pie(Page_Surface& g, bool printing);

// The place of a date and of a value in the last trend chart drawn.
int Get_X(const QDate& day);
int Get_Y(float value);

void init_colors();
// The text size for a size in points: device pixels when printing.
float G_Font(float points, bool printing);

// Whether the charts have anything to draw.
bool Has_Trend_Data(int account);
bool Has_Pie_Data();
// "No Stock data to chart", as a warning.
void No_Data_Warning();

} // namespace modCHARTS
