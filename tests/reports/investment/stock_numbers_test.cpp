#include "chart_test_fixture.h"

#include "recordscreen/core/sub_record_views.h"
#include "reports/investment/stock_reports.h"
#include "support/recording_page_device.h"

#include <QHash>

using namespace modCHARTS;
using namespace Qt::StringLiterals;

namespace {

// A transaction whose shares or price an import stored as they were
// written elsewhere, on 1 February 2024, after one of 10 shares at $10.00.
struct Stock_Case
{
    const char* shares;
    const char* price;
    const char* cells;     // its shares, price and value on the list and on both reports
    const char* gain;      // on the list and the detail report
    const char* current;   // the account's current value as stored afterwards; nullptr: none
    bool charted;          // whether the trend chart places it
};

const Stock_Case kCases[] = {
    {"10", "12.5", "10.00 $12.50 $125.00", "25.00%", "125", true},
    {"1,000", "12.5", "1,000 $12.50", "", nullptr, false},
    {"10", "€12.50", "10.00 €12.50", "", nullptr, false},
    {"12 shares", "2", "12 shares $2.00", "", nullptr, false},
    {" 4 ", "-5", "4.00 -$5.00 -$20.00", "-120.00%", "-20", true},
    {"1e400", "2", "Out of range $2.00 Out of range", "Out of range", "inf", false},
};

// The cells of the transaction list for a stored row, its growth over the
// older row included.
QString List_Cells(const QHash<QString, QString>& newer, const QHash<QString, QString>& older)
{
    const auto row = [](const QHash<QString, QString>& columns) {
        return [columns](const QString& column) { return columns.value(column); };
    };
    QStringList cells = SubRecordViews::Row_Cells(SubRecordViews::kStockView, false, row(newer));
    cells[4] = SubRecordViews::Growth_Text(cells, SubRecordViews::Stock_Value(row(older)));
    return cells.join(u' ').simplified();
}

// The texts of a printout's lines that hold the date, headings aside.
QStringList Lines_With(const QString& printout, const QString& date)
{
    QStringList lines;
    for (const QString& line : Pdf::Text(printout).split(u'\n', Qt::SkipEmptyParts))
        if (line.contains(date) && !line.contains(u" from "_s))
            lines.append(line.simplified());
    return lines;
}

} // namespace

// Shares and a price read whole or not at all, alike wherever they are
// read: one that does not read whole shows as stored on the list and on
// both reports, and nothing is worked out from it: no value, no gain, no
// point on the trend chart, no current value of the account.
TEST_F(ChartTest, SharesAndPricesReadWholeOrNotAtAllWhereverTheyAreRead)
{
    int id = 0;
    for (const Stock_Case& c : kCases) {
        ++id;
        Account(id, u"IRA"_s, u"Case %1"_s.arg(id));
        StockReportTest::Transaction(2 * id, id, u"20240101"_s, u"10"_s, u"10"_s);
        StockReportTest::Transaction(2 * id + 1, id, u"20240201"_s, QString::fromUtf8(c.shares), QString::fromUtf8(c.price));
    }
    modDATABASE::Update_STOCK_Values();
    const QHash<QString, QString> older{{u"DT_TRANS"_s, u"20240101"_s}, {u"SHARES"_s, u"10"_s}, {u"PRICE"_s, u"10"_s}};

    id = 0;
    for (const Stock_Case& c : kCases) {
        ++id;
        SCOPED_TRACE((QString::fromUtf8(c.shares) + u" at "_s + QString::fromUtf8(c.price)).toStdString());
        const QString cells = (QString::fromUtf8(c.cells) + u' ' + QLatin1String(c.gain)).trimmed();
        const QHash<QString, QString> newer{
            {u"DT_TRANS"_s, u"20240201"_s}, {u"SHARES"_s, QString::fromUtf8(c.shares)}, {u"PRICE"_s, QString::fromUtf8(c.price)}};
        EXPECT_EQ(List_Cells(newer, older).toStdString(), (u"02/01/2024 "_s + cells).toStdString());

        modREPORTS::PRINT_401K_Detail(id);
        ASSERT_TRUE(Printed());
        EXPECT_EQ(Lines_With(Printout(), u"02/01/2024"_s).value(0).toStdString(), (u"02/01/2024 "_s + cells).toStdString());

        const QStringList current = Query_Rows(u"SELECT quote(current_value) FROM STOCK_401K WHERE id=%1"_s.arg(id));
        EXPECT_EQ(current, QStringList(c.current ? u"'"_s + QLatin1String(c.current) + u"'"_s : u"NULL"_s));

        const auto drawing = std::make_shared<Recorded_Drawing>();
        {
            Recording_Page_Device device(drawing, 72, Letter_Layout(QPageLayout::Landscape));
            QPainter painter(&device);
            Page_Surface g(painter);
            EXPECT_EQ(Draw_Chart(g, id, false), Chart_Result::Drawn);
        }
        EXPECT_EQ(drawing->Of(Recorded_Drawing::Item::Ellipse).size(), c.charted ? 2u : 1u);
    }

    // The summary prints each account's newest transaction without its gain.
    modREPORTS::PRINT_401K_Summary();
    ASSERT_TRUE(Printed());
    printer.Keep(u"stock_numbers_summary"_s);
    QStringList expected;
    id = 0;
    for (const Stock_Case& c : kCases) {
        expected << u"IRA Case %1 02/01/2024 "_s.arg(++id) + QString::fromUtf8(c.cells);
    }
    EXPECT_EQ(Lines_With(Printout(), u"02/01/2024"_s), expected);
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// The pie's total counts the accounts whose current value reads whole and
// says beside its figure how many it left out: a value that does not read
// whole, and one that was not worked out.
TEST_F(ChartTest, APiesTotalSaysHowManyAccountsItLeftOut)
{
    Valued_Account(1, u"Bonds"_s, u"100"_s);
    Valued_Account(2, u"Stocks"_s, u"25.5"_s);
    Valued_Account(3, u"Imported"_s, u"1,200.50"_s);
    Valued_Account(4, u"Foreign"_s, u"CHF 900"_s);
    Valued_Account(5, u"Not worked out"_s, QString());
    Valued_Account(6, u"Closed"_s, u"0"_s);
    {
        std::unique_ptr<Page_Surface> page = modREPORTS::Get_Printer_Graphic(2);
        ASSERT_TRUE(page);
        EXPECT_EQ(Draw_Pie(*page, true), Chart_Result::Drawn);
    }
    ASSERT_TRUE(printer.Printed());
    printer.Keep(u"pie-left-out"_s);
    const QString pie = Pdf::Text(printer.File());
    EXPECT_TRUE(pie.contains(u"Total : $125.50 (3 left out)"_s)) << pie.toStdString();
    for (const char* name : {"Imported", "Foreign", "Not worked out", "Closed"})
        EXPECT_FALSE(pie.contains(QLatin1String(name))) << name;

    // Beside a value out of range, the total cannot be told.
    Valued_Account(7, u"Moonshot"_s, u"1e301"_s);
    {
        std::unique_ptr<Page_Surface> page = modREPORTS::Get_Printer_Graphic(2);
        ASSERT_TRUE(page);
        EXPECT_EQ(Draw_Pie(*page, true), Chart_Result::Drawn);
    }
    ASSERT_TRUE(printer.Printed(2));
    EXPECT_TRUE(Pdf::Text(printer.File(2)).contains(u"Total : Out of range (3 left out)"_s));
    EXPECT_TRUE(messages.Messages().isEmpty());
}
