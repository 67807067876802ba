/*
 * Builds JUST_NOTES rows with Add_Note, prints them through PRINT_Notes_Report, and reads the PDF
 * back as text and word boxes. Each test passes one note's id, or 0 for every note, and checks
 * Printed() before reading Printout(), because the PDF exists only when a job printed.
 */
#include "reports/lists/list_reports.h"

#include "list_report_fixture.h"

// The base SetUp has to run first, since it connects the new database; the current table is then
// switched to the notes table.
class NotesReportTest : public ListReportTest
{
protected:
    void SetUp() override
    {
        ListReportTest::SetUp();
        Module1::Set_Current_Table({QStringLiteral("JUST_NOTES"), QStringLiteral("Notes")});
    }

    void Add_Note(int id, const QString& description, const QString& updated, const QString& text)
    {
        Insert(QStringLiteral("JUST_NOTES"),
               {QStringLiteral("ID"), QStringLiteral("DESCRIPTION"), QStringLiteral("DT_UPDATED"), QStringLiteral("NOTES")},
               {QString::number(id), description, updated, Stored_Note(text)});
    }

    static QString Lines(const QString& name, int count)
    {
        QStringList lines;
        for (int n = 1; n <= count; ++n)
            lines << QStringLiteral("%1 line %2").arg(name).arg(n, 3, 10, QLatin1Char('0'));
        return lines.join(QLatin1Char('\n'));
    }
};

TEST_F(NotesReportTest, OneNoteUnderItsDescriptionAndDate)
{
    Add_Note(1, QStringLiteral("Shopping list"), QStringLiteral("202601020304"), QStringLiteral("Milk and bread"));
    Add_Note(2, QStringLiteral("Sam`s birthday"), QStringLiteral("202603041705"), QStringLiteral("Buy a cake"));
    // Only note 2 is printed: the absent "Milk" shows that note 1 is left out, and the absent
    // backtick shows that the stored one prints as an apostrophe.
    modREPORTS::PRINT_Notes_Report(2);
    ASSERT_TRUE(Printed());
    Keep(QStringLiteral("notes_report"));
    EXPECT_EQ(Pdf::Info(Printout(), QStringLiteral("Pages")), QStringLiteral("1"));
    const QString text = Pdf::Text(Printout());
    EXPECT_TRUE(text.contains(QStringLiteral("Page : 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Sam's birthday")));
    EXPECT_TRUE(text.contains(Module1::INPUT_TEXT(QStringLiteral("202603041705"), FieldType::DateTime)));
    EXPECT_TRUE(text.contains(QStringLiteral("Buy a cake")));
    EXPECT_FALSE(text.contains(QStringLiteral("Milk")));
    EXPECT_FALSE(text.contains(QLatin1Char('`')));
    const QVector<Pdf::Word> words = Pdf::Words(Printout());
    // Both labels end at one edge, the longer one starting at the page's
    // left edge.
    // The colons of the two labels (not the page number's, in the heading).
    const double heading_bottom = Pdf::Find_Word(words, QStringLiteral("Notes")).y_max;
    // In the extracted words a colon sticks to the value after it ("Description :Sam's"), so a
    // word that begins with ":" marks where a label ends.
    QVector<Pdf::Word> colons;
    for (const Pdf::Word& word : words)
        if (word.text.startsWith(QLatin1String(":")) && word.y_min > heading_bottom)
            colons.append(word);
    ASSERT_EQ(colons.size(), 2);
    EXPECT_NEAR(colons[0].x_min, colons[1].x_min, 0.5);
    EXPECT_NEAR(Pdf::Find_Word(words, QStringLiteral("Date")).x_min, 18, 0.5);
    // The values begin where the labels end.
    EXPECT_TRUE(text.contains(QStringLiteral("Description :Sam's birthday")));
    EXPECT_LT(Pdf::Find_Word(words, QStringLiteral("Description")).y_min, Pdf::Find_Word(words, QStringLiteral("Updated")).y_min);
    EXPECT_LT(Pdf::Find_Word(words, QStringLiteral("Updated")).y_max, Pdf::Find_Word(words, QStringLiteral("Buy")).y_min);
}

// Every note, the most recently changed first and the undated last, each
// on a sheet of its own under its own heading; a long note runs on over
// sheets without heading, and the next note starts a new sheet.
TEST_F(NotesReportTest, EveryNoteNewestFirstEachOnItsOwnSheets)
{
    Add_Note(1, QStringLiteral("Older"), QStringLiteral("202601020304"), QStringLiteral("older text"));
    Add_Note(2, QStringLiteral("Undated"), QString(), QStringLiteral("undated text"));
    Add_Note(3, QStringLiteral("Newest"), QStringLiteral("202603041705"), Lines(QStringLiteral("Newest"), 160));
    // Id 0 prints every note: note 3 has the latest date and note 2 has none.
    modREPORTS::PRINT_Notes_Report(0);
    ASSERT_TRUE(Printed());
    Keep(QStringLiteral("notes_report_all"));
    const QStringList pages = Pdf::Page_Texts(Printout());
    // The sheets are at least two for the 160-line note, plus one for the older note and one for
    // the undated note.
    ASSERT_GE(pages.size(), 4);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Page : 1")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Newest line 001")));
    // Only the long note's run-on sheets lie between the first sheet and the last two, so the
    // heading's page number counts headed sheets only.
    for (int sheet = 1; sheet < pages.size() - 2; ++sheet) {
        EXPECT_FALSE(pages[sheet].contains(QStringLiteral("Page :"))) << sheet;
        EXPECT_TRUE(pages[sheet].contains(QStringLiteral("Newest line"))) << sheet;
    }
    EXPECT_TRUE(pages[pages.size() - 3].contains(QStringLiteral("Newest line 160")));
    EXPECT_TRUE(pages[pages.size() - 2].contains(QStringLiteral("Page : 2")));
    EXPECT_TRUE(pages[pages.size() - 2].contains(QStringLiteral("older text")));
    EXPECT_TRUE(pages.last().contains(QStringLiteral("Page : 3")));
    EXPECT_TRUE(pages.last().contains(QStringLiteral("undated text")));
    // The sheets are joined, and each line is found exactly once, so no line is repeated or
    // dropped at a sheet break.
    const QString all = pages.join(QString());
    for (int n = 1; n <= 160; ++n)
        EXPECT_EQ(all.count(QStringLiteral("Newest line %1").arg(n, 3, 10, QLatin1Char('0'))), 1) << n;
}

// No note, or no note of the id, prints nothing and says so; a cancelled
// dialog prints nothing and says nothing.
TEST_F(NotesReportTest, NoNoteOrACancelledDialogPrintsNothing)
{
    modREPORTS::PRINT_Notes_Report(0);
    EXPECT_FALSE(Printed());
    Add_Note(1, QStringLiteral("Older"), QStringLiteral("202601020304"), QStringLiteral("older text"));
    modREPORTS::PRINT_Notes_Report(7);
    EXPECT_FALSE(Printed());
    // A cancelled dialog still counts as a job, making three in all, but it records no message.
    printer.Cancel(true);
    modREPORTS::PRINT_Notes_Report(1);
    EXPECT_FALSE(Printed());
    EXPECT_EQ(printer.Jobs(), 3);
    EXPECT_EQ(messages.Texts(), QStringList({QStringLiteral("Nothing to print^'Notes' has no records."),
                                             QStringLiteral("Nothing to print^The note to print was not found.")}));
}
