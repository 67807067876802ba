#include "reports/investment/stock_reports.h"

#include "fields/field_types.h"
#include "fields/run_state.h"
#include "reports/engine/page_framework.h"
#include "store/modDATABASE.h"
#include "subrecords/core/stock_amounts.h"
#include "subrecords/core/stock_history.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace modREPORTS {

namespace {

struct Column
{
    const char* key;
    const char* label;
    FieldType::Code type;   // decides only the alignment
    int points;   // 0: the flexible column
};

// The accounts of the summary by type and description; the transactions
// of each are ordered after reading, as every place that shows them orders
// them (SubRecords::Lists_Above).
const QString kSummaryQuery = QStringLiteral(
    "SELECT a.id,a.description,a.type,b.id,b.dt_trans,b.shares,b.price  FROM stock_401k a,       zref_info_401k b "
    "where a.id=b.sub_id  ORDER BY a.type,a.description,a.id");

// An account of the summary and its transactions.
struct Account_Holding
{
    QString type;
    QString description;
    std::vector<SubRecords::Stock_Transaction> transactions;
};

// The columns of a report, their widths in device pixels of the job and
// the content block as wide as all of them.
void Set_Columns(const std::vector<Column>& columns)
{
    for (const Column& column : columns) {
        col.append(QString::fromLatin1(column.key));
        lbl.append(QString::fromLatin1(column.label));
        typ.push_back(column.type);
        wide.push_back(0);
    }
    dat = QStringList(col.size());
    right_margin = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        wide[i] = int(columns[i].points * Printer_Magnify(false));
        right_margin += wide[i];
    }
}

bool Is_Right_Aligned(int type)
{
    return type == FieldType::Currency || type == FieldType::Decimal || type == FieldType::Integer;
}

// The cells of dat in their columns from left_margin, at the row whose
// bottom edge is row; the last column in red when it is negative. A text
// that does not fit its padding starts at the column's edge and is cut
// short within the column's rules.
void Draw_Cells(Page_Surface& g, int row, double fit_pads)
{
    const double pad = PAD(g);
    const int baseline = int(row - line_space / 2.0 + g.Text_Ascent() / 2.0);
    int x = left_margin;
    for (qsizetype i = 0; i < col.size(); ++i) {
        const QString& text = dat[i];
        const bool last = i == col.size() - 1;
        g.Set_Colour(last && text.contains(QLatin1Char('-')) ? QColor(0xFF, 0x00, 0x00) : QColor(Qt::black));
        const int width = wide[size_t(i)];
        if (!text.trimmed().isEmpty()) {
            const double w = g.String_Width(text);
            if (w >= width - fit_pads * pad)
                g.Draw_Text_Condensed(text, x + 1, baseline, width - 2);
            else if (Is_Right_Aligned(typ[size_t(i)]))
                g.Draw_Text(text, int(x + width - pad - w), baseline);
            else
                g.Draw_Text(text, int(x + pad), baseline);
        }
        x += width;
    }
    g.Set_Colour(Qt::black);
}

// A heading line centred on the whole page, cut short when wider.
void Draw_Centred(Page_Surface& g, const QString& text, int baseline)
{
    const double w = g.String_Width(text);
    if (w > g.Width())
        g.Draw_Text_Condensed(text, 0, baseline, g.Width());
    else
        g.Draw_Text(text, int(g.Width() - w) / 2, baseline);
}

// A transaction of a row whose columns from the first are its id, date,
// shares and price, read by SubRecords::Read_Transaction or
// SubRecords::Read_Unvalued_Transaction.
template<typename Reader>
SubRecords::Stock_Transaction Read_Transaction(const RecordSet& rs, int first, Reader read)
{
    return read(rs.IdxField(first).Int64Value(), rs.IdxField(first + 1).StringValue(),
                rs.IdxField(first + 2).StringValue(), rs.IdxField(first + 3).StringValue());
}

} // namespace

void PRINT_401K_Detail(int id)
{
    Clear_Columns();
    std::unique_ptr<Page_Surface> g = Get_Printer_Graphic(0);
    if (!g)
        return;
    g->Set_Colour(Qt::black);
    Use_Report_Font(*g, 10);
    g->Set_Bold(true);
    line_space = float(std::floor(g->Text_Height()));
    Set_Columns({{"DATE", "Date", FieldType::Date, 115},
                     {"SHARES", "Shares", FieldType::Decimal, 115},
                     {"PRICE", "Price", FieldType::Currency, 115},
                     {"*01", "Value", FieldType::Currency, 115},
                     {"*02", "Gain/Loss", FieldType::Decimal, 115}});
    Set_Left_Margin(*g);
    page_state = Page_State::No_Page_Yet;
    page_num = 0;

    Nothing_To_Print_Reason(QStringLiteral("The chosen account has no transactions."));
    const QString account = QString::number(id);
    std::unique_ptr<RecordSet> rs;
    if (!modDATABASE::DB_Select_Bound(QStringLiteral("SELECT * FROM ") + Module1::current_table
                                          + QStringLiteral(" WHERE id=?1"),
                                      {account}, rs)
        || rs->EOF_()) {
        Report_End(*g);
        return;
    }
    const QString heading = Module1::INPUT_TEXT(rs->Field(QStringLiteral("DESCRIPTION")).StringValue(), FieldType::Text);
    QString sub_heading = Module1::INPUT_TEXT(rs->Field(QStringLiteral("TYPE")).StringValue(), FieldType::Text);

    if (!modDATABASE::DB_Select_Bound(QStringLiteral("SELECT id,dt_trans,shares,price FROM zref_info_401k WHERE sub_id=?1"),
                                      {account}, rs)) {
        Report_End(*g);
        return;
    }
    std::vector<SubRecords::Stock_Transaction> rows;
    rows.reserve(size_t(rs->RecordCount()));
    for (; !rs->EOF_(); rs->MoveNext())
        rows.push_back(Read_Transaction(*rs, 0, SubRecords::Read_Transaction));
    SubRecords::Sort_Newest_First(rows);
    // The dates the account's transactions span: those that read whole,
    // which list first.
    const auto undated = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return !row.day; });
    if (undated != rows.begin())
        sub_heading += QStringLiteral(" from ") + Module1::INPUT_TEXT(std::prev(undated)->date, FieldType::Date)
            + QStringLiteral(" to ") + Module1::INPUT_TEXT(rows.front().date, FieldType::Date);

    for (size_t n = 0; n < rows.size(); ++n) {
        if (Page_Check_Due(*g, false)) {
            // The page heading, then the account's description and type with
            // the dates of its transactions, then the column band.
            Page_Turn(*g, false);
            row_y += float(int(line_space) / 2);
            g->Set_Text_Size(Font_Size(16));
            Draw_Centred(*g, heading, int(row_y));
            row_y += float(g->Text_Height());
            g->Set_Text_Size(Font_Size(12));
            Draw_Centred(*g, sub_heading, int(row_y));
            row_y += float(g->Text_Height());
            g->Set_Text_Size(Font_Size(10));
            line_space = float(1.5 * g->Text_Height());
            row_y = float(Page_HEADER(*g, int(row_y), QString(), -1));
        }
        g->Set_Text_Size(Font_Size(10));
        line_space = float(1.5 * g->Text_Height());
        g->Set_Bold(false);

        const SubRecords::Stock_Transaction& row = rows[n];
        dat[0] = Module1::INPUT_TEXT(row.date, FieldType::Date);
        dat[1] = SubRecords::Number_Text(row.shares, FieldType::Decimal);
        dat[2] = SubRecords::Number_Text(row.price, FieldType::Currency);
        dat[3] = SubRecords::Value_Text(row.value);
        dat[4] = SubRecords::Growth_Text(row, n + 1 < rows.size() ? &rows[n + 1] : nullptr);
        Draw_Cells(*g, int(row_y), 2);
        Dotted_Line(*g, left_margin, left_margin + right_margin, int(row_y));
        row_y += line_space;
    }
    Section_END(*g, int(row_y));
    Report_End(*g);
}

void PRINT_401K_Summary()
{
    Clear_Columns();
    std::unique_ptr<Page_Surface> g = Get_Printer_Graphic(2);
    if (!g)
        return;
    g->Set_Colour(Qt::black);
    Use_Report_Font(*g, 10);
    g->Set_Bold(true);
    line_space = float(std::floor(1.5 * g->Text_Height()));
    Set_Columns({{"Type", "Type", FieldType::Date, 60},
                     {"Description", "Description", FieldType::Date, 0},
                     {"*02", "As of", FieldType::Date, 80},
                     {"SHARES", "Shares", FieldType::Decimal, 90},
                     {"PRICE", "Price", FieldType::Currency, 75},
                     {"*01", "Value", FieldType::Currency, 120}});
    // The description takes the rest of the page.
    wide[1] = std::max(0, int((g->Width() - right_margin) - g->String_Width(QStringLiteral("WW"))));
    right_margin += wide[1];
    Set_Left_Margin(*g);
    page_state = Page_State::No_Page_Yet;
    page_num = 0;

    Nothing_To_Print_Reason(QStringLiteral("No account has transactions."));
    std::vector<Account_Holding> accounts;
    std::unique_ptr<RecordSet> rs;
    if (modDATABASE::DB_Select(kSummaryQuery, rs)) {
        qint64 last_account = -1;
        for (; !rs->EOF_(); rs->MoveNext()) {
            const qint64 account = rs->IdxField(0).Int64Value();
            if (accounts.empty() || account != last_account)
                accounts.push_back({rs->IdxField(2).StringValue(), rs->IdxField(1).StringValue(), {}});
            last_account = account;
            accounts.back().transactions.push_back(Read_Transaction(*rs, 3, SubRecords::Read_Unvalued_Transaction));
        }
    }
    int row = 0;   // the bottom edge of the line being printed
    for (const Account_Holding& account : accounts) {
        if (page_state != Page_State::Page_Open || row > g->Height()) {
            if (page_state == Page_State::Page_Open) {
                Section_END(*g, row);
                Page_END(*g, false);
            }
            row = Page_START(*g, false, true);
            row += int(line_space) / 2;
            row = Page_HEADER(*g, row, QString(), -1);
        }
        g->Set_Text_Size(Font_Size(10));
        g->Set_Bold(false);
        // The holding as of the newest transaction; none when no date of
        // the account reads whole.
        const SubRecords::Stock_Transaction* newest = SubRecords::Newest(account.transactions);
        dat[0] = Module1::INPUT_TEXT(account.type, FieldType::Text);
        dat[1] = Module1::INPUT_TEXT(account.description, FieldType::Text);
        dat[2] = newest ? Module1::INPUT_TEXT(newest->date, FieldType::Date) : QString();
        dat[3] = newest ? SubRecords::Number_Text(newest->shares, FieldType::Decimal) : QString();
        dat[4] = newest ? SubRecords::Number_Text(newest->price, FieldType::Currency) : QString();
        dat[5] = newest ? SubRecords::Value_Text(SubRecords::Shown_Value(newest->shares, newest->price)) : QString();
        Draw_Cells(*g, row, 1);
        Dotted_Line(*g, left_margin, left_margin + right_margin, row);
        row = int(row + line_space);
    }
    Section_END(*g, row);
    Report_End(*g);
}

} // namespace modREPORTS
