#include "reports/investment/stock_reports.h"

#include "stock_report_fixture.h"
#include "support/dot_decimal_test.h"

#include "fields/field_types.h"
#include "reports/engine/report_routines.h"
#include "reports/investment/stock_routines.h"

#include <QColor>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPictureDpi = 100;

// Whether the word is drawn in red (true) or in black (false) on the page.
bool Drawn_Red(const QImage& page, const Pdf::Word& word)
{
    int red = 0;
    int dark = 0;
    const double scale = kPictureDpi / 72.0;
    for (int y = int(word.y_min * scale); y <= int(word.y_max * scale); ++y)
        for (int x = int(word.x_min * scale); x <= int(word.x_max * scale); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 120 && c.blue() < 120)
                ++red;
            else if (c.red() < 90 && c.green() < 90 && c.blue() < 90)
                ++dark;
        }
    EXPECT_GT(red + dark, 0) << word.text.toStdString();
    return red > dark;
}

// The first page of the printout as a picture, made beside it.
QImage First_Page_Beside(const QString& pdf)
{
    return Pdf::First_Page(pdf, kPictureDpi, pdf + QStringLiteral("-page"));
}

} // namespace

// A price or value the currency cannot hold, and a gain against one, print
// as they show everywhere, in both reports.
TEST_F(StockReportTest, AmountsOutOfRangePrintAsSuch)
{
    Account(7, QStringLiteral("IRA"), QStringLiteral("Growth"));
    Account(8, QStringLiteral("IRA"), QStringLiteral("Venture"));
    Transaction(1, 7, QStringLiteral("20240101"), QStringLiteral("10"), QStringLiteral("1e300"));
    Transaction(2, 7, QStringLiteral("20240201"), QStringLiteral("10"), QStringLiteral("1e400"));
    Transaction(3, 7, QStringLiteral("20240301"), QStringLiteral("10"), QStringLiteral("-1e400"));
    Transaction(4, 7, QStringLiteral("20240401"), QStringLiteral("10"), QStringLiteral("5"));
    Transaction(5, 8, QStringLiteral("20240401"), QStringLiteral("1e9"), QStringLiteral("1e6"));
    const struct
    {
        const char* report;
        std::function<void()> print;
        QStringList rows;
    } cases[] = {
        {"detail", [] { modREPORTS::PRINT_401K_Detail(7); },
         {u"04/01/2024 10.00 $5.00 $50.00 Out of range"_s,
          u"03/01/2024 10.00 Out of range Out of range Out of range"_s,
          u"02/01/2024 10.00 Out of range Out of range Out of range"_s,
          u"01/01/2024 10.00 Out of range Out of range"_s}},
        {"summary", [] { modREPORTS::PRINT_401K_Summary(); },
         {u"IRA Growth 04/01/2024 10.00 $5.00 $50.00"_s,
          u"IRA Venture 04/01/2024 1,000,000,000.00 $1,000,000.00 Out of range"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        QFile::remove(Printout());
        c.print();
        ASSERT_TRUE(Printed());
        printer.Keep(u"stock_out_of_range_"_s + QLatin1String(c.report));
        QStringList rows;
        for (const QString& line : Pdf::Text(Printout()).split(u'\n', Qt::SkipEmptyParts))
            if (line.contains(u"/2024"_s) && !line.contains(u"from"_s))
                rows.append(line.simplified());
        EXPECT_EQ(rows, c.rows);
    }
    EXPECT_TRUE(messages.Texts().isEmpty());
}

// Newest first, on equal dates the last entered first; every gain against
// the transaction below it, the losses in red; the account heading in its
// display form.
TEST_F(StockReportTest, DetailListsTheTransactionsNewestFirstWithTheirGains)
{
    Account(7, QStringLiteral("401`K"), QStringLiteral("Fund `A`"));
    Transaction(1, 7, QStringLiteral("20240101"), QStringLiteral("100"), QStringLiteral("1"));
    Transaction(2, 7, QStringLiteral("20240201"), QStringLiteral("12.5"), QStringLiteral("8.8"));
    Transaction(3, 7, QStringLiteral("20240301"), QStringLiteral("10"), QStringLiteral("9"));
    Transaction(4, 7, QStringLiteral("20240301"), QStringLiteral("10"), QStringLiteral("12"));
    Transaction(5, 8, QStringLiteral("20240301"), QStringLiteral("5"), QStringLiteral("5"));

    modREPORTS::PRINT_401K_Detail(7);
    ASSERT_TRUE(Printed());
    printer.Keep(QStringLiteral("stock_detail"));
    EXPECT_EQ(Pdf::Pages(Printout()), 1);
    const QStringList lines = Pdf::Text(Printout()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList rows;
    for (const QString& line : lines)
        if (line.contains(QLatin1String("/2024")) && !line.contains(QLatin1String("from")))
            rows.append(line.simplified());
    EXPECT_EQ(rows, QStringList({QStringLiteral("03/01/2024 10.00 $12.00 $120.00 33.33%"),
                                 QStringLiteral("03/01/2024 10.00 $9.00 $90.00 -18.18%"),
                                 QStringLiteral("02/01/2024 12.50 $8.80 $110.00 10.00%"),
                                 QStringLiteral("01/01/2024 100.00 $1.00 $100.00")}));
    const QString text = Pdf::Text(Printout());
    EXPECT_TRUE(text.contains(QStringLiteral("Fund 'A'")));
    EXPECT_TRUE(text.contains(QStringLiteral("401'K from 01/01/2024 to 03/01/2024")));
    EXPECT_TRUE(text.contains(QStringLiteral("Gain/Loss")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page : 1")));

    const QImage page = First_Page_Beside(Printout());
    ASSERT_FALSE(page.isNull());
    const QVector<Pdf::Word> words = Pdf::Words(Printout());
    EXPECT_TRUE(Drawn_Red(page, Pdf::Find_Word(words, QStringLiteral("-18.18%"))));
    EXPECT_FALSE(Drawn_Red(page, Pdf::Find_Word(words, QStringLiteral("33.33%"))));
    EXPECT_FALSE(Drawn_Red(page, Pdf::Find_Word(words, QStringLiteral("$90.00"))));
    EXPECT_TRUE(messages.Texts().isEmpty());
}

// No account, an account without transactions: the job draws nothing,
// leaves nothing and says why; a cancelled dialog says nothing.
TEST_F(StockReportTest, DetailWithNothingToPrintLeavesNoJob)
{
    Account(7, QStringLiteral("IRA"), QStringLiteral("Empty"));
    for (int id : {0, 7, 99}) {
        modREPORTS::PRINT_401K_Detail(id);
        EXPECT_FALSE(Printed()) << id;
    }
    EXPECT_EQ(printer.Jobs(), 3);
    Transaction(1, 7, QStringLiteral("20240101"), QStringLiteral("1"), QStringLiteral("1"));
    printer.Cancel();
    modREPORTS::PRINT_401K_Detail(7);
    EXPECT_FALSE(Printed());
    EXPECT_TRUE(modREPORTS::col.isEmpty());
    EXPECT_EQ(messages.Texts(),
              QStringList(3, QStringLiteral("Nothing to print^The chosen account has no transactions.")));
}

// Thousands of transactions and values that are no number, 0, negative or
// huge, dates that are no date: the report finishes, every page with its
// headings, the values shortened within their columns.
TEST_F(StockReportTest, DetailOfManyAndAwkwardTransactionsFinishes)
{
    Account(7, QStringLiteral("IRA"), QString(300, QLatin1Char('D')));
    const QStringList values = {QStringLiteral("0"), QStringLiteral("-5"), QStringLiteral("1e15"), QStringLiteral("abc"),
                                QString(), QStringLiteral("1e300")};
    const QStringList dates = {QStringLiteral("00000000"), QStringLiteral("99999999"), QString(), QStringLiteral("2024")};
    Run(QStringLiteral("BEGIN"));
    for (int n = 1; n <= 10000; ++n)
        Transaction(n, 7, n % 97 == 0 ? dates[n % dates.size()] : QStringLiteral("2%1").arg(n % 10000, 7, 10, QLatin1Char('0')),
                    values[n % values.size()], values[(n / 7) % values.size()]);
    Run(QStringLiteral("COMMIT"));

    modREPORTS::PRINT_401K_Detail(7);
    ASSERT_TRUE(Printed());
    printer.Keep(QStringLiteral("stock_detail_awkward"));
    const QStringList pages = Pdf::Page_Texts(Printout());
    EXPECT_GT(pages.size(), 150);
    for (int n = 0; n < pages.size(); ++n) {
        EXPECT_TRUE(pages[n].contains(QStringLiteral("Page : %1").arg(n + 1))) << n;
        EXPECT_TRUE(pages[n].contains(QStringLiteral("Gain/Loss"))) << n;
    }
    // "abc" prints as stored, and no value or gain is worked out from it.
    const QString text = Pdf::Text(Printout());
    EXPECT_TRUE(text.contains(QStringLiteral("abc")));
    EXPECT_FALSE(text.contains(QStringLiteral("-100.00%")));
    const double page_width = Pdf::Page_Size(Printout()).width();
    for (const Pdf::Word& word : Pdf::Words(Printout())) {
        if (word.page <= 3) {
            EXPECT_LE(word.x_max, page_width - 18 + 0.5) << word.text.toStdString();
        }
    }
    EXPECT_TRUE(messages.Texts().isEmpty());
}

// One line per account from its latest transaction (on equal dates the
// last entered), by type, description and id; accounts without
// transactions left out; a negative value in red; on a landscape page.
TEST_F(StockReportTest, SummaryPrintsTheLatestLineOfEachAccount)
{
    Account(1, QStringLiteral("IRA"), QStringLiteral("  Zeta  "));
    Account(2, QStringLiteral("401K"), QStringLiteral("Bond`s"));
    Account(3, QStringLiteral("IRA"), QStringLiteral("Alpha"));
    Account(4, QStringLiteral("IRA"), QStringLiteral("Alpha"));
    Account(5, QStringLiteral("IRA"), QStringLiteral("Idle"));
    Transaction(1, 1, QStringLiteral("20240105"), QStringLiteral("1"), QStringLiteral("1"));
    Transaction(2, 1, QStringLiteral("20240301"), QStringLiteral("1234.5"), QStringLiteral("2"));
    Transaction(3, 2, QStringLiteral("20240201"), QStringLiteral("3"), QStringLiteral("7"));
    Transaction(4, 2, QStringLiteral("20240201"), QStringLiteral("4"), QStringLiteral("-2"));
    Transaction(5, 3, QStringLiteral("20230101"), QStringLiteral("2"), QStringLiteral("2"));
    Transaction(6, 4, QStringLiteral("20230101"), QStringLiteral("3"), QStringLiteral("3"));

    modREPORTS::Register_Stock_Routines();
    ASSERT_TRUE(Report_Routines::Run(QString::fromLatin1(Report_Routines::kStockSummary), 0));
    Report_Routines::Reset();
    ASSERT_TRUE(Printed());
    printer.Keep(QStringLiteral("stock_summary"));
    const QSizeF size = Pdf::Page_Size(Printout());
    EXPECT_GT(size.width(), size.height());
    QStringList rows;
    for (const QString& line : Pdf::Text(Printout()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (line.contains(QLatin1Char('$')))
            rows.append(line.simplified());
    // Ordered by the stored texts, so the blanks before "Zeta" count.
    EXPECT_EQ(rows, QStringList({QStringLiteral("401K Bond's 02/01/2024 4.00 -$2.00 -$8.00"),
                                 QStringLiteral("IRA Zeta 03/01/2024 1,234.50 $2.00 $2,469.00"),
                                 QStringLiteral("IRA Alpha 01/01/2023 2.00 $2.00 $4.00"),
                                 QStringLiteral("IRA Alpha 01/01/2023 3.00 $3.00 $9.00")}));

    const QImage page = First_Page_Beside(Printout());
    ASSERT_FALSE(page.isNull());
    const QVector<Pdf::Word> words = Pdf::Words(Printout());
    EXPECT_TRUE(Drawn_Red(page, Pdf::Find_Word(words, QStringLiteral("-$8.00"))));
    EXPECT_FALSE(Drawn_Red(page, Pdf::Find_Word(words, QStringLiteral("-$2.00"))));
    EXPECT_FALSE(Drawn_Red(page, Pdf::Find_Word(words, QStringLiteral("$2,469.00"))));
}

// The older transactions of the last account on a full page start no page
// of their own: as many accounts as one page holds print on one page.
TEST_F(StockReportTest, SummaryNeverEndsWithAPageOfHeadingsOnly)
{
    int accounts = 0;
    int pages = 1;
    while (pages == 1 && accounts < 200) {
        ++accounts;
        Account(accounts, QStringLiteral("IRA"), QStringLiteral("Account %1").arg(accounts, 3, 10, QLatin1Char('0')));
        Transaction(2 * accounts, accounts, QStringLiteral("20240101"), QStringLiteral("1"), QStringLiteral("1"));
        Transaction(2 * accounts + 1, accounts, QStringLiteral("20230101"), QStringLiteral("1"), QStringLiteral("1"));
        modREPORTS::PRINT_401K_Summary();
        ASSERT_TRUE(Printed());
        pages = Pdf::Pages(Printout());
    }
    ASSERT_EQ(pages, 2);
    const QStringList texts = Pdf::Page_Texts(Printout());
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[1].contains(QStringLiteral("Account %1").arg(accounts, 3, 10, QLatin1Char('0'))));
    EXPECT_TRUE(texts[1].contains(QStringLiteral("Page : 2")));
}

// Values that are no number, 0, negative or huge and dates that are no
// date print; no account with a transaction leaves no job.
TEST_F(StockReportTest, SummaryOfAwkwardValuesFinishesAndOfNothingLeavesNoJob)
{
    modREPORTS::PRINT_401K_Summary();
    EXPECT_EQ(printer.Jobs(), 1);
    EXPECT_FALSE(Printed());
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Nothing to print^No account has transactions.")});
    messages.Clear();

    const QStringList values = {QStringLiteral("0"), QStringLiteral("-5"), QStringLiteral("1e15"), QStringLiteral("abc"),
                                QString(), QStringLiteral("1e300")};
    const QStringList dates = {QStringLiteral("00000000"), QStringLiteral("99999999"), QString()};
    for (int n = 0; n < 18; ++n) {
        Account(n + 1, QString(100, QLatin1Char('T')), QString(400, QLatin1Char('D')));
        Transaction(n + 1, n + 1, dates[n % dates.size()], values[n % values.size()], values[n / values.size()]);
    }
    modREPORTS::PRINT_401K_Summary();
    ASSERT_TRUE(Printed());
    printer.Keep(QStringLiteral("stock_summary_awkward"));
    // An account whose dates do not read whole has no newest transaction
    // to show its holding by.
    const QString text = Pdf::Text(Printout());
    EXPECT_FALSE(text.contains(QStringLiteral("99999999")));
    EXPECT_TRUE(text.contains(QStringLiteral("…")));
    const double page_width = Pdf::Page_Size(Printout()).width();
    for (const Pdf::Word& word : Pdf::Words(Printout()))
        EXPECT_LE(word.x_max, page_width - 18 + 0.5) << word.text.toStdString();
    EXPECT_TRUE(messages.Texts().isEmpty());
}
