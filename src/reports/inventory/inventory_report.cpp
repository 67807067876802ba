/*
 * Prints the home-inventory report onto a page surface, from summary queries over INVENTORY and
 * HARDWARE whose ordered rows are grouped here and added up in fixed point. Start_Table fills the
 * shared column state (lbl, typ, wide, dat) and the pixel widths. Each row is written into dat,
 * passed through the page check in Home_Inventory_NEWPAGE, which draws any pending heading bands,
 * and then drawn by Draw_Cells. Currency_Sum holds a sum that turns unknown on any overflow and
 * counts the amounts it leaves out. REPORT_HOME_INVENTORY resets the shared page state and runs
 * the sections in order.
 */
#include "reports/inventory/inventory_report.h"

#include "fields/field_types.h"
#include "fields/run_state.h"
#include "reports/inventory/inventory_layout.h"
#include "store/modDATABASE.h"

#include <QtNumeric>
#include <algorithm>
#include <cmath>

namespace modREPORTS {

// Home_Inventory_NEWPAGE appends it to the heading band of sections 2 and 3.
QString last_location;

namespace Inventory_Layout {

QString Location_Or_Unknown(const QString& column)
{
    // NULLIF turns empty text into NULL, so COALESCE gives '*Unknown' for both empty and NULL. The
    // column text is spliced into the SQL as given.
    return QStringLiteral("COALESCE(NULLIF(") + column + QStringLiteral(",''),'*Unknown')");
}

QString Cost_Or_Zero(const QString& column)
{
    // An empty or NULL cost reads as 0, for example in a sum or a comparison.
    return QStringLiteral("COALESCE(NULLIF(") + column + QStringLiteral(",''),0)");
}

namespace {

// A currency amount (fixed point, four decimals) as the plain decimal text
// that the currency display form reads.
QString Amount_Text(qint64 amount)
{
    const bool negative = amount < 0;
    // The magnitude is taken in unsigned arithmetic so that the most negative qint64 has one too:
    // 0 - 2^63 is 2^63 as a quint64. Example: -12345 gives magnitude 12345, text "1.2345", then
    // "-1.2345".
    const quint64 magnitude = negative ? quint64(0) - quint64(amount) : quint64(amount);
    // The whole part is followed by exactly four zero-padded decimals: 1234567 gives "123.4567",
    // and 5 gives "0.0005".
    QString text = QString::number(magnitude / 10000) + QLatin1Char('.')
        + QStringLiteral("%1").arg(magnitude % 10000, 4, 10, QLatin1Char('0'));
    if (negative)
        text.prepend(QLatin1Char('-'));
    return text;
}

} // namespace

void Currency_Sum::Add(const NumberText::Stored_Amount& amount)
{
    using Reading = NumberText::Stored_Amount::Reading;
    switch (amount.reading) {
    // An amount that is not whole leaves the sum as it is and is only counted, for Left_Out_Text.
    case Reading::Not_Whole: ++m_left_out; return;
    // Out of range makes the sum unknown, and no later Add brings it back.
    case Reading::Out_Of_Range: m_sum = std::nullopt; return;
    case Reading::Held: break;
    }
    qint64 sum = 0;
    // An unknown sum stays unknown, and an addition that would overflow 64 bits makes it unknown
    // instead of wrapping.
    if (m_sum && !qAddOverflow(*m_sum, amount.amount, &sum))
        m_sum = sum;
    else
        m_sum = std::nullopt;
}

void Currency_Sum::Add(const Currency_Sum& sum)
{
    // The left-out counts always add up. The other sum's value goes through the Held path, so an
    // overflow is handled there, and an unknown other sum makes this one unknown.
    m_left_out += sum.m_left_out;
    if (sum.m_sum)
        Add({NumberText::Stored_Amount::Reading::Held, *sum.m_sum});
    else
        m_sum = std::nullopt;
}

QString Currency_Sum::Cell_Text() const
{
    // An unknown sum prints as the text of FieldType::kOutOfRange in place of an amount.
    return m_sum ? Module1::INPUT_TEXT(Amount_Text(*m_sum), FieldType::Currency) : FieldType::kOutOfRange.toString();
}

QString Currency_Sum::Left_Out_Text() const
{
    // Empty when nothing was left out, which Sums_Row takes to mean no second row.
    return m_left_out > 0 ? QStringLiteral("%1 left out").arg(m_left_out) : QString();
}

void Start_Table(Page_Surface& g, const QVector<Column>& columns, int section)
{
    Clear_Columns();
    for (const Column& column : columns) {
        col.append(QStringLiteral("x"));
        lbl.append(column.label);
        typ.push_back(column.type);
        wide.push_back(column.points);
    }
    Section = section;
    // Eight empty cells, however many columns there are. Draw_Cells walks lbl, so cells past the
    // last column are never drawn.
    dat = QStringList(8);
    right_margin = 0;
    Near_Bottom_Rule(g);
    for (int& w : wide) {
        w = int(Printer_Magnify(false) * w);
        right_margin += w;
    }
    // The description or group column takes what the fixed ones leave of
    // the page less "WW"; on a page too narrow for them it has no width.
    wide[0] = std::max(0, int(g.Width() - right_margin - g.String_Width(QStringLiteral("WW"))));
    right_margin += wide[0];
    Set_Left_Margin(g);
    Use_Report_Font(g, 10);
    g.Set_Bold(false);
}

void Draw_Cells(Page_Surface& g, bool all_right)
{
    const double pad = PAD(g);
    // row_y is the row's bottom edge, so the baseline sits half a line up, lowered by half the
    // ascent to centre the text. Example: row_y 300, line_space 30 and ascent 20 give 300 - 15 +
    // 10 = 295.
    const int baseline = int(row_y - line_space / 2.0 + g.Text_Ascent() / 2.0);
    int x = left_margin;
    for (qsizetype i = 0; i < lbl.size(); ++i) {
        const int column_width = wide[size_t(i)];
        const QString s = dat.value(i).trimmed();
        // Empty cells, and columns of 2 pixels or less, draw nothing, but x still moves past them.
        if (!s.isEmpty() && column_width > 2) {
            const double width = g.String_Width(s);
            if (width >= column_width - pad)
                // Too wide: from the column's edge, shortened so that it stays
                // between the column's rules.
                g.Draw_Text_Condensed(s, x + 1, baseline, column_width - 2);
            else if (i == 0 && !all_right)
                g.Draw_Text(s, int(x + pad), baseline);
            else
                g.Draw_Text(s, int(x + column_width - pad - int(width)), baseline);
        }
        x += column_width;
    }
}

QString One_Line(const QString& text)
{
    // Text longer than 1000 characters is cut to its first 1000; shorter text comes back
    // unchanged.
    constexpr qsizetype kLongest = 1000;
    return text.size() > kLongest ? text.left(kLongest) : text;
}

} // namespace Inventory_Layout

using namespace Inventory_Layout;

void Home_Inventory_NEWPAGE(Page_Surface& g, bool& pending)
{
    // Set from the current font before the check, so the check measures this row's height.
    line_space = float(1.5 * g.Text_Height());
    if (Page_Check_Due(g, false)) {
        pending = true;
        Page_Turn(g, false);
    }
    // A negative Section draws no bands even when one is pending.
    if (pending && Section >= 0) {
        const QString title = Sect.value(Section);
        // The title band is skipped when it equals the first column's label, ignoring case.
        // "Summary by Location" differs from "Location", so it is drawn.
        if (title.compare(lbl.value(0), Qt::CaseInsensitive) != 0) {
            QString heading = title;
            if (Section == 2 || Section == 3)
                heading += QStringLiteral(" : ") + last_location;
            row_y = float(Page_HEADER(g, int(row_y), heading, -1) - line_space);
        }
        row_y = float(Page_HEADER(g, int(row_y), QString(), -1));
    }
    // Cleared so that the bands are drawn once per page, or once after the caller forces them.
    pending = false;
    continue_flag = true;
}

namespace {

// The row of sums drawn from dat; under it, when the sums left amounts
// out, how many each left out, in the sum's column, with no rule between
// the two.
void Sums_Row(Page_Surface& g, bool all_right, const Currency_Sum& cost_sum, const Currency_Sum& value_sum,
              int cost_column, int value_column)
{
    const QString cost = cost_sum.Left_Out_Text();
    const QString value = value_sum.Left_Out_Text();
    const bool leaves_out = !cost.isEmpty() || !value.isEmpty();
    Draw_Cells(g, all_right);
    // The rule goes under the sums row only when no left-out row follows it. Otherwise it goes
    // under that second row.
    if (!leaves_out)
        Dotted_Line(g, left_margin, left_margin + right_margin, int(row_y));
    row_y += line_space;
    if (!leaves_out)
        return;
    bool pending = false;
    // The second row gets its own page check, so it may start a new page, with its bands.
    Home_Inventory_NEWPAGE(g, pending);
    for (QString& cell : dat)
        cell.clear();
    // Both columns must be below 8, the size of dat.
    dat[cost_column] = cost;
    dat[value_column] = value;
    Draw_Cells(g, true);
    Dotted_Line(g, left_margin, left_margin + right_margin, int(row_y));
    row_y += line_space;
}

} // namespace

void Home_Inventory_Subtotal(Page_Surface& g, Currency_Sum& cost_sum, Currency_Sum& value_sum, int cost_column,
                             int value_column, const QString& label)
{
    bool pending = false;
    Home_Inventory_NEWPAGE(g, pending);
    g.Set_Text_Size(Font_Size(10));
    g.Set_Bold(false);
    for (QString& cell : dat)
        cell.clear();
    // The label takes the first column. It is right-aligned, because Sums_Row is called with
    // all_right true.
    dat[0] = label;
    dat[cost_column] = cost_sum.Cell_Text();
    dat[value_column] = value_sum.Cell_Text();
    Sums_Row(g, true, cost_sum, value_sum, cost_column, value_column);
    Section_END(g, int(row_y));
    // The sums are reset after printing, so the next group or table starts empty.
    cost_sum = Currency_Sum();
    value_sum = Currency_Sum();
}

QString Summarize_DEVICES()
{
    // Desktop, laptop and server types become Computers, and the two phone types become
    // CellPhones. Any type containing "Media" joins Media Devices, and everything else is
    // Electronics. The trailing comma lets the caller append further columns.
    return QStringLiteral(
        "CASE  WHEN device_type='Desktop Computer' OR device_type='Laptop Computer' OR device_type='Server' THEN "
        "'Computers' WHEN device_type='iPhone' or device_type='other CellPhone' THEN 'CellPhones' WHEN "
        "device_type='iTouch' or device_type like '%Media%' THEN 'Media Devices' ELSE 'Electronics' END AS "
        "category, ");
}

namespace {

// The summary's items, one row each and ordered by their group, so that
// the groups are added up here as exactly as the totals: a sum in the
// query rounds amounts past 15 digits and fails on a sum past 64 bits.
QString Summary_Query(bool by_location)
{
    // Both tables' locations go through Location_Or_Unknown, so empty and missing ones group under
    // '*Unknown'. HARDWARE rows add 0 to the replacement value.
    if (by_location)
        return QStringLiteral("SELECT location,       init_cost AS cost,       repl_cost  FROM (SELECT ")
            + Location_Or_Unknown(QStringLiteral("location"))
            + QStringLiteral(" AS location,       init_cost,       repl_cost  FROM INVENTORY UNION ALL SELECT ")
            + Location_Or_Unknown(QStringLiteral("location"))
            + QStringLiteral(",       cost,       0 as repl_cost FROM HARDWARE)  ORDER BY location");
    // INVENTORY's category is used as stored; HARDWARE's comes from Summarize_DEVICES.
    return QStringLiteral("SELECT category,       init_cost AS cost,       repl_cost  FROM (SELECT category,       "
                          "init_cost,       repl_cost  FROM INVENTORY UNION ALL SELECT ")
        + Summarize_DEVICES() + QStringLiteral("       cost,       0 as repl_cost FROM HARDWARE)  ORDER BY category");
}

struct Summary_Group
{
    DatabaseField name;
    int items = 0;
    Currency_Sum cost;
    Currency_Sum value;
};

// The groups of the summary's rows, as GROUP BY forms them: an empty name
// and a missing one are two groups, names that differ in case too.
QVector<Summary_Group> Summary_Groups(RecordSet& rs, const QString& group_column)
{
    QVector<Summary_Group> groups;
    for (; !rs.EOF_(); rs.MoveNext()) {
        const DatabaseField name = rs.Field(group_column);
        // A group starts only when the name differs from the previous row's, so equal names must
        // be adjacent, as the ORDER BY makes them. Example: a NULL followed by '' gives two
        // groups.
        if (groups.isEmpty() || groups.last().name.IsNull() != name.IsNull()
            || groups.last().name.StringValue() != name.StringValue())
            groups.append({name, 0, {}, {}});
        Summary_Group& group = groups.last();
        ++group.items;
        group.cost.Add(rs.Field(QStringLiteral("cost")).CurrencyValue());
        group.value.Add(rs.Field(QStringLiteral("repl_cost")).CurrencyValue());
    }
    return groups;
}

// One of the two summaries: a row per group with its count and sums.
void Summary(Page_Surface& g, int section, const QString& group_label, const QString& group_column,
             const QString& total_label)
{
    Currency_Sum cost_sum;
    Currency_Sum value_sum;
    Start_Table(g,
                {{group_label, FieldType::Text, 0},
                 {QStringLiteral("Items"), FieldType::Text, 45},
                 {QStringLiteral("Cost"), FieldType::Currency, 90},
                 {QStringLiteral("Value"), FieldType::Currency, 90}},
                section);
    std::unique_ptr<RecordSet> rs;
    // "location" selects the location query, and any other column the category query. A failed
    // select prints nothing, not even the total line.
    if (!modDATABASE::DB_Select(Summary_Query(group_column == QLatin1String("location")), rs))
        return;
    const QVector<Summary_Group> groups = Summary_Groups(*rs, group_column);
    // With no rows, force_section keeps its value, and only the total line is drawn.
    if (!groups.isEmpty()) {
        force_section = true;
        line_space = float(1.5 * g.Text_Height());
    }
    for (const Summary_Group& group : groups) {
        // Passed by reference: the first row draws the section's bands, and the check then clears
        // the flag.
        Home_Inventory_NEWPAGE(g, force_section);
        g.Set_Text_Size(Font_Size(10));
        g.Set_Bold(false);
        dat[0] = Module1::INPUT_TEXT(One_Line(group.name.StringValue()), FieldType::PersonName);
        dat[1] = Module1::INPUT_TEXT(QString::number(group.items), FieldType::Integer);
        dat[2] = group.cost.Cell_Text();
        dat[3] = group.value.Cell_Text();
        // Totals are merged from the group sums, so a group's overflow or left-out count carries
        // into the total.
        cost_sum.Add(group.cost);
        value_sum.Add(group.value);
        Sums_Row(g, false, group.cost, group.value, 2, 3);
    }
    Home_Inventory_Subtotal(g, cost_sum, value_sum, 2, 3, total_label);
}

} // namespace

void Home_Inventory_ROOM_SUMMARY(Page_Surface& g)
{
    Summary(g, 0, QStringLiteral("Location"), QStringLiteral("location"), QStringLiteral("Total of all Locations"));
}

void Home_Inventory_CATEGORY_SUMMARY(Page_Surface& g)
{
    Summary(g, 1, QStringLiteral("Category"), QStringLiteral("category"), QStringLiteral("Total of all Categories"));
}

void REPORT_HOME_INVENTORY()
{
    std::unique_ptr<Page_Surface> g = Get_Printer_Graphic(0);
    if (!g)
        return;
    // Indices 0 to 3 are the section titles read by Home_Inventory_NEWPAGE; 4 and 5 stay empty.
    Sect = QStringList(6);
    Sect[0] = QStringLiteral("Summary by Location");
    Sect[1] = QStringLiteral("Summary by Category");
    Sect[2] = QStringLiteral("Location");
    Sect[3] = QStringLiteral("Category");
    // The paging state is global, so each run resets it before drawing.
    page_state = Page_State::No_Page_Yet;
    page_num = 0;
    force_section = false;
    g->Set_Colour(Qt::black);
    Use_Report_Font(*g, 10);
    g->Set_Bold(false);

    // Summaries and group listings print only when INVENTORY is the current table; any other table
    // gets the item pages only.
    if (Module1::current_table.compare(QLatin1String("INVENTORY"), Qt::CaseInsensitive) == 0) {
        Home_Inventory_ROOM_SUMMARY(*g);
        Home_Inventory_CATEGORY_SUMMARY(*g);
        // Each of the next sections begins on a page of its own; the page is
        // turned by the next page check, so that nothing leaves a blank one.
        page_state = Page_State::Close_Page;
        Home_Inventory_ROOM_DETAIL(*g);
        page_state = Page_State::Close_Page;
        Home_Inventory_CATEGORY_DETAIL(*g);
        page_state = Page_State::Close_Page;
    }
    Home_Inventory_ITEM_DETAIL(*g);
    Report_End(*g);
}

} // namespace modREPORTS
