/*
 * Describes each sub-record view through one static table, kViews, which the table, title, width,
 * logo and noun lookups all search by view number, giving empty results for a number not in it.
 * Queries gives the statements for a view and parent id; the page runs them and hands each
 * answered row back as a Stored_Row to Listed_Rows, which turns it into one-line cell texts and,
 * for the stock view, sorts the transactions and fills each growth cell. Look_Of and Text_Left
 * then decide how each cell is painted from the row, column, selection and stop cells the page
 * passes in.
 */
#include "recordscreen/core/sub_record_views.h"

#include "fields/field_types.h"
#include "fields/list_colours.h"
#include "fields/number_text.h"
#include "fields/one_line_text.h"
#include "fields/run_state.h"
#include "fields/sql_literals.h"
#include "subrecords/core/stock_amounts.h"
#include "subrecords/core/stock_history.h"

#include <algorithm>

namespace SubRecordViews {

namespace {

// The titles slots not written in kViews are null, and Header_Titles skips them, so view 4 yields
// the single title "Allergy".
struct View_Row
{
    int view;
    const char* table;
    const char* titles[kColumns];   // as many as the view shows
    const char* widths;
    const char* logo;
    const char* noun;
};

// Every width text has exactly five entries, so Column_Pixels returns one width per column for
// each view here.
const View_Row kViews[] = {
    {kMedications, "ZREF_INFO_RX", {"Medication", "Dose", "Freq", "Started", "Ended"}, "*,80,80,110,110",
     "pill_bottle", "Medication"},
    {1, "ZREF_INFO_CONTACTS", {"Name", "Phone #1", "Phone #2", "Relation"}, "*,130,130,110,0", "emer_contact",
     "Emergency Contact"},
    {2, "ZREF_INFO_CONTACTS", {"Name", "Phone #1", "Phone #2"}, "*,130,130,0,0", "hcp", "Healthcare Provider"},
    {3, "ZREF_INFO_MED_CONDITIONS", {"Description", "Date"}, "*,110,0,0,0", "med64", "Medical Condition"},
    {kAllergies, "ZREF_INFO_MED_CONDITIONS", {"Allergy"}, "*,0,0,0,0", "allergy", "Allergy"},
    {kStockView, "ZREF_INFO_401K", {"Date", "Shares", "Price", "Value", "Growth"}, "20%,20%,20%,20%,20%",
     "stockmkt", ""},
};

const View_Row* Find(int view)
{
    for (const View_Row& row : kViews)
        if (row.view == view)
            return &row;
    return nullptr;
}

// Reads one text member of a view's row through a pointer to member, so Table, Column_Widths, Logo
// and Menu_Noun share one lookup; an unknown view gives an empty QString.
QString Text_Of(int view, const char* View_Row::*member)
{
    const View_Row* row = Find(view);
    return row ? QString::fromLatin1(row->*member) : QString();
}

// A stored date as the list shows it; the sentinels named stand for none.
QString Date_Cell(const QString& stored, const QStringList& sentinels = {})
{
    // A sentinel becomes an empty text before formatting, so a start date of kNoStartDate shows as
    // a blank cell.
    return Module1::INPUT_TEXT(sentinels.contains(stored) ? QString() : stored, FieldType::Date);
}

// A stored text as the list shows it, as its editor shows it too.
QString Text_Cell(const QString& stored)
{
    return Module1::INPUT_TEXT(stored, FieldType::Text);
}

// Always five cells, blank where the view has fewer columns. The stop date fills column 4 only for
// the stopped group, so open medications leave it blank, and Look_Of relies on that blank to tell
// open rows from stopped ones.
QStringList Medical_Cells(int view, bool stopped_group, const Stored_Row& row)
{
    const auto text = [&row](const char* column) { return Text_Cell(row(QString::fromLatin1(column))); };
    switch (view) {
    case kMedications:
        return {text("DESCRIPTION"), text("DOSE"), text("FREQUENCY"),
                Date_Cell(row(QStringLiteral("DT_STARTED")), {kNoStartDate}),
                stopped_group ? Date_Cell(row(QStringLiteral("DT_STOPPED"))) : QString()};
    case 1:
        return {text("NAME"), text("PHONE_1"), text("PHONE_2"), text("RELATION"), QString()};
    case 2:
        return {text("NAME"), text("PHONE_1"), text("PHONE_2"), QString(), QString()};
    case 3:
        return {text("DESCRIPTION"), Date_Cell(row(QStringLiteral("EVENT_DATE")), {kNoStartDate, kOpenStopDate}),
                QString(), QString(), QString()};
    case kAllergies:
        return {text("DESCRIPTION"), QString(), QString(), QString(), QString()};
    default:
        return QStringList(kColumns, QString());
    }
}

// Column 4 stays empty here; Listed_Rows fills it with the growth, which needs the neighbouring
// transaction.
QStringList Stock_Cells(const Stored_Row& row)
{
    const QString shares = row(QStringLiteral("SHARES"));
    const QString price = row(QStringLiteral("PRICE"));
    return {Date_Cell(row(QStringLiteral("DT_TRANS")), {kNoStartDate}),
            SubRecords::Number_Text(shares, FieldType::Decimal), SubRecords::Number_Text(price, FieldType::Currency),
            SubRecords::Value_Text(SubRecords::Shown_Value(shares, price)), QString()};
}

} // namespace

Parent Parent_Of(const QString& table)
{
    // Case-insensitive, so "medications" also gives Medical; any other table has no block.
    if (table.compare(QLatin1String("MEDICATIONS"), Qt::CaseInsensitive) == 0)
        return Parent::Medical;
    if (table.compare(QLatin1String("STOCK_401K"), Qt::CaseInsensitive) == 0)
        return Parent::Stock;
    return Parent::None;
}

std::optional<int> Shown_View(const QString& table, int view_number)
{
    switch (Parent_Of(table)) {
    case Parent::Medical:
        // Only 0 to 4 name a medical view, so 5 or -1 gives nothing; a stock account ignores
        // view_number.
        if (view_number >= kMedications && view_number <= kAllergies)
            return view_number;
        return std::nullopt;
    case Parent::Stock: return kStockView;
    case Parent::None: break;
    }
    return std::nullopt;
}

QString Table(int view)
{
    return Text_Of(view, &View_Row::table);
}

QStringList Header_Titles(int view)
{
    QStringList titles;
    if (const View_Row* row = Find(view))
        for (const char* title : row->titles)
            if (title)
                titles << QString::fromLatin1(title);
    return titles;
}

QString Column_Widths(int view)
{
    return Text_Of(view, &View_Row::widths);
}

QString Logo(int view)
{
    return Text_Of(view, &View_Row::logo);
}

QString Menu_Noun(int view)
{
    return Text_Of(view, &View_Row::noun);
}

QVector<int> Column_Pixels(const QString& widths, int list_width)
{
    // Fixed and percentage widths are worked first and summed in used; the "*" columns get what
    // remains. E.g. "*,80,80,110,110" on a 600-pixel list uses 380, leaving 220 for column 0, and
    // "20%" of 600 is 120.
    const QStringList parts = widths.split(QLatin1Char(','));
    QVector<int> pixels(parts.size(), 0);
    QVector<int> stars;
    int used = 0;
    for (int i = 0; i < int(parts.size()); ++i) {
        const QString part = parts[i].trimmed();
        if (part == QLatin1String("*")) {
            stars << i;
            continue;
        }
        if (part.endsWith(QLatin1Char('%')))
            pixels[i] = int(list_width * NumberText::Value(part.chopped(1)) / 100);
        else
            pixels[i] = int(NumberText::Whole_Value(part));
        used += pixels[i];
    }
    // Integer division, so two stars sharing 101 pixels get 50 each; when the other widths exceed
    // the list, the stars get 0.
    for (int i : stars)
        pixels[i] = std::max(0, (list_width - used) / int(stars.size()));
    return pixels;
}

QVector<Query> Queries(int view, int parent_id)
{
    const QString parent = QString::number(parent_id);
    switch (view) {
    // Medications still taken have DT_STOPPED equal to kOpenStopDate and come first by start date;
    // the stopped ones follow, latest stop first, flagged stopped_group so their stop date is
    // shown.
    case kMedications:
        return {{QStringLiteral("SELECT * FROM ZREF_INFO_RX WHERE sub_id=?1 and DT_STOPPED=?2 "
                                "ORDER BY dt_started,DESCRIPTION"),
                 {parent, kOpenStopDate}, false},
                {QStringLiteral("SELECT * FROM ZREF_INFO_RX WHERE sub_id=?1 and DT_STOPPED<>?2 "
                                "ORDER BY dt_stopped desc,DESCRIPTION"),
                 {parent, kOpenStopDate}, true}};
    case 1:
        // Contacts and providers share one table, split by is_doctor compared as 'True'/'False'
        // text; conditions and allergies are split the same way by is_allergy.
        return {{QStringLiteral("SELECT * FROM ZREF_INFO_CONTACTS WHERE sub_id=?1 AND %1='False' "
                                "order by rec_order")
                     .arg(Module1::Yes_No_Sql(QStringLiteral("is_doctor"))),
                 {parent}, false}};
    case 2:
        return {{QStringLiteral("SELECT * FROM ZREF_INFO_CONTACTS WHERE sub_id=?1 AND %1='True' "
                                "order by rec_order")
                     .arg(Module1::Yes_No_Sql(QStringLiteral("is_doctor"))),
                 {parent}, false}};
    case 3:
        return {{QStringLiteral("SELECT * FROM ZREF_INFO_MED_CONDITIONS WHERE sub_id=?1 AND %1='False' "
                                "order by EVENT_DATE desc")
                     .arg(Module1::Yes_No_Sql(QStringLiteral("is_allergy"))),
                 {parent}, false}};
    case kAllergies:
        return {{QStringLiteral("SELECT * FROM ZREF_INFO_MED_CONDITIONS WHERE sub_id=?1 AND %1='True' "
                                "order by DESCRIPTION")
                     .arg(Module1::Yes_No_Sql(QStringLiteral("is_allergy"))),
                 {parent}, false}};
    case kStockView:
        // Ordered as the transactions read, not as their dates' texts sort.
        return {{QStringLiteral("SELECT * FROM ZREF_INFO_401K WHERE sub_id=?1"), {parent}, false}};
    default:
        return {};
    }
}

QStringList Row_Cells(int view, bool stopped_group, const Stored_Row& row)
{
    QStringList cells = view == kStockView ? Stock_Cells(row) : Medical_Cells(view, stopped_group, row);
    // A row of the list is one line, as the record list's and a printout's are.
    for (QString& cell : cells)
        cell = Module1::One_Line_Text(std::move(cell));
    return cells;
}

QVector<Listed_Row> Listed_Rows(int view, bool stopped_group, const QVector<Stored_Row>& rows)
{
    QVector<Listed_Row> listed;
    listed.reserve(rows.size());
    const auto id_of = [](const Stored_Row& row) { return int(NumberText::Whole_Value(row(QStringLiteral("ID")))); };
    if (view != kStockView) {
        for (const Stored_Row& row : rows)
            listed.append({id_of(row), Row_Cells(view, stopped_group, row)});
        return listed;
    }
    // Each transaction keeps the index of its stored row, for its cells.
    std::vector<std::pair<SubRecords::Stock_Transaction, qsizetype>> transactions;
    transactions.reserve(size_t(rows.size()));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Stored_Row& row = rows[i];
        transactions.emplace_back(SubRecords::Read_Transaction(id_of(row), row(QStringLiteral("DT_TRANS")),
                                                               row(QStringLiteral("SHARES")), row(QStringLiteral("PRICE"))),
                                  i);
    }
    // The original index rides with each transaction so that, after sorting, the cells still come
    // from the right stored row.
    std::sort(transactions.begin(), transactions.end(),
              [](const auto& a, const auto& b) { return SubRecords::Lists_Above(a.first, b.first); });
    for (size_t n = 0; n < transactions.size(); ++n) {
        const SubRecords::Stock_Transaction& transaction = transactions[n].first;
        QStringList cells = Row_Cells(view, stopped_group, rows[transactions[n].second]);
        // Growth compares each transaction with the next one in sorted order, the one shown below
        // it; the last gets null. With three transactions, row 0 compares with row 1, row 1 with
        // row 2, and row 2 with nothing.
        cells[kColumns - 1] = SubRecords::Growth_Text(
            transaction, n + 1 < transactions.size() ? &transactions[n + 1].first : nullptr);
        listed.append({int(transaction.id), cells});
    }
    return listed;
}

Cell_Look Look_Of(const Cell_State& cell)
{
    Cell_Look look;
    look.ground = ListColours::Row_Ground(cell.row, cell.selected);
    look.ink = cell.selected ? QColor(Qt::white) : QColor(Qt::black);
    // Only a medical row with a non-blank column 4 is stopped; among the medical views only a
    // stopped medication fills that column.
    const bool stopped = cell.medical && !cell.stop_cell.trimmed().isEmpty();
    if (stopped) {
        look.ink = cell.selected ? QColor(0xC0, 0xC0, 0xC0) : QColor(0x70, 0x70, 0x70);
        look.italic = true;
        // Open medications list first, so the line falls on the first stopped row under an open
        // one; row 0 never gets it.
        look.line_above = cell.row > 0 && cell.stop_cell_above.trimmed().isEmpty();
    }
    // A column 4 text starting with '-' is red, overriding a stopped row's grey; in the stock view
    // this marks a negative growth.
    if (cell.column == 4 && cell.text.trimmed().startsWith(QLatin1Char('-')))
        look.ink = QColor(0xFF, 0x00, 0x00);
    look.right_aligned = cell.column != 0;
    return look;
}

int Text_Left(bool right_aligned, int cell_width, int text_width)
{
    // E.g. a 100-pixel cell with 40-pixel text starts at 55 when right-aligned, and at 5
    // otherwise.
    return right_aligned ? cell_width - text_width - kTextInset : kTextInset;
}

} // namespace SubRecordViews
