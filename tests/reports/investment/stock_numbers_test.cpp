#include "chart_test_fixture.h"

#include "exchange/core/modTOOLS.h"
#include "exchange/core/transfer_file.h"
#include "exchange/transfer_import.h"
#include "recordscreen/core/sub_record_views.h"
#include "reports/investment/stock_reports.h"
#include "subrecords/core/stock_amounts.h"
#include "subrecords/core/stock_history.h"
#include "support/recording_page_device.h"

#include <QDir>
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
    {"1e400", "2", "Out of range $2.00 Out of range", "Out of range", "2e400", false},
    // Just past the currency's limit: 922,337,203,685,477.593..., whose
    // nearest double, 922,337,203,685,477.5, the currency holds.
    {"4077159249.71579", "226220.548964275", "4,077,159,249.72 $226,220.55 Out of range", "Out of range",
     "922337203685477.59357261340225", false},
    {"inf", "2", "inf $2.00", "", nullptr, false},
};

// The cells of the transaction list for a stored row, its growth over the
// older row included.
QString List_Cells(const QHash<QString, QString>& newer, const QHash<QString, QString>& older)
{
    const auto row = [](const QHash<QString, QString>& columns) {
        return [columns](const QString& column) { return columns.value(column); };
    };
    const QVector<SubRecordViews::Listed_Row> listed
        = SubRecordViews::Listed_Rows(SubRecordViews::kStockView, false, {row(newer), row(older)});
    return listed.value(0).cells.join(u' ').simplified();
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
    Print_Pie();
    ASSERT_TRUE(printer.Printed());
    printer.Keep(u"pie-left-out"_s);
    const QString pie = Pdf::Text(printer.File());
    EXPECT_TRUE(pie.contains(u"Total : $125.50 (3 left out)"_s)) << pie.toStdString();
    for (const char* name : {"Imported", "Foreign", "Not worked out", "Closed"})
        EXPECT_FALSE(pie.contains(QLatin1String(name))) << name;

    // Beside a value out of range, the total cannot be told.
    Valued_Account(7, u"Moonshot"_s, u"1e301"_s);
    Print_Pie();
    ASSERT_TRUE(printer.Printed(2));
    EXPECT_TRUE(Pdf::Text(printer.File(2)).contains(u"Total : Out of range (3 left out)"_s));
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// The pie's total is the exact sum of the values rounded once, as each
// value is: not the sum of the labels' cents (here $15,241,578,765,378.73).
TEST_F(ChartTest, APiesTotalIsTheExactSumRoundedOnce)
{
    Valued_Account(1, u"Alpha"_s, u"1.005"_s);
    Valued_Account(2, u"Beta"_s, u"2.005"_s);
    Valued_Account(3, u"Gamma"_s, u"15241578765375.706047"_s);
    Print_Pie();
    ASSERT_TRUE(printer.Printed());
    printer.Keep(u"pie-total"_s);
    const QString pie = Pdf::Text(printer.File());
    for (const char* figure : {"Total : $15,241,578,765,378.72", "$1.01", "$2.01", "$15,241,578,765,375.71"})
        EXPECT_TRUE(pie.contains(QLatin1String(figure))) << figure << "\n" << pie.toStdString();
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// Values of more than a hundred digits add up to their last digit: two
// that each show $0.00 make a total a hair past a half cent.
TEST_F(ChartTest, APiesTotalCountsEveryDigitOfLongValues)
{
    Valued_Account(1, u"Alpha"_s, u"0.0025"_s + QString(115, u'0') + u'1');
    Valued_Account(2, u"Beta"_s, u"0.0024"_s + QString(146, u'9'));
    Print_Pie();
    ASSERT_TRUE(printer.Printed());
    printer.Keep(u"pie-long-values"_s);
    const QString pie = Pdf::Text(printer.File());
    EXPECT_TRUE(pie.contains(u"Total : $0.01"_s)) << pie.toStdString();
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// Values far apart add up along their digits and not the places between
// them, and the total still shows the cent the exact sum is on: every
// value down to 1e-7 counts, however far below the others' last digits.
TEST_F(ChartTest, APiesTotalOfFarValuesRoundsAsTheExactSum)
{
    const struct
    {
        std::vector<const char*> values;
        const char* total;
    } cases[] = {
        {{"5", "1e-999999999999999999"}, "Total : $5.00"},
        {{"5", "1e-40"}, "Total : $5.00"},
        {{"0.005", "1e-40"}, "Total : $0.01"},
        {{"0.0049", "0.0000999999999999999999999999999999", "1e-40"}, "Total : $0.00"},
        {{"1e10", "0.006", "1e-40"}, "Total : $10,000,000,000.01"},
        {{"1e10", "0.004", "1e-40"}, "Total : $10,000,000,000.00"},
    };
    int job = 0;
    for (const auto& c : cases) {
        No_Accounts();
        int id = 0;
        for (const char* value : c.values) {
            ++id;
            Valued_Account(id, u"Account %1"_s.arg(id), QString::fromLatin1(value));
        }
        Print_Pie();
        ASSERT_TRUE(printer.Printed(++job));
        const QString pie = Pdf::Text(printer.File(job));
        EXPECT_TRUE(pie.contains(QLatin1String(c.total))) << c.total << "\n" << pie.toStdString();
    }
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// A value shown from the first digits of two long numbers is only shown:
// the current value stores every digit of it, so that the pie adds up the
// exact values. 0.001 + 1.001e-300 + 1e-600 and 0.004 - 1e-301 make a hair
// past a half cent; 0.001 alone would make a hair short of it.
TEST_F(ChartTest, AValueOfTwoLongNumbersIsStoredExact)
{
    const QString shares = u"1."_s + QString(299, u'0') + u'1';
    const QString price = u"0.001"_s + QString(296, u'0') + u'1';
    Account(1, u"IRA"_s, u"Long"_s);
    Account(2, u"IRA"_s, u"Short"_s);
    Transaction(1, u"20240101"_s, shares, price);
    Transaction(2, u"20240101"_s, u"0.003"_s + QString(298, u'9'), u"1"_s);
    modDATABASE::Update_STOCK_Values();

    const std::optional<NumberText::Exact_Decimal> exact = SubRecords::Transaction_Value(shares, price);
    ASSERT_TRUE(exact);
    EXPECT_EQ(Query_Rows(u"SELECT current_value FROM STOCK_401K WHERE id=1"_s), QStringList(exact->Text()));
    Print_Pie();
    ASSERT_TRUE(printer.Printed());
    const QString pie = Pdf::Text(printer.File());
    EXPECT_TRUE(pie.contains(u"Total : $0.01"_s)) << pie.toStdString();
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// Shares and price too long together for their product to be kept whole
// (only an import brings them) store the value as it shows: the same
// figure, in a text far shorter than the exact product's.
TEST_F(ChartTest, AValueOfNumbersTooLongToKeepWholeIsStoredAsShown)
{
    const QString shares = u"2."_s + QString(SubRecords::kLongestExactValue / 2, u'3') + u'7';
    const QString price = u"3."_s + QString(SubRecords::kLongestExactValue / 2, u'1') + u'9';
    Account(1, u"IRA"_s, u"Long"_s);
    Transaction(1, u"20240101"_s, shares, price);
    modDATABASE::Update_STOCK_Values();

    const QStringList stored = Query_Rows(u"SELECT current_value FROM STOCK_401K WHERE id=1"_s);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_LT(stored[0].size(), 10000);
    EXPECT_EQ(SubRecords::Value_Text(NumberText::Exact_Decimal::Read(stored[0])),
              SubRecords::Value_Text(SubRecords::Transaction_Value(shares, price)));
    EXPECT_TRUE(SubRecords::Value_Text(NumberText::Exact_Decimal::Read(stored[0])).endsWith(u"7.26"_s));
}

namespace {

struct Stored_Transaction
{
    const char* date;
    const char* shares;
    const char* price;
};

// An account's transactions (entered in this order) and what every place
// that shows its holding makes of them.
struct History_Case
{
    const char* what;
    std::vector<Stored_Transaction> transactions;
    QStringList listed;      // the transaction list, newest first: "date|shares|price|value|growth"
    const char* heading;     // the detail report's line under the account's name
    QStringList detail;      // the detail report's rows
    const char* summary;     // the summary's line of the account
    const char* current;     // the current value as stored, quoted
    const char* pie;         // the pie's total line; "" when it has no slice to draw
};

const History_Case kHistories[] = {
    {"10.004 shares at $10 twice",
     {{"20240101", "10.004", "10"}, {"20240201", "10.004", "10"}},
     {u"02/01/2024|10.00|$10.00|$100.04|0.00%"_s, u"01/01/2024|10.00|$10.00|$100.04|"_s},
     "IRA from 01/01/2024 to 02/01/2024",
     {u"02/01/2024 10.00 $10.00 $100.04 0.00%"_s, u"01/01/2024 10.00 $10.00 $100.04"_s},
     "IRA Fund 02/01/2024 10.00 $10.00 $100.04", "'100.04'", "Total : $100.04"},
    {"3.333 shares at $3 twice",
     {{"20240101", "3.333", "3"}, {"20240201", "3.333", "3"}},
     {u"02/01/2024|3.33|$3.00|$10.00|0.00%"_s, u"01/01/2024|3.33|$3.00|$10.00|"_s},
     "IRA from 01/01/2024 to 02/01/2024",
     {u"02/01/2024 3.33 $3.00 $10.00 0.00%"_s, u"01/01/2024 3.33 $3.00 $10.00"_s},
     "IRA Fund 02/01/2024 3.33 $3.00 $10.00", "'9.999'", "Total : $10.00"},
    {"one share at $10.004, then at $10.005",
     {{"20240101", "1", "10.004"}, {"20240201", "1", "10.005"}},
     {u"02/01/2024|1.00|$10.01|$10.01|0.01%"_s, u"01/01/2024|1.00|$10.00|$10.00|"_s},
     "IRA from 01/01/2024 to 02/01/2024",
     {u"02/01/2024 1.00 $10.01 $10.01 0.01%"_s, u"01/01/2024 1.00 $10.00 $10.00"_s},
     "IRA Fund 02/01/2024 1.00 $10.01 $10.01", "'10.005'", "Total : $10.01"},
    {"2345.678 shares at $52.37: the value to the cent of the product 122,843.15686",
     {{"20240101", "2345.678", "52.37"}},
     {u"01/01/2024|2,345.68|$52.37|$122,843.16|"_s},
     "IRA from 01/01/2024 to 01/01/2024",
     {u"01/01/2024 2,345.68 $52.37 $122,843.16"_s},
     "IRA Fund 01/01/2024 2,345.68 $52.37 $122,843.16", "'122843.15686'", "Total : $122,843.16"},
    {"6298.982162 shares at $19,468.27: the product 122,630,285.45499974 rounded once",
     {{"20240101", "6298.982162", "19468.27"}},
     {u"01/01/2024|6,298.98|$19,468.27|$122,630,285.45|"_s},
     "IRA from 01/01/2024 to 01/01/2024",
     {u"01/01/2024 6,298.98 $19,468.27 $122,630,285.45"_s},
     "IRA Fund 01/01/2024 6,298.98 $19,468.27 $122,630,285.45", "'122630285.45499974'", "Total : $122,630,285.45"},
    {"0.999999999999999 shares at $1.005: the product 1.004999999999998995",
     {{"20240101", "0.999999999999999", "1.005"}},
     {u"01/01/2024|1.00|$1.01|$1.00|"_s},
     "IRA from 01/01/2024 to 01/01/2024",
     {u"01/01/2024 1.00 $1.01 $1.00"_s},
     "IRA Fund 01/01/2024 1.00 $1.01 $1.00", "'1.004999999999998995'", "Total : $1.00"},
    {"one share at $110,135.025, which a double holds as 110,135.02499...",
     {{"20240101", "1", "110135.025"}},
     {u"01/01/2024|1.00|$110,135.03|$110,135.03|"_s},
     "IRA from 01/01/2024 to 01/01/2024",
     {u"01/01/2024 1.00 $110,135.03 $110,135.03"_s},
     "IRA Fund 01/01/2024 1.00 $110,135.03 $110,135.03", "'110135.025'", "Total : $110,135.03"},
    {"a value above $10 trillion keeps its cents",
     {{"20240101", "123456789.123", "123456.789"}},
     {u"01/01/2024|123,456,789.12|$123,456.79|$15,241,578,765,375.71|"_s},
     "IRA from 01/01/2024 to 01/01/2024",
     {u"01/01/2024 123,456,789.12 $123,456.79 $15,241,578,765,375.71"_s},
     "IRA Fund 01/01/2024 123,456,789.12 $123,456.79 $15,241,578,765,375.71", "'15241578765375.706047'",
     "Total : $15,241,578,765,375.71"},
    {"a value just past the currency's limit, after one it holds",
     {{"20240101", "10", "10"}, {"20240201", "4077159249.71579", "226220.548964275"}},
     {u"02/01/2024|4,077,159,249.72|$226,220.55|Out of range|Out of range"_s, u"01/01/2024|10.00|$10.00|$100.00|"_s},
     "IRA from 01/01/2024 to 02/01/2024",
     {u"02/01/2024 4,077,159,249.72 $226,220.55 Out of range Out of range"_s, u"01/01/2024 10.00 $10.00 $100.00"_s},
     "IRA Fund 02/01/2024 4,077,159,249.72 $226,220.55 Out of range", "'922337203685477.59357261340225'", ""},
    {"1000 shares at $1,234.5678",
     {{"20240101", "1000", "1234.5678"}},
     {u"01/01/2024|1,000.00|$1,234.57|$1,234,567.80|"_s},
     "IRA from 01/01/2024 to 01/01/2024",
     {u"01/01/2024 1,000.00 $1,234.57 $1,234,567.80"_s},
     "IRA Fund 01/01/2024 1,000.00 $1,234.57 $1,234,567.80", "'1234567.8'", "Total : $1,234,567.80"},
    {"123,456,790 shares at $1",
     {{"20240101", "123456790", "1"}},
     {u"01/01/2024|123,456,790.00|$1.00|$123,456,790.00|"_s},
     "IRA from 01/01/2024 to 01/01/2024",
     {u"01/01/2024 123,456,790.00 $1.00 $123,456,790.00"_s},
     "IRA Fund 01/01/2024 123,456,790.00 $1.00 $123,456,790.00", "'123456790'", "Total : $123,456,790.00"},
    {"an imported date after a stored one",
     {{"20200101", "1", "10"}, {"31.12.2019", "1", "99"}},
     {u"01/01/2020|1.00|$10.00|$10.00|"_s, u"31.12.2019|1.00|$99.00|$99.00|"_s},
     "IRA from 01/01/2020 to 01/01/2020",
     {u"01/01/2020 1.00 $10.00 $10.00"_s, u"31.12.2019 1.00 $99.00 $99.00"_s},
     "IRA Fund 01/01/2020 1.00 $10.00 $10.00", "'10'", "Total : $10.00"},
    {"an imported date among stored ones",
     {{"20230110", "10", "100"}, {"20240110", "10", "100"}, {"31.12.1999", "1", "1"}},
     {u"01/10/2024|10.00|$100.00|$1,000.00|0.00%"_s, u"01/10/2023|10.00|$100.00|$1,000.00|"_s,
      u"31.12.1999|1.00|$1.00|$1.00|"_s},
     "IRA from 01/10/2023 to 01/10/2024",
     {u"01/10/2024 10.00 $100.00 $1,000.00 0.00%"_s, u"01/10/2023 10.00 $100.00 $1,000.00"_s,
      u"31.12.1999 1.00 $1.00 $1.00"_s},
     "IRA Fund 01/10/2024 10.00 $100.00 $1,000.00", "'1000'", "Total : $1,000.00"},
    {"only imported dates",
     {{"31.12.1999", "1", "1"}, {"2024", "2", "2"}},
     {u"2024|2.00|$2.00|$4.00|"_s, u"31.12.1999|1.00|$1.00|$1.00|"_s},
     "IRA",
     {u"2024 2.00 $2.00 $4.00"_s, u"31.12.1999 1.00 $1.00 $1.00"_s},
     "IRA Fund", "NULL", ""},
    {"a stored date with blanks around it",
     {{"20240101", "1", "10"}, {" 20240301 ", "1", "11"}},
     {u"03/01/2024|1.00|$11.00|$11.00|10.00%"_s, u"01/01/2024|1.00|$10.00|$10.00|"_s},
     "IRA from 01/01/2024 to 03/01/2024",
     {u"03/01/2024 1.00 $11.00 $11.00 10.00%"_s, u"01/01/2024 1.00 $10.00 $10.00"_s},
     "IRA Fund 03/01/2024 1.00 $11.00 $11.00", "'11'", "Total : $11.00"},
    {"a month without its day",
     {{"20240115", "1", "6"}, {"20240100", "1", "5"}},
     {u"01/15/2024|1.00|$6.00|$6.00|20.00%"_s, u"01/2024|1.00|$5.00|$5.00|"_s},
     "IRA from 01/2024 to 01/15/2024",
     {u"01/15/2024 1.00 $6.00 $6.00 20.00%"_s, u"01/2024 1.00 $5.00 $5.00"_s},
     "IRA Fund 01/15/2024 1.00 $6.00 $6.00", "'6'", "Total : $6.00"},
    {"shares of 103 digits at $6: the product 66.505000...0002, to its last digit",
     {{"20240101", "11.084166666666666666666666666666666666666666666666666666666"
                    "66666666666666666666666666666666666666666667", "6"}},
     {u"01/01/2024|11.08|$6.00|$66.51|"_s},
     "IRA from 01/01/2024 to 01/01/2024",
     {u"01/01/2024 11.08 $6.00 $66.51"_s},
     "IRA Fund 01/01/2024 11.08 $6.00 $66.51",
     "'66.5050000000000000000000000000000000000000000000"
     "0000000000000000000000000000000000000000000000000000002'",
     "Total : $66.51"},
    {"exponents that cancel, read whole",
     {{"20240101", "1e1000000001", "1e-1000000000"}},
     {u"01/01/2024|Out of range|$0.00|$10.00|"_s},
     "IRA from 01/01/2024 to 01/01/2024",
     {u"01/01/2024 Out of range $0.00 $10.00"_s},
     "IRA Fund 01/01/2024 Out of range $0.00 $10.00", "'10'", "Total : $10.00"},
    {"exponents that leave 1e21, read whole",
     {{"20240101", "5e1000000020", "2e-1000000000"}},
     {u"01/01/2024|Out of range|$0.00|Out of range|"_s},
     "IRA from 01/01/2024 to 01/01/2024",
     {u"01/01/2024 Out of range $0.00 Out of range"_s},
     "IRA Fund 01/01/2024 Out of range $0.00 Out of range", "'1000000000000000000000'", ""},
    {"shares and a price that are no finite number",
     {{"20240101", "10", "10"}, {"20240201", "nan", "10"}, {"20240301", "10", "inf"}},
     {u"03/01/2024|10.00|inf||"_s, u"02/01/2024|nan|$10.00||"_s, u"01/01/2024|10.00|$10.00|$100.00|"_s},
     "IRA from 01/01/2024 to 03/01/2024",
     {u"03/01/2024 10.00 inf"_s, u"02/01/2024 nan $10.00"_s, u"01/01/2024 10.00 $10.00 $100.00"_s},
     "IRA Fund 03/01/2024 10.00 inf", "NULL", ""},
};

// The account's transaction list as the record's page lists it.
QStringList Listed(int account)
{
    QList<QHash<QString, QString>> found;
    for (const SubRecordViews::Query& query : SubRecordViews::Queries(SubRecordViews::kStockView, account)) {
        std::unique_ptr<RecordSet> rs;
        EXPECT_TRUE(modDATABASE::DB_Select_Bound(query.statement, query.values, rs));
        for (; rs && !rs->EOF_(); rs->MoveNext()) {
            QHash<QString, QString> columns;
            for (int c = 0; c < rs->FieldCount(); ++c)
                columns.insert(rs->ColumnName(c).toUpper(), rs->IdxField(c).StringValue());
            found.append(columns);
        }
    }
    QVector<SubRecordViews::Stored_Row> stored;
    for (const QHash<QString, QString>& columns : found)
        stored.append([&columns](const QString& column) { return columns.value(column.toUpper()); });
    QStringList listed;
    for (const SubRecordViews::Listed_Row& row : SubRecordViews::Listed_Rows(SubRecordViews::kStockView, false, stored))
        listed << row.cells.join(u'|');
    return listed;
}

// The lines of a printout under its column band, the page's foot aside.
QStringList Rows_Under(const QString& printout, const QString& band_end)
{
    QStringList rows;
    bool under = false;
    for (const QString& line : Pdf::Text(printout).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.contains(u"Page : "_s))
            under = false;
        if (under && !line.simplified().isEmpty())
            rows << line.simplified();
        if (line.simplified().endsWith(band_end))
            under = true;
    }
    return rows;
}

QString Line_Starting(const QString& printout, const QString& start)
{
    for (const QString& line : Pdf::Text(printout).split(u'\n', Qt::SkipEmptyParts))
        if (line.simplified().startsWith(start))
            return line.simplified();
    return QString();
}

} // namespace

// Every place that shows an account's holding orders its transactions by
// the one reading of their dates and works its figures out from the stored
// numbers alike: a date that does not read whole lists after the dated
// rows as stored and is never the newest or oldest, an unchanged holding
// shows no growth, however its cells round, and a value shows one figure,
// to the cent of the stored numbers, on the list, both reports and the pie.
TEST_F(ChartTest, EveryPlaceOrdersAndWorksOutAHoldingAlike)
{
    int n = 0;
    for (const History_Case& c : kHistories) {
        SCOPED_TRACE(c.what);
        const QString kept = u"stock-history-%1-"_s.arg(++n);
        Run(u"DELETE FROM ZREF_INFO_401K"_s);
        Run(u"DELETE FROM STOCK_401K"_s);
        Account(1, u"IRA"_s, u"Fund"_s);
        int id = 0;
        for (const Stored_Transaction& t : c.transactions)
            StockReportTest::Transaction(++id, 1, QString::fromUtf8(t.date), QString::fromUtf8(t.shares),
                                         QString::fromUtf8(t.price));
        modDATABASE::Update_STOCK_Values();

        EXPECT_EQ(Listed(1), c.listed);

        modREPORTS::PRINT_401K_Detail(1);
        ASSERT_TRUE(Printed());
        printer.Keep(kept + u"detail"_s);
        EXPECT_EQ(Line_Starting(Printout(), u"IRA"_s).toStdString(), c.heading);
        EXPECT_EQ(Rows_Under(Printout(), u"Gain/Loss"_s), c.detail);

        modREPORTS::PRINT_401K_Summary();
        ASSERT_TRUE(Printed());
        printer.Keep(kept + u"summary"_s);
        EXPECT_EQ(Line_Starting(Printout(), u"IRA Fund"_s).toStdString(), c.summary);

        EXPECT_EQ(Query_Rows(u"SELECT quote(current_value) FROM STOCK_401K WHERE id=1"_s),
                  QStringList(QLatin1String(c.current)));

        // The pie draws the account's current value, or has nothing to draw.
        EXPECT_EQ(Has_Pie_Data(), *c.pie != '\0');
        if (*c.pie) {
            Print_Pie();
            ASSERT_TRUE(Printed());
            printer.Keep(kept + u"pie"_s);
            EXPECT_EQ(Line_Starting(Printout(), u"Total"_s).toStdString(), c.pie);
            // The account's slice is labelled with the total's figure, its only value.
            const QString value = QString::fromUtf8(c.pie).section(u" : "_s, 1);
            EXPECT_EQ(Line_Starting(Printout(), value).toStdString(), value.toStdString());
        }
    }
    EXPECT_TRUE(messages.Messages().isEmpty());
}

namespace {

// A stock account of a transfer file with its current value as another
// database had it, and its transactions: date, shares, price.
QStringList Stock_Record(const char* description, const char* current_value,
                         const std::vector<Stored_Transaction>& transactions)
{
    QStringList lines{u"<RECORD>"_s, u"<FIELD name='DESCRIPTION' kind=0 value='%1' />"_s.arg(QLatin1String(description)),
                      u"<FIELD name='CURRENT_VALUE' kind=12 value='%1' />"_s.arg(QLatin1String(current_value))};
    if (transactions.empty())
        return lines << u"</RECORD>"_s;
    lines << u"<SUBTABLE name='ZREF_INFO_401K' records=%1>"_s.arg(transactions.size());
    for (const Stored_Transaction& t : transactions)
        lines << u"<RECORD>"_s << u"<FIELD name='DT_TRANS' kind=2 value='%1' />"_s.arg(QLatin1String(t.date))
              << u"<FIELD name='SHARES' kind=4 value='%1' />"_s.arg(QLatin1String(t.shares))
              << u"<FIELD name='PRICE' kind=12 value='%1' />"_s.arg(QLatin1String(t.price)) << u"</RECORD>"_s;
    return lines << u"</SUBTABLE>"_s << u"</RECORD>"_s;
}

} // namespace

// An import changes the transactions, so the accounts' current values are
// worked out again as it ends: the pie drawn right after it shows what the
// transactions give, not the values the file brought along.
TEST_F(ChartTest, AnImportWorksOutTheCurrentValuesOfItsAccounts)
{
    QStringList lines{modTOOLS::XML_Header(), u"<TABLE name='STOCK_401K' records=5>"_s};
    lines << Stock_Record("Kappa", "131.25", {{"20240101", "1 share", "10"}})
          << Stock_Record("Lambda", "0", {{"20240101", "100", "3"}})
          << Stock_Record("Moonshot", "5", {{"20240101", "1e300", "10"}})
          << Stock_Record("Nu", "7", {{"20240101", "2", "2"}, {"31.12.2029", "9", "9"}})
          << Stock_Record("Omicron", "8", {});
    lines << u"</TABLE>"_s << u"</XML>"_s;
    const QString file = QDir(TestEnvironment::Home()).filePath(u"stocks.qmholdvex"_s);
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(lines.join(u'\n').toUtf8() + '\n');
    }
    QStringList notices;
    Scoped_Seam<void(const QString&)> notice{modTOOLS::Completion_Notice(), [&notices](const QString& text) { notices << text; }};
    Scoped_Seam<void()> refresh{modTOOLS::Refresh_After_Import(), [] {}};
    modTOOLS::Import_Transfer_File(file);
    EXPECT_EQ(notices, QStringList{u"Data Import Complete"_s});

    EXPECT_EQ(Query_Rows(u"SELECT description, quote(current_value) FROM STOCK_401K ORDER BY description"_s),
              (QStringList{u"Kappa|NULL"_s, u"Lambda|'300'"_s, u"Moonshot|'1e301'"_s, u"Nu|'4'"_s, u"Omicron|'0'"_s}));
    Print_Pie();
    ASSERT_TRUE(Printed());
    printer.Keep(u"pie-after-import"_s);
    const QString pie = Pdf::Text(Printout());
    EXPECT_TRUE(pie.contains(u"Total : Out of range (1 left out)"_s)) << pie.toStdString();
    for (const char* slice : {"Lambda", "$300.00", "Nu", "$4.00"})
        EXPECT_TRUE(pie.contains(QLatin1String(slice))) << slice;
    for (const char* left_out : {"Kappa", "131.25", "Moonshot", "Omicron"})
        EXPECT_FALSE(pie.contains(QLatin1String(left_out))) << left_out;
    EXPECT_TRUE(messages.Messages().isEmpty());
}
