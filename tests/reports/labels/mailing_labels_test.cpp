#include "reports/lists/list_report_fixture.h"

#include "reports/labels/classLABEL.h"
#include "reports/labels/mailing_labels.h"

#include <QPageSize>

namespace {

class MailingLabelsTest : public ListReportTest
{
protected:
    void SetUp() override
    {
        ListReportTest::SetUp();
        Module1::Set_Current_List(QStringLiteral("FRIENDS"));
        Run(QStringLiteral("INSERT INTO ZSYS_MAILING_LIST VALUES (?1, -999)"), {Module1::Current_List()});
    }

    void TearDown() override
    {
        Module1::Set_Current_List(QString());
        modOPTIONS::optionAVERY = QStringLiteral("5160");
        ListReportTest::TearDown();
    }

    // A contact of the list with the values of those columns.
    void Member(int id, const QStringList& columns, const QStringList& values, const QString& list = QString())
    {
        Insert(QStringLiteral("CONTACTS"), QStringList{QStringLiteral("ID")} + columns,
               QStringList{QString::number(id)} + values);
        Run(QStringLiteral("INSERT INTO ZSYS_MAILING_LIST VALUES (?1, ?2)"),
            {list.isNull() ? Module1::Current_List() : list, QString::number(id)});
    }

    // Contacts 1..count whose only text is the company "Co<nn>"; they sort
    // by it, so the label of contact n is the nth.
    void Companies(int first, int last)
    {
        for (int n = first; n <= last; ++n)
            Member(n, {QStringLiteral("COMPANY")}, {QStringLiteral("Co%1").arg(n, 2, 10, QLatin1Char('0'))});
    }
};

struct Sheet
{
    const char* stock;
    QPageSize::PageSizeId printer_paper;   // the paper the printer is set up with
    double top, left, width, pitch_across, height, pitch_down;
    int across, down;
};

// The printer leaves a quarter inch unprintable on every side: the first
// column of every stock begins in it, so each label's text is centred in
// the label's width less that part, measured from the label's left edge.
constexpr double kUnprintable = 0.25;

// Where the centre of label n (from 0) of a sheet falls, in points from the
// paper's top-left corner.
QPointF Label_Centre(const Sheet& sheet, int n)
{
    const double box_width = sheet.width - std::max(0.0, kUnprintable - sheet.left);
    const double box_height = sheet.height - std::max(0.0, kUnprintable - sheet.top);
    return {72 * (sheet.left + (n % sheet.across) * sheet.pitch_across + box_width / 2),
            72 * (sheet.top + (n / sheet.across) * sheet.pitch_down + box_height / 2)};
}

QString Company(int n)
{
    return QStringLiteral("Co%1").arg(n, 2, 10, QLatin1Char('0'));
}

void Expect_Label(const QVector<Pdf::Word>& words, const Sheet& sheet, int n, int page, int label)
{
    const Pdf::Word word = Pdf::Find_Word(words, Company(n), page);
    const QPointF centre = Label_Centre(sheet, label);
    EXPECT_NEAR((word.x_min + word.x_max) / 2, centre.x(), 2.0) << Company(n).toStdString();
    EXPECT_NEAR((word.y_min + word.y_max) / 2, centre.y(), 3.0) << Company(n).toStdString();
}

// Every stock with a printer set up for letter or A4 paper: the job asks
// for the stock's sheet, US letter, and a full sheet is one page with every
// label where the sheet has it; one contact more starts a second page at
// the first label.
TEST_F(MailingLabelsTest, LabelsFillEachStockByItsPitchAndCounts)
{
    const Sheet sheets[] = {
        {"5160", QPageSize::Letter, 0.5, 0.19, 2.63, 2.75, 1, 1, 3, 10},
        {"5160", QPageSize::A4, 0.5, 0.19, 2.63, 2.75, 1, 1, 3, 10},
        {"5161", QPageSize::Letter, 0.5, 0.17, 4, 4.19, 1, 1, 2, 10},
        {"5161", QPageSize::A4, 0.5, 0.17, 4, 4.19, 1, 1, 2, 10},
        {"5162", QPageSize::Letter, 0.83, 0.16, 4, 4.19, 1.33, 1.33, 2, 7},
        {"5162", QPageSize::A4, 0.83, 0.16, 4, 4.19, 1.33, 1.33, 2, 7},
        {"18162", QPageSize::Letter, 0.83, 0.16, 4, 4.19, 1.33, 1.33, 2, 7},
        {"8161", QPageSize::A4, 0.5, 0.17, 4, 4.19, 1, 1, 2, 10},
        {"4711", QPageSize::Letter, 0.5, 0.19, 2.63, 2.75, 1, 1, 3, 10},
    };
    printer.Set_Dpi(300);
    for (const Sheet& sheet : sheets) {
        SCOPED_TRACE(std::string(sheet.stock) + (sheet.printer_paper == QPageSize::A4 ? " on A4" : " on letter"));
        Run(QStringLiteral("DELETE FROM CONTACTS"));
        Run(QStringLiteral("DELETE FROM ZSYS_MAILING_LIST WHERE pc_id>0"));
        modOPTIONS::optionAVERY = QString::fromLatin1(sheet.stock);
        printer.Set_Paper(QPageSize(sheet.printer_paper));
        const int full = sheet.across * sheet.down;
        Companies(1, full);

        modMailing_Labels::PRINT_Mailing_List();
        ASSERT_TRUE(Printed());
        EXPECT_EQ(Pdf::Pages(Printout()), 1);
        EXPECT_EQ(printer.Requests().back().paper, QPageSize(QPageSize::Letter));
        EXPECT_EQ(QPageSize(QPageSize::Letter).sizePoints(), Pdf::Page_Size(Printout()).toSize());
        QVector<Pdf::Word> words = Pdf::Words(Printout());
        for (int n = 1; n <= full; ++n)
            Expect_Label(words, sheet, n, 1, n - 1);

        Companies(full + 1, full + 1);
        modMailing_Labels::PRINT_Mailing_List();
        ASSERT_TRUE(Printed());
        EXPECT_EQ(Pdf::Pages(Printout()), 2);
        words = Pdf::Words(Printout());
        Expect_Label(words, sheet, full, 1, full - 1);
        Expect_Label(words, sheet, full + 1, 2, 0);
    }
    printer.Keep(QStringLiteral("labels-4711-letter-second-sheet"));
}

// Only the open list's members print, its name bound whatever it holds; a
// contact without any text takes no label, so the next one takes its place;
// a line wider than its label is shortened within the label.
TEST_F(MailingLabelsTest, PrintsTheOpenListsContactsOnly)
{
    Run(QStringLiteral("DELETE FROM ZSYS_MAILING_LIST"));
    Module1::Set_Current_List(QStringLiteral("BOB'S \"FRIENDS\""));
    Member(1, {QStringLiteral("NAME"), QStringLiteral("COMPANY")}, {QString(), QString()});
    Member(2, {QStringLiteral("NAME"), QStringLiteral("COMPANY"), QStringLiteral("ADDRESS"), QStringLiteral("CITY"),
               QStringLiteral("STATE"), QStringLiteral("ZIP")},
           {QStringLiteral("Lee, Ann"), QStringLiteral("Zeta"), QStringLiteral("1 Main St"), QStringLiteral("Springfield"),
            QStringLiteral("IL"), QStringLiteral("627041234")});
    Member(3, {QStringLiteral("COMPANY")}, {QStringLiteral("Elsewhere")}, QStringLiteral("OTHERS"));
    Member(4, {QStringLiteral("COMPANY")},
           {QStringLiteral("Zz Consolidated Amalgamated Widget Manufacturers Holdings International")});

    modMailing_Labels::PRINT_Mailing_List();
    ASSERT_TRUE(Printed());
    EXPECT_TRUE(messages.Texts().isEmpty());
    const QString text = Pdf::Text(Printout());
    EXPECT_FALSE(text.contains(QLatin1String("Elsewhere")));
    const QVector<Pdf::Word> words = Pdf::Words(Printout());
    const Sheet sheet{"5160", QPageSize::Letter, 0.5, 0.19, 2.63, 2.75, 1, 1, 3, 10};
    const Pdf::Word first = Pdf::Find_Word(words, QStringLiteral("Ann"), 1);
    const Pdf::Word last = Pdf::Find_Word(words, QStringLiteral("62704-1234"), 1);
    EXPECT_LT(first.x_min, 72 * 2.82);
    EXPECT_NEAR((first.y_min + last.y_max) / 2, Label_Centre(sheet, 0).y(), 3.0);
    // The four lines one under the other, in their order.
    double above = 0;
    for (const char* line : {"Ann Lee", "Zeta", "1 Main St", "Springfield, IL 62704-1234"}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(line))) << line;
        const Pdf::Word word = Pdf::Find_Word(words, QString::fromLatin1(line).section(QLatin1Char(' '), -1), 1);
        EXPECT_GT(word.y_min, above) << line;
        above = word.y_max - 1;
    }
    const double second_label_right = 72 * (0.19 + 2.75 + 2.57);
    for (const Pdf::Word& word : words)
        EXPECT_LT(word.x_max, second_label_right) << word.text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("Zz Consolidated")));
    Keep(QStringLiteral("labels-of-a-list"));
}

// A list without a contact to label, or no list open in the contacts, prints
// nothing and says why.
TEST_F(MailingLabelsTest, NoLabelToPrintIsTold)
{
    const struct
    {
        const char* name;
        const char* table;   // the category the labels are printed in
        bool with_blank_member;
        const char* why;
    } cases[] = {
        {"empty list", "CONTACTS", false, "mailing list 'FRIENDS'"},
        {"member without text", "CONTACTS", true, "mailing list 'FRIENDS'"},
        {"list of another category", "RECIPES", true, "No mailing list is open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Run(QStringLiteral("DELETE FROM CONTACTS"));
        Run(QStringLiteral("DELETE FROM ZSYS_MAILING_LIST WHERE pc_id>0"));
        messages.Clear();
        if (c.with_blank_member)
            Member(1, {QStringLiteral("NAME")}, {QString()});
        Module1::Set_Current_Table({QString::fromLatin1(c.table), QString::fromLatin1(c.table)});
        modMailing_Labels::PRINT_Mailing_List();
        Module1::Set_Current_Table({QStringLiteral("CONTACTS"), QStringLiteral("Personal Contacts")});
        EXPECT_FALSE(Printed());
        ASSERT_EQ(messages.Texts().size(), 1);
        EXPECT_TRUE(messages.Texts().first().startsWith(QLatin1String("Nothing to print^")))
            << messages.Texts().first().toStdString();
        EXPECT_TRUE(messages.Saw(QString::fromLatin1(c.why))) << messages.Texts().first().toStdString();
    }
    EXPECT_EQ(printer.Jobs(), 3);
}

TEST_F(MailingLabelsTest, CancelledDialogPrintsNothing)
{
    Companies(1, 3);
    printer.Cancel();
    modMailing_Labels::PRINT_Mailing_List();
    EXPECT_EQ(printer.Jobs(), 1);
    EXPECT_FALSE(Printed());
}

TEST(MailingLabels, LabelLinesFromStoredValues)
{
    struct Case
    {
        const char* name;
        const char* city;
        const char* state;
        const char* zip;
        const char* lines[4];
    };
    const Case cases[] = {
        {"Lee, Ann", "Springfield", "IL", "62704", {"Ann Lee", "Acme", "1 Main St", "Springfield, IL 62704"}},
        {"O`Hara, Kim", "Springfield", "", "", {"Kim O'Hara", "Acme", "1 Main St", "Springfield,"}},
        {"Ann Lee", "Springfield", "", "62704", {"Ann Lee", "Acme", "1 Main St", "Springfield,  62704"}},
        {"Ann Lee", "", "IL", "627041234", {"Ann Lee", "Acme", "1 Main St", "IL 62704-1234"}},
        {"Ann Lee", "", "", "", {"Ann Lee", "Acme", "1 Main St", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(modMailing_Labels::Label_Lines(QString::fromUtf8(c.name), QStringLiteral("Acme"), QStringLiteral("1 Main St"),
                                                 QString::fromUtf8(c.city), QString::fromUtf8(c.state),
                                                 QString::fromUtf8(c.zip)),
                  QStringList({QString::fromUtf8(c.lines[0]), QString::fromUtf8(c.lines[1]),
                               QString::fromUtf8(c.lines[2]), QString::fromUtf8(c.lines[3])}))
            << c.name << " / " << c.city << " / " << c.state << " / " << c.zip;
}

TEST(MailingLabels, StockNumbersNameTheirSheets)
{
    const std::pair<const char*, const char*> cases[] = {
        {"5160", "5160"}, {"8160", "5160"}, {"18160", "5160"}, {"5161", "5161"}, {"8161", "5161"},
        {"18161", "5161"}, {"5162", "5162"}, {"8162", "5162"}, {"18162", "5162"}, {"", "5160"}, {"5163", "5160"},
    };
    for (const auto& [number, sheet] : cases)
        EXPECT_EQ(classLABEL(QString::fromLatin1(number)).Name, QString::fromLatin1(sheet)) << number;
}

} // namespace
