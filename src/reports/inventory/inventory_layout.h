#pragma once

#include "reports/engine/PageSurface.h"

#include <QString>
#include <QStringList>

// What the sections of the home-inventory report share among themselves.
namespace modREPORTS::Inventory_Layout {

// The SQL of a location with its placeholder, and of a cost that is missing.
QString Location_Or_Unknown(const QString& column);
QString Cost_Or_Zero(const QString& column);

// A currency amount (fixed point, four decimals) as the plain decimal text
// that the currency display form reads.
QString Amount_Text(qint64 amount);

// Sets up a table section: the columns (label and width in points, 0 the
// flexible column), the section, the near-bottom rule, the widths in
// pixels, the centred content block and the 10 point report font.
struct Column
{
    QString label;
    int type;
    int points;
};
void Start_Table(Page_Surface& g, const QVector<Column>& columns, int section);

// Draws the cells of dat in the row that ends at row_y: the first cell
// left-aligned unless all are right-aligned (total lines).
void Draw_Cells(Page_Surface& g, bool all_right);

// A description or other one-line value cut to what any line can show, so
// that a huge stored text costs nothing to shorten.
QString One_Line(const QString& text);

} // namespace modREPORTS::Inventory_Layout
