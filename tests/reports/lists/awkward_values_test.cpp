/*
 * Tests that the list reports cope with awkward values: right-to-left text, emoji, backquotes and
 * a 200-character value in the column list and the single record sheet, a one-megabyte note in the
 * notes report, and the same contacts printed at three printer resolutions. Each test fills tables
 * through the fixture's Insert, calls a modREPORTS print routine, then reads the PDF named by
 * Printout() back through the Pdf helpers to check its words, page count and positions. The file
 * is removed before each further print in a test, so the checks that follow read only that print's
 * output.
 */
#include "reports/lists/list_reports.h"

#include "list_report_fixture.h"

namespace {

const QString kRightToLeft = QStringLiteral("שלום עולם مرحبا");
const QString kEmoji = QStringLiteral("Party 🎉🏠 time");

} // namespace

// Values of any length and any characters: every report finishes, and a
// value too long for its place is shortened with an ellipsis within the page.
TEST_F(ListReportTest, AwkwardValuesPrintShortenedWithinThePage)
{
    // "Long " plus 195 x's makes a 200-character value with no space to break at, so it cannot fit
    // any cell or line whole and must be cut.
    const QString long_value = QStringLiteral("Long ") + QString(195, QLatin1Char('x'));
    Insert(QStringLiteral("CONTACTS"),
           {QStringLiteral("ID"), QStringLiteral("NAME"), QStringLiteral("COMPANY"), QStringLiteral("ADDRESS"),
            QStringLiteral("CITY"), QStringLiteral("NOTES")},
           {QStringLiteral("5"), QStringLiteral("Dan `Danny` Brown"), long_value, kRightToLeft, kEmoji,
            Stored_Note(kRightToLeft + QLatin1Char('\n') + kEmoji + QStringLiteral("\nit`s")) });
    // A second contact puts the long value in STATE as well, so it is cut in a second column too.
    Insert(QStringLiteral("CONTACTS"), {QStringLiteral("NAME"), QStringLiteral("STATE")},
           {QStringLiteral("Tiny"), long_value});

    modREPORTS::PRINT_Generic_Report();
    ASSERT_TRUE(Printed());
    Keep(QStringLiteral("column_list_awkward"));
    QString text = Pdf::Text(Printout());
    // The backquote in the stored name must print as an apostrophe, and no backquote may remain
    // anywhere on the list.
    EXPECT_TRUE(text.contains(QStringLiteral("Dan '")));
    EXPECT_FALSE(text.contains(QLatin1Char('`')));
    EXPECT_TRUE(text.contains(QStringLiteral("…")));
    EXPECT_FALSE(text.contains(long_value));
    // Right limit is the page width less an 18-point margin, plus half a point for rounding of
    // word boxes: on a 612-point-wide page, 612 - 18 + 0.5 = 594.5.
    const double list_right = Pdf::Page_Size(Printout()).width() - 18 + 0.5;
    for (const Pdf::Word& word : Pdf::Words(Printout()))
        EXPECT_LE(word.x_max, list_right) << word.text.toStdString();

    QFile::remove(Printout());
    modREPORTS::PRINT_Generic_Report_Single(5);
    ASSERT_TRUE(Printed());
    Keep(QStringLiteral("record_sheet_awkward"));
    text = Pdf::Text(Printout());
    EXPECT_TRUE(text.contains(QStringLiteral("Dan 'Danny' Brown")));
    EXPECT_TRUE(text.contains(QStringLiteral("…")));
    EXPECT_TRUE(text.contains(QStringLiteral("it`s")));   // notes print as written
    const double sheet_right = Pdf::Page_Size(Printout()).width() - 18 + 0.5;
    for (const Pdf::Word& word : Pdf::Words(Printout()))
        EXPECT_LE(word.x_max, sheet_right) << word.text.toStdString();
}

TEST_F(ListReportTest, AOneMegabyteNoteRunsOverItsPages)
{
    Module1::Set_Current_Table({QStringLiteral("JUST_NOTES"), QStringLiteral("Notes")});
    QString big;
    // Builds at least 1024 * 1024 characters of numbered words, with a newline after every 40th
    // word (n = 39, 79, ...), so the note has both long runs and line breaks.
    for (int n = 0; big.size() < 1024 * 1024; ++n)
        big += QStringLiteral("Word%1 ").arg(n) + (n % 40 == 39 ? QStringLiteral("\n") : QString());
    Insert(QStringLiteral("JUST_NOTES"), {QStringLiteral("ID"), QStringLiteral("DESCRIPTION"), QStringLiteral("NOTES")},
           {QStringLiteral("1"), QString(200, QLatin1Char('d')), Stored_Note(big)});
    modREPORTS::PRINT_Notes_Report(1);
    ASSERT_TRUE(Printed());
    const QStringList pages = Pdf::Page_Texts(Printout());
    EXPECT_GT(pages.size(), 100);
    EXPECT_TRUE(pages.first().contains(QStringLiteral("Word0 ")));
    // trimmed() drops the trailing space or newline and section(' ', -1) takes the final "WordN",
    // so the last page must hold the note's very end.
    EXPECT_TRUE(pages.last().contains(big.trimmed().section(QLatin1Char(' '), -1)));
}

// A printer of the lowest or a very high resolution prints the same pages.
TEST_F(ListReportTest, EveryResolutionPrintsTheSamePages)
{
    // Two-digit numbering keeps Contact01..Contact60 in the same order by text as by number.
    for (int n = 1; n <= 60; ++n)
        Insert(QStringLiteral("CONTACTS"), {QStringLiteral("NAME"), QStringLiteral("NOTES")},
               {QStringLiteral("Contact%1").arg(n, 2, 10, QLatin1Char('0')), Stored_Note(QStringLiteral("Note text"))});
    QStringList pages;
    for (const int dpi : {72, 200, 2400}) {
        SCOPED_TRACE(dpi);
        printer.Set_Dpi(dpi);
        QFile::remove(Printout());
        modREPORTS::PRINT_Generic_Report();
        ASSERT_TRUE(Printed());
        // The PDF's page count for each resolution; the final check needs all three to equal the
        // first.
        pages << Pdf::Info(Printout(), QStringLiteral("Pages"));
        const QString text = Pdf::Text(Printout());
        EXPECT_TRUE(text.contains(QStringLiteral("Contact01")));
        EXPECT_TRUE(text.contains(QStringLiteral("Contact60")));
        QFile::remove(Printout());
        modREPORTS::PRINT_Generic_Report_Single(1);
        ASSERT_TRUE(Printed());
        EXPECT_TRUE(Pdf::Text(Printout()).contains(QStringLiteral("Note text")));
    }
    EXPECT_EQ(pages.count(pages.first()), pages.size()) << pages.join(QLatin1Char(' ')).toStdString();
}
