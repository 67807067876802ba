/*
 * Tests of the generic column list: page orientation and heading, the order of the column band's
 * labels, the sort of rows, alignment of amounts, hidden passwords, out-of-range amounts,
 * shrinking of text for wide tables, running over pages, and the ways nothing prints.
 * ColumnListTest adds a helper filling the eight contact columns, and NothingToPrintTest runs one
 * parameterised case per way of printing nothing. Tests pick report columns by writing rows of
 * zsys_report (table, field, 0, column order), call modREPORTS::PRINT_Generic_Report, and check
 * the PDF through the Pdf helpers and the fixture's printer and message records.
 */
#include "reports/lists/list_reports.h"

#include "list_report_fixture.h"

#include <algorithm>

namespace {

// Column order for Add_Contact's Insert; its value list must follow this order.
const QStringList kContactColumns = {QStringLiteral("NAME"),  QStringLiteral("COMPANY"), QStringLiteral("ADDRESS"),
                                     QStringLiteral("CITY"),  QStringLiteral("STATE"),   QStringLiteral("ZIP"),
                                     QStringLiteral("PHONE"), QStringLiteral("EMAIL")};

// The widest right edge of any word on the pages.
double Rightmost(const QVector<Pdf::Word>& words)
{
    // Starts at 0, so an empty word list gives 0.
    double right = 0;
    for (const Pdf::Word& word : words)
        right = std::max(right, word.x_max);
    return right;
}

} // namespace

class ColumnListTest : public ListReportTest
{
protected:
    // The zip defaults to null, so only contacts given one print a zipcode.
    void Add_Contact(const QString& name, const QString& company, const QString& zip = QString())
    {
        Insert(QStringLiteral("CONTACTS"), kContactColumns,
               {name, company, QStringLiteral("1 Main St"), QStringLiteral("Springfield"), QStringLiteral("IL"), zip,
                QStringLiteral("(217) 555-0100"), QStringLiteral("someone@example.com")});
    }
};

TEST_F(ColumnListTest, ContactsPrintUnderTheirLabelsInSortOrderOnThePagesOrientation)
{
    Add_Contact(QStringLiteral("Zoe Adams"), QStringLiteral("Beta Ltd"));
    // Zoe is inserted first and anna second, so anna printing first comes from the sort; in plain
    // code order 'Z' comes before 'a', so it also shows names compare in lower case.
    Add_Contact(QStringLiteral("anna O`Brien"), QStringLiteral("Acme"), QStringLiteral("627019999"));
    const struct
    {
        bool landscape;
        QString page_size;
    } cases[] = {{false, QStringLiteral("612 x 792 pts (letter)")}, {true, QStringLiteral("792 x 612 pts (letter)")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.landscape);
        // The orientation is stored for the CONTACTS category before each print and read back by
        // the report.
        ASSERT_TRUE(modDATABASE::Put_Landscape(QStringLiteral("CONTACTS"), c.landscape));
        QFile::remove(Printout());
        modREPORTS::PRINT_Generic_Report();
        ASSERT_TRUE(Printed());
        Keep(c.landscape ? QStringLiteral("column_list_landscape") : QStringLiteral("column_list"));
        EXPECT_EQ(Pdf::Info(Printout(), QStringLiteral("Page size")), c.page_size);
        EXPECT_EQ(Pdf::Info(Printout(), QStringLiteral("Pages")), QStringLiteral("1"));

        const QString text = Pdf::Text(Printout());
        EXPECT_TRUE(text.contains(QStringLiteral("Mar 4, 2026")));
        EXPECT_TRUE(text.contains(QStringLiteral("Page : 1")));
        EXPECT_TRUE(text.contains(QStringLiteral("Personal Contacts")));
        // The band's labels in column order, over the rows in the order of
        // the sort fields (names compared in lower case).
        const QVector<Pdf::Word> words = Pdf::Words(Printout());
        // Left edge of the previous label: each label must start further right and sit above the
        // first row's "anna".
        double x = 0;
        // Cell and Website have labels in the band though Add_Contact leaves them empty.
        for (const QString& label : {QStringLiteral("Name"), QStringLiteral("Company"), QStringLiteral("Address"),
                                     QStringLiteral("City"), QStringLiteral("State"), QStringLiteral("Zipcode"),
                                     QStringLiteral("Phone"), QStringLiteral("Cell"), QStringLiteral("Website")}) {
            const Pdf::Word word = Pdf::Find_Word(words, label);
            EXPECT_GT(word.x_min, x) << label.toStdString();
            EXPECT_LT(word.y_max, Pdf::Find_Word(words, QStringLiteral("anna")).y_min) << label.toStdString();
            x = word.x_min;
        }
        EXPECT_LT(text.indexOf(QStringLiteral("anna O'Brien")), text.indexOf(QStringLiteral("Zoe Adams")));
        // A nine-digit zip 627019999 prints split as 62701-9999.
        EXPECT_TRUE(text.contains(QStringLiteral("62701-9999")));
        EXPECT_FALSE(text.contains(QLatin1Char('`')));
        // The printer is asked for the same orientation the category stores.
        EXPECT_EQ(printer.Requests().back().orientation, c.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    EXPECT_TRUE(messages.Texts().isEmpty());
}

// Amounts end at their column's right edge, other cells start at its left
// edge; a password prints as "[Password]" unless passwords are shown.
TEST_F(ColumnListTest, AmountsAlignRightAndPasswordsStayHidden)
{
    // Adds PASSWORD to the software report as column 5.
    Module1::Set_Current_Table({QStringLiteral("SOFTWARE"), QStringLiteral("Software")});
    Run(QStringLiteral("INSERT INTO zsys_report VALUES ('SOFTWARE','PASSWORD',0,5)"));
    Insert(QStringLiteral("SOFTWARE"), {QStringLiteral("DESCRIPTION"), QStringLiteral("COST"), QStringLiteral("PASSWORD")},
           {QStringLiteral("Editor"), QStringLiteral("12.5"), QStringLiteral("hunter2")});
    // The second password is only blanks.
    Insert(QStringLiteral("SOFTWARE"), {QStringLiteral("DESCRIPTION"), QStringLiteral("COST"), QStringLiteral("PASSWORD")},
           {QStringLiteral("Compiler suite"), QStringLiteral("1234.56"), QStringLiteral("  ")});
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        modOPTIONS::optionShowPassword = shown;
        QFile::remove(Printout());
        modREPORTS::PRINT_Generic_Report();
        ASSERT_TRUE(Printed());
        const QVector<Pdf::Word> words = Pdf::Words(Printout());
        const QString text = Pdf::Text(Printout());
        // Amounts are found by their endings, since a currency sign or separator may be joined to
        // them: 12.5 prints ending in 12.50, 1234.56 in 34.56.
        Pdf::Word small, large;
        for (const Pdf::Word& word : words) {
            if (word.text.endsWith(QLatin1String("12.50")))
                small = word;
            if (word.text.endsWith(QLatin1String("34.56")))
                large = word;
        }
        ASSERT_FALSE(small.text.isEmpty());
        ASSERT_FALSE(large.text.isEmpty());
        // Equal right edges with the larger amount's left edge more than 5 points further left
        // shows right alignment; the descriptions' equal left edges show left alignment.
        EXPECT_NEAR(small.x_max, large.x_max, 0.5);
        EXPECT_GT(small.x_min, large.x_min + 5);
        EXPECT_NEAR(Pdf::Find_Word(words, QStringLiteral("Editor")).x_min, Pdf::Find_Word(words, QStringLiteral("Compiler")).x_min,
                    0.5);
        // Only the "hunter2" row prints "[Password]" when hidden; the blank password prints
        // nothing, so the count is 1, not 2.
        EXPECT_EQ(text.count(QStringLiteral("[Password]")), shown ? 0 : 1);
        EXPECT_EQ(text.contains(QStringLiteral("hunter2")), shown);
    }
}

// An amount the currency cannot hold prints as its totals do, in no more
// room than that takes, and one that is no number at all ("inf") as
// stored: the other columns print whole.
TEST_F(ColumnListTest, AnAmountOutOfRangeTakesTheRoomOfItsWords)
{
    Module1::Set_Current_Table({QStringLiteral("SOFTWARE"), QStringLiteral("Software")});
    // 1e300 is too large for the currency, inf is no number, 12.5 is ordinary.
    for (const char* cost : {"1e300", "inf", "12.5"})
        Insert(QStringLiteral("SOFTWARE"), {QStringLiteral("DESCRIPTION"), QStringLiteral("COST")},
               {QStringLiteral("Compiler suite for ") + QString::fromLatin1(cost), QString::fromLatin1(cost)});
    modREPORTS::PRINT_Generic_Report();
    ASSERT_TRUE(Printed());
    Keep(QStringLiteral("column_list_out_of_range"));
    const QString text = Pdf::Text(Printout());
    // Only 1e300 prints "Out of range"; inf prints as stored.
    EXPECT_EQ(text.count(QStringLiteral("Out of range")), 1) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("$12.50")));
    for (const char* cost : {"1e300", "inf", "12.5"})
        EXPECT_TRUE(text.contains(QStringLiteral("Compiler suite for ") + QString::fromLatin1(cost))) << cost;
    // No ellipsis anywhere: every description printed whole beside the out-of-range amounts.
    EXPECT_FALSE(text.contains(QStringLiteral("…")));
}

// The text size starts at the entry fields' 16 points; a table wider than
// the page takes the largest size from 24 points down that fits, never
// below 8, and is then narrowed to the page, shortening what no longer fits.
TEST_F(ColumnListTest, WideTablesShrinkTheirTextDownToEightPointsAndFitThePage)
{
    // 51 characters, mostly the wide letter 'm', to overflow a column.
    const QString long_text = QStringLiteral("Wide value ") + QString(40, QLatin1Char('m'));
    const struct
    {
        QString name;
        QStringList columns;   // in the report; the others leave it
        QString value;
    } cases[] = {
        {QStringLiteral("fits"), {QStringLiteral("NAME")}, QStringLiteral("Short")},
        {QStringLiteral("shrinks"), {QStringLiteral("NAME"), QStringLiteral("COMPANY")}, QString(30, QLatin1Char('m'))},
        {QStringLiteral("smallest"), kContactColumns, long_text},
    };
    // Set by the "fits" case, which must run first; the later cases compare against it.
    double full_height = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        Run(QStringLiteral("DELETE FROM CONTACTS"));
        Run(QStringLiteral("DELETE FROM zsys_report WHERE tablename='CONTACTS'"));
        // Replaces the category's report columns with the case's, numbered 1.. by position.
        for (const QString& column : c.columns) {
            Run(QStringLiteral("INSERT INTO zsys_report VALUES ('CONTACTS',?1,0,?2)"),
                {column, QString::number(c.columns.indexOf(column) + 1)});
        }
        // Every contact column gets the value, but only the report's columns print.
        Insert(QStringLiteral("CONTACTS"), kContactColumns, QStringList(kContactColumns.size(), c.value));
        QFile::remove(Printout());
        modREPORTS::PRINT_Generic_Report();
        ASSERT_TRUE(Printed());
        const QVector<Pdf::Word> words = Pdf::Words(Printout());
        const Pdf::Word label = Pdf::Find_Word(words, QStringLiteral("Name"));
        // The height of the "Name" label's box stands for the text size.
        const double height = label.y_max - label.y_min;
        const double page_width = Pdf::Page_Size(Printout()).width();
        EXPECT_LE(Rightmost(words), page_width - 18 + 0.5);
        if (c.name == QLatin1String("fits")) {
            full_height = height;
            // Centred on the page.
            const Pdf::Word cell = Pdf::Find_Word(words, QStringLiteral("Short"));
            // Left plus right edge near the page width puts the cell's centre within 30 points of
            // the page's middle.
            EXPECT_NEAR(cell.x_min + cell.x_max, page_width, 60);
        } else if (c.name == QLatin1String("shrinks")) {
            EXPECT_LT(height, full_height * 0.95);
            EXPECT_GT(height, full_height * 0.55);
        } else {
            // Half the first case's height: 8 points against 16, so 8 / 16 = 0.5, within 0.04.
            EXPECT_NEAR(height / full_height, 0.5, 0.04);
            EXPECT_TRUE(Pdf::Text(Printout()).contains(QStringLiteral("…")));
        }
    }
}

// Rows run on over as many pages as they need, each page under a fresh
// heading and column band, every row once and in order.
TEST_F(ColumnListTest, RowsRunOverPagesUnderAFreshHeading)
{
    // Three-digit numbering keeps Contact001..Contact150 in the same order by text as by number.
    constexpr int kContacts = 150;
    for (int n = 1; n <= kContacts; ++n)
        Add_Contact(QStringLiteral("Contact%1").arg(n, 3, 10, QLatin1Char('0')), QStringLiteral("Acme"));
    modREPORTS::PRINT_Generic_Report();
    ASSERT_TRUE(Printed());
    Keep(QStringLiteral("column_list_pages"));
    const QStringList pages = Pdf::Page_Texts(Printout());
    ASSERT_GE(pages.size(), 2);
    EXPECT_EQ(Pdf::Info(Printout(), QStringLiteral("Pages")), QString::number(pages.size()));
    const QVector<Pdf::Word> words = Pdf::Words(Printout());
    const double page_height = Pdf::Page_Size(Printout()).height();
    // The number the next contact word must carry, across all pages.
    int next = 1;
    for (int page = 1; page <= pages.size(); ++page) {
        SCOPED_TRACE(page);
        EXPECT_TRUE(pages[page - 1].contains(QStringLiteral("Page : ") + QString::number(page)));
        const Pdf::Word band = Pdf::Find_Word(words, QStringLiteral("Name"), page);
        bool first_on_page = true;
        for (const Pdf::Word& word : words) {
            // Only whole words "Contact" plus digits count; the rest of the page is skipped.
            if (word.page != page || !word.text.contains(QRegularExpression(QStringLiteral("^Contact\\d+$"))))
                continue;
            EXPECT_EQ(word.text, QStringLiteral("Contact%1").arg(next, 3, 10, QLatin1Char('0')));
            ++next;
            if (first_on_page) {
                // The first row of each page lies below that page's column band.
                EXPECT_GT(word.y_min, band.y_max);
            }
            first_on_page = false;
            // Every row ends above the bottom 18-point margin.
            EXPECT_LT(word.y_max, page_height - 18);
        }
    }
    // Ending at 151 means all 150 contacts printed once each, in order.
    EXPECT_EQ(next, kContacts + 1);
}

// What prints nothing: a category without rows (after the dialog, saying
// so), a cancelled dialog, a failing query (after its error box, and no
// other); a list without columns says so before any dialog.
struct Nothing_Case
{
    const char* name;
    QStringList setup;   // statements run first
    bool with_contact;
    bool cancel;
    // How many print dialogs printer.Jobs() must count: 0 when the check fails before any dialog.
    int dialogs;
    QString message;   // a part of the one message shown, or none
};

class NothingToPrintTest : public ColumnListTest, public ::testing::WithParamInterface<Nothing_Case>
{
};

TEST_P(NothingToPrintTest, LeavesNoFile)
{
    const Nothing_Case& c = GetParam();
    for (const QString& statement : c.setup)
        Run(statement);
    if (c.with_contact)
        Add_Contact(QStringLiteral("Zoe Adams"), QStringLiteral("Beta Ltd"));
    // Sets whether the print dialog is cancelled.
    printer.Cancel(c.cancel);
    modREPORTS::PRINT_Generic_Report();
    EXPECT_FALSE(Printed());
    EXPECT_EQ(printer.Jobs(), c.dialogs);
    if (c.message.isEmpty()) {
        EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
    } else {
        ASSERT_EQ(messages.Texts().size(), 1);
        EXPECT_TRUE(messages.Saw(c.message)) << messages.Texts().first().toStdString();
    }
}

// NoColumns sets every column order to 0 so the report has none; FailingQuery adds a report column
// and a screen label for a field the table lacks, so the query fails; EmptyCategory adds no
// contact.
INSTANTIATE_TEST_SUITE_P(
    ColumnList, NothingToPrintTest,
    ::testing::Values(
        Nothing_Case{"EmptyCategory", {}, false, false, 1, QStringLiteral("Nothing to print^'Personal Contacts' has no records.")},
        Nothing_Case{"Cancelled", {}, true, true, 1, QString()},
        Nothing_Case{"NoColumns", {QStringLiteral("UPDATE zsys_report SET column_order=0 WHERE tablename='CONTACTS'")},
                     true, false, 0, QStringLiteral("has no columns")},
        Nothing_Case{"FailingQuery",
                     {QStringLiteral("INSERT INTO zsys_report VALUES ('CONTACTS','NO_SUCH_FIELD',0,20)"),
                      QStringLiteral("INSERT INTO zsys_screens (tablename,field_name,field_label,inp_type) "
                                     "VALUES ('CONTACTS','NO_SUCH_FIELD','Ghost',0)")},
                     true, false, 1, QStringLiteral("Database Error")}),
    [](const ::testing::TestParamInfo<Nothing_Case>& param) { return std::string(param.param.name); });
