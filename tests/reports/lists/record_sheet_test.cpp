/*
 * Prints one contact's record sheet through PRINT_Generic_Report_Single and checks the PDF's text
 * and word positions. Add_Contact stores the one contact and returns its id. Tests then check the
 * display form of the values, the alignment of the labels, notes that run onto later pages, and
 * the paths that print nothing.
 */
#include "reports/lists/list_reports.h"

#include "list_report_fixture.h"

namespace {

QString Note_Lines(int count)
{
    QStringList lines;
    for (int n = 1; n <= count; ++n)
        lines << QStringLiteral("Note line %1 of the long note").arg(n, 3, 10, QLatin1Char('0'));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class RecordSheetTest : public ListReportTest
{
protected:
    // The id is fixed at 12, so one call per test. The notes text is stored as Base64 RTF through
    // Stored_Note.
    int Add_Contact(const QString& notes)
    {
        Insert(QStringLiteral("CONTACTS"),
               {QStringLiteral("ID"), QStringLiteral("NAME"), QStringLiteral("COMPANY"), QStringLiteral("ZIP"),
                QStringLiteral("PHONE"), QStringLiteral("NOTES")},
               {QStringLiteral("12"), QStringLiteral("Sean O`Brien"), QStringLiteral("Smith`s Tools"),
                QStringLiteral("627019999"), QStringLiteral("(217) 555-0100"), Stored_Note(notes)});
        return 12;
    }
};

// Every report column on a line of its own, its label in bold ending 5
// points left of the value column, the value in display form; "Notes:"
// lines up with the other labels.
TEST_F(RecordSheetTest, LabelsLineUpBesideDisplayValues)
{
    modREPORTS::PRINT_Generic_Report_Single(Add_Contact(QStringLiteral("Call after six.")));
    ASSERT_TRUE(Printed());
    Keep(QStringLiteral("record_sheet"));
    EXPECT_EQ(Pdf::Info(Printout(), QStringLiteral("Pages")), QStringLiteral("1"));
    const QString text = Pdf::Text(Printout());
    // The values are checked in display form: the stored "627019999" prints as "62701-9999", and
    // backticks print as apostrophes.
    for (const QString& part : {QStringLiteral("Personal Contacts"), QStringLiteral("Page : 1"),
                                QStringLiteral("Sean O'Brien"), QStringLiteral("Smith's Tools"),
                                QStringLiteral("62701-9999"), QStringLiteral("(217) 555-0100"),
                                QStringLiteral("Call after six.")})
        EXPECT_TRUE(text.contains(part)) << part.toStdString();
    EXPECT_FALSE(text.contains(QLatin1Char('`')));

    const QVector<Pdf::Word> words = Pdf::Words(Printout());
    const double value_x = Pdf::Find_Word(words, QStringLiteral("Sean")).x_min;
    double y = 0;
    // Address and Website have no value, but their labels still print. Each label ends about 5
    // points left of "Sean", and each one sits lower than the label before it.
    for (const QString& label : {QStringLiteral("Name:"), QStringLiteral("Company:"), QStringLiteral("Address:"),
                                 QStringLiteral("Zipcode:"), QStringLiteral("Website:"), QStringLiteral("Notes:")}) {
        const Pdf::Word word = Pdf::Find_Word(words, label);
        EXPECT_NEAR(value_x - word.x_max, 5, 1) << label.toStdString();
        EXPECT_GT(word.y_min, y) << label.toStdString();
        y = word.y_min;
    }
    // The notes' block begins in the value column at the label's baseline.
    const Pdf::Word notes = Pdf::Find_Word(words, QStringLiteral("Call"));
    const Pdf::Word label = Pdf::Find_Word(words, QStringLiteral("Notes:"));
    EXPECT_NEAR(notes.x_min, value_x, 1);
    // The first notes word has its top in the lower half of the label's box, which is where the
    // label's baseline lies.
    EXPECT_GT(notes.y_min, label.y_min + (label.y_max - label.y_min) / 2);
    EXPECT_LT(notes.y_min, label.y_max);
}

// Notes longer than the room under the rows go on on the next pages.
TEST_F(RecordSheetTest, LongNotesContinueOnTheNextPage)
{
    modREPORTS::PRINT_Generic_Report_Single(Add_Contact(Note_Lines(150)));
    ASSERT_TRUE(Printed());
    Keep(QStringLiteral("record_sheet_long_notes"));
    const QStringList pages = Pdf::Page_Texts(Printout());
    ASSERT_GE(pages.size(), 2);
    const QString all = pages.join(QString());
    int at = 0;
    // Each line is found once, further into the joined text than the line before, so the order
    // survives the page breaks.
    for (int n = 1; n <= 150; ++n) {
        const QString line = QStringLiteral("Note line %1 of").arg(n, 3, 10, QLatin1Char('0'));
        EXPECT_EQ(all.count(line), 1) << line.toStdString();
        const int found = int(all.indexOf(line));
        EXPECT_GT(found, at) << line.toStdString();
        at = found;
    }
    EXPECT_TRUE(pages.last().contains(QStringLiteral("Note line 150")));
    EXPECT_FALSE(pages[1].contains(QStringLiteral("Page :")));
}

// A record that is gone prints nothing and says so; a cancelled dialog
// prints nothing and says nothing.
TEST_F(RecordSheetTest, NoRecordOrACancelledDialogPrintsNothing)
{
    Add_Contact(QStringLiteral("x"));
    // Id 99 doesn't exist, so the job records the not-found message and prints nothing.
    modREPORTS::PRINT_Generic_Report_Single(99);
    EXPECT_FALSE(Printed());
    EXPECT_EQ(printer.Jobs(), 1);
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Nothing to print^The record to print was not found.")});
    printer.Cancel(true);
    modREPORTS::PRINT_Generic_Report_Single(12);
    EXPECT_FALSE(Printed());
    // The message count stays at one, so the cancel added no message.
    EXPECT_EQ(messages.Texts().size(), 1);
}
