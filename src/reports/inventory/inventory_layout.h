#pragma once

#include "fields/number_text.h"
#include "reports/engine/PageSurface.h"

#include <QString>
#include <QStringList>
#include <optional>

// What the sections of the home-inventory report share among themselves.
namespace modREPORTS::Inventory_Layout {

// The SQL of a location with its placeholder, and of a cost that is missing.
QString Location_Or_Unknown(const QString& column);
QString Cost_Or_Zero(const QString& column);

// A sum of stored amounts as the report's totals add them, exact to the
// fourth decimal. An amount that the currency cannot hold, or a sum that
// leaves its range, makes a sum that cannot be shown: it never wraps. An
// amount that does not read whole is not added but counted as left out.
class Currency_Sum
{
public:
    void Add(const NumberText::Stored_Amount& amount);
    // Another sum (a group's) with what it left out.
    void Add(const Currency_Sum& sum);
    // The sum's cell: its currency display form, or that it is out of range.
    QString Cell_Text() const;
    // How many amounts the sum left out ("2 left out"); empty when none.
    QString Left_Out_Text() const;

private:
    std::optional<qint64> m_sum = 0;
    qint64 m_left_out = 0;
};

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
