/*
 * Prints the detail sections of the home inventory, grouped by location or by category. One query
 * joins INVENTORY and HARDWARE into rows of the same columns. Each row is checked for a page turn,
 * its cells are drawn into dat and its costs are added to the sums. A change of group, and the end
 * of the rows, draw a total through Home_Inventory_Subtotal.
 */
#include "fields/field_types.h"
#include "reports/inventory/inventory_layout.h"
#include "reports/inventory/inventory_report.h"
#include "store/modDATABASE.h"

namespace modREPORTS {

using namespace Inventory_Layout;

namespace {

// The items of both tables, one row each (two equal items are two rows and
// count twice), grouped by location or by category. Descriptions are read
// no longer than a cell can show.
QString Detail_Query(bool by_category)
{
    const QString location = Location_Or_Unknown(QStringLiteral("location")) + QStringLiteral(" AS location");
    const QString init_cost = Cost_Or_Zero(QStringLiteral("init_cost")) + QStringLiteral(" AS init_cost");
    const QString repl_cost = Cost_Or_Zero(QStringLiteral("repl_cost")) + QStringLiteral(" AS repl_cost");
    // HARDWARE has a single cost, so it is named init_cost to line up with the INVENTORY column
    // under UNION ALL.
    const QString cost = Cost_Or_Zero(QStringLiteral("cost")) + QStringLiteral(" as init_cost");
    const QString description = QStringLiteral("substr(description,1,1000) AS description");
    if (!by_category)
        return QStringLiteral("SELECT location,       description,       qty,       init_cost,       repl_cost,       "
                              "make,       model   FROM (SELECT ")
            + location + QStringLiteral(",       ") + description + QStringLiteral(",       qty,       ") + init_cost
            + QStringLiteral(",       ") + repl_cost
            + QStringLiteral(",       make,       model  FROM INVENTORY UNION ALL SELECT ") + location
            + QStringLiteral(",       ") + description + QStringLiteral(",       1 as qty,       ") + cost
            + QStringLiteral(",       null as repl_cost,       company as make,       model  FROM HARDWARE)  "
                             "ORDER BY location,description");
    // Summarize_DEVICES supplies the category column on the HARDWARE side, which lets hardware
    // rows take part in the category grouping.
    return QStringLiteral("SELECT category,       description,       qty,       init_cost,       repl_cost,       "
                          "make,       model,       serial   FROM (SELECT category,       ")
        + description + QStringLiteral(",       qty,       ") + init_cost + QStringLiteral(",       ") + repl_cost
        + QStringLiteral(",       make,       model,       serial  FROM INVENTORY UNION ALL SELECT ")
        + Summarize_DEVICES() + QStringLiteral("       ") + description + QStringLiteral(",")
        + QStringLiteral("       1 as qty,") + QStringLiteral("       ") + cost + QStringLiteral(",")
        + QStringLiteral("       null as repl_cost,") + QStringLiteral("       company as make,")
        + QStringLiteral("       model,") + QStringLiteral("       serial") + QStringLiteral("  FROM ")
        + QStringLiteral("HARDWARE") + QStringLiteral(")") + QStringLiteral("  ORDER BY category,description");
}

void Detail_Section(Page_Surface& g, bool by_category)
{
    // The rows counter stops a total from being drawn before the first group has any rows.
    Currency_Sum cost_sum;
    Currency_Sum value_sum;
    int rows = 0;
    modDATABASE::SQL = Detail_Query(by_category);

    // A width of 0 makes Description the flexible column that takes the room the fixed columns
    // leave.
    QVector<Column> columns{{QStringLiteral("Description"), FieldType::Text, 0},
                            {QStringLiteral("Make"), FieldType::Text, 90},
                            {QStringLiteral("Model"), FieldType::Text, 90}};
    if (by_category)
        columns.append({QStringLiteral("Serial #"), FieldType::Text, 90});
    columns.append({QStringLiteral("Qty"), FieldType::Integer, 45});
    columns.append({QStringLiteral("Cost"), FieldType::Currency, 90});
    columns.append({QStringLiteral("Value"), FieldType::Currency, 90});
    // The columns are Description, Make, Model, an optional Serial #, then Qty, Cost and Value. By
    // category Cost is column 5 and Value 6; by location they are 4 and 5.
    const int cost_column = by_category ? 5 : 4;
    const int value_column = cost_column + 1;
    Start_Table(g, columns, by_category ? 3 : 2);

    std::unique_ptr<RecordSet> rs;
    if (!modDATABASE::DB_Select(modDATABASE::SQL, rs))
        return;
    const QString group_column = by_category ? QStringLiteral("category") : QStringLiteral("location");
    // The first group's heading is made pending here, and rows are spaced 1.5 text heights apart.
    // For example, a text height of 40 pixels puts rows 60 pixels apart.
    if (!rs->EOF_()) {
        force_section = true;
        line_space = float(1.5 * g.Text_Height());
    }
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString group = Module1::INPUT_TEXT(One_Line(rs->Field(group_column).StringValue()), FieldType::PersonName);
        // Groups are compared without case, so "Kitchen" and "kitchen" print as one group.
        if (group.compare(last_location, Qt::CaseInsensitive) != 0) {
            if (rows > 0) {
                Home_Inventory_Subtotal(g, cost_sum, value_sum, cost_column, value_column, QStringLiteral("Total"));
                // This runs after the total, so a next group that would start in the last rows of
                // the page begins on a new page.
                Near_Bottom_Rule(g);
            }
            force_section = true;
            last_location = group;
        }
        // Each row is checked for a page turn, and the pending group heading is drawn when
        // force_section is set.
        Home_Inventory_NEWPAGE(g, force_section);
        g.Set_Text_Size(Font_Size(10));
        g.Set_Bold(false);
        ++rows;

        int i = 0;
        dat[i++] = Module1::INPUT_TEXT(rs->Field(QStringLiteral("description")).StringValue(), FieldType::PersonName);
        dat[i++] = Module1::INPUT_TEXT(One_Line(rs->Field(QStringLiteral("make")).StringValue()), FieldType::Text);
        dat[i++] = Module1::INPUT_TEXT(One_Line(rs->Field(QStringLiteral("model")).StringValue()), FieldType::Text);
        // Serial is filled only by category, so the index keeps dat in step with the column list
        // built above.
        if (by_category)
            dat[i++] = Module1::INPUT_TEXT(One_Line(rs->Field(QStringLiteral("serial")).StringValue()), FieldType::Text);
        dat[i++] = Module1::INPUT_TEXT(rs->Field(QStringLiteral("qty")).StringValue(), FieldType::Text);
        dat[i++] = Module1::INPUT_TEXT(rs->Field(QStringLiteral("init_cost")).StringValue(), FieldType::Currency);
        dat[i++] = Module1::INPUT_TEXT(rs->Field(QStringLiteral("repl_cost")).StringValue(), FieldType::Currency);
        cost_sum.Add(rs->Field(QStringLiteral("init_cost")).CurrencyValue());
        value_sum.Add(rs->Field(QStringLiteral("repl_cost")).CurrencyValue());

        Draw_Cells(g, false);
        // The dotted line is drawn at the row's bottom edge before row_y moves to the next row.
        Dotted_Line(g, left_margin, left_margin + right_margin, int(row_y));
        row_y += line_space;
    }
    // This total ends the last group. It also runs when the query returns no rows.
    Home_Inventory_Subtotal(g, cost_sum, value_sum, cost_column, value_column, QStringLiteral("Total"));
}

} // namespace

void Home_Inventory_ROOM_DETAIL(Page_Surface& g)
{
    Detail_Section(g, false);
}

void Home_Inventory_CATEGORY_DETAIL(Page_Surface& g)
{
    Detail_Section(g, true);
}

} // namespace modREPORTS
