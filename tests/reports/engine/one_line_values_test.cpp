#include "reports/medical/medical_fixture.h"

#include "reports/inventory/inventory_report.h"
#include "reports/investment/stock_reports.h"
#include "reports/labels/mailing_labels.h"
#include "reports/lists/list_reports.h"
#include "reports/medical/medical_form.h"
#include "reports/medical/wallet_card.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Two words of a stored value that a line break or a TAB separates.
struct Word_Pair
{
    QString left, right;
};

// Whether the printout shows right as the next word after left on its
// line, about one blank apart (a blank is far narrower than the text is
// high).
bool One_Blank_Apart(const QVector<Pdf::Word>& words, const Word_Pair& pair)
{
    for (const Pdf::Word& left : words) {
        if (left.text != pair.left)
            continue;
        for (const Pdf::Word& right : words) {
            const double gap = right.x_min - left.x_max;
            if (right.text == pair.right && right.page == left.page && std::abs(right.y_min - left.y_min) < 1
                && gap > 0 && gap < 0.6 * (left.y_max - left.y_min))
                return true;
        }
    }
    return false;
}

// Whether the left word stands on a line with the right word after it,
// and wherever it does, ends before it.
bool Ends_Before(const QVector<Pdf::Word>& words, const Word_Pair& pair)
{
    bool found = false;
    for (const Pdf::Word& left : words) {
        for (const Pdf::Word& right : words) {
            if (left.text == pair.left && right.text == pair.right && right.page == left.page
                && std::abs(right.y_min - left.y_min) < 1 && right.x_min > left.x_min) {
                found = true;
                if (left.x_max >= right.x_min)
                    return false;
            }
        }
    }
    return found;
}

} // namespace

// Stored values with line breaks and TABs in every printout that draws a
// value on one line: a contact's company and address, a person's address, a
// medication and a relation, an item's description, make and model, an
// account's description.
class OneLineValuesTest : public MedicalTest
{
protected:
    void TearDown() override
    {
        Module1::Set_Current_List(QString());
        MedicalTest::TearDown();
    }

    void Add_Contact_Of_List()
    {
        Insert(u"CONTACTS"_s, Texts({"ID", "NAME", "COMPANY", "ADDRESS", "CITY", "STATE", "ZIP"}),
               {u"1"_s, u"Ann Lee"_s, u"Ac\u0007me\r\nWest\vInc\u0085Ltd"_s,
                u"1\nOak\fLane\u2028Flat\u20293B\r\nRear\rDoor\nNorth"_s,
                u"Springfield"_s, u"IL"_s, u"62701"_s});
        // A list is open in the category it was opened in.
        Module1::Set_Current_Table({u"CONTACTS"_s, u"Contacts"_s});
        Module1::Set_Current_List(u"FRIENDS"_s);
        Run(u"INSERT INTO ZSYS_MAILING_LIST VALUES ('FRIENDS', -999), ('FRIENDS', 1)"_s);
    }

    void Add_Person_With_Rows()
    {
        Insert(u"MEDICATIONS"_s, Texts({"ID", "NAME", "ADDRESS", "CITY", "STATE", "ZIP", "BIRTHDAY"}),
               {QString::number(kPerson), u"Lee, Ann"_s, u"12 Elm St\r\nUnit\t\u00014A"_s, u"Springfield"_s, u"IL"_s,
                u"62701"_s, u"19600229"_s});
        Add_Medication(u"Aspirin\nLow"_s, u"29991231"_s);
        Add_Contact(u"Bob Stone"_s, false, 1, u"Elder\tSister"_s, u"555-0101"_s, u""_s);
    }

    void Add_Item()
    {
        Insert(u"INVENTORY"_s, Texts({"ID", "LOCATION", "CATEGORY", "DESCRIPTION", "MAKE", "MODEL", "SERIAL", "QTY"}),
               {u"1"_s, u"Den"_s, u"Office"_s, u"Oak\nDesk"_s, u"Bell\r\nCo"_s, u"Tower\tXL"_s, u"SN42"_s, u"1"_s});
    }

    void Add_Account()
    {
        Run(u"INSERT INTO STOCK_401K (ID,TYPE,DESCRIPTION) VALUES(3,'IRA',?1)"_s, {u"Growth\rFund"_s});
        Run(u"INSERT INTO ZREF_INFO_401K (ID,SUB_ID,DT_TRANS,SHARES,PRICE) VALUES(1,3,'20240105','10','12.5')"_s);
    }
};

// Each line or paragraph separator (LF, CR, CR LF, VT, FF, NEL, U+2028,
// U+2029) and TAB in a one-line value prints as one blank, so that the words
// on either side stay apart, and any other control character is dropped,
// never drawn as a box; and since a value of several breaks is measured as
// it is drawn, one followed by another column ends before it.
TEST_F(OneLineValuesTest, BreaksAndTabsPrintAsOneBlankWithinTheirColumn)
{
    const std::vector<Word_Pair> contact = {{u"Acme"_s, u"West"_s}, {u"West"_s, u"Inc"_s}, {u"Inc"_s, u"Ltd"_s},
                                            {u"1"_s, u"Oak"_s},      {u"Oak"_s, u"Lane"_s},   {u"Lane"_s, u"Flat"_s},
                                            {u"Flat"_s, u"3B"_s},    {u"3B"_s, u"Rear"_s},    {u"Door"_s, u"North"_s}};
    // A label shortens the long address to its width.
    const std::vector<Word_Pair> label(contact.begin(), contact.end() - 2);
    const std::vector<Word_Pair> person = {{u"St"_s, u"Unit"_s}, {u"Unit"_s, u"4A"_s}};
    const std::vector<Word_Pair> item = {{u"Oak"_s, u"Desk"_s}, {u"Bell"_s, u"Co"_s}, {u"Tower"_s, u"XL"_s}};
    const struct
    {
        const char* report;
        const char* table;
        std::function<void()> print;
        std::vector<Word_Pair> pairs;
        Word_Pair before;   // the last word of a value and the first of the column after it
    } cases[] = {
        {"mailing labels", "CONTACTS", [] { modMailing_Labels::PRINT_Mailing_List(); }, label, {}},
        {"column list", "CONTACTS", [] { modREPORTS::PRINT_Generic_Report(); }, contact, {u"North"_s, u"Springfield"_s}},
        {"single sheet", "CONTACTS", [] { modREPORTS::PRINT_Generic_Report_Single(1); }, contact, {}},
        {"medical form", "MEDICATIONS", [] { modREPORTS::PRINT_Medical_Report(kPerson); },
         {{u"St"_s, u"Unit"_s}, {u"Unit"_s, u"4A"_s}, {u"Aspirin"_s, u"Low"_s}, {u"Elder"_s, u"Sister"_s}},
         {u"Sister"_s, u"555-0101"_s}},
        {"wallet card", "MEDICATIONS", [] { modREPORTS::PRINT_Medical_CARD(kPerson); }, person, {}},
        {"home inventory", "INVENTORY", [] { modREPORTS::REPORT_HOME_INVENTORY(); }, item, {u"XL"_s, u"SN42"_s}},
        {"item sheet", "INVENTORY", [] { modREPORTS::SnapShot_ITEM_DETAIL(1); }, item, {}},
        {"stock summary", "STOCK_401K", [] { modREPORTS::PRINT_401K_Summary(); }, {{u"Growth"_s, u"Fund"_s}}, {}},
        {"stock detail", "STOCK_401K", [] { modREPORTS::PRINT_401K_Detail(3); }, {{u"Growth"_s, u"Fund"_s}}, {}},
    };
    Add_Contact_Of_List();
    Add_Person_With_Rows();
    Add_Item();
    Add_Account();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        Module1::Set_Current_Table({QString::fromLatin1(c.table), QString::fromLatin1(c.report)});
        QFile::remove(Printout());
        c.print();
        ASSERT_TRUE(Printed());
        Keep(u"one_line_"_s + QString::fromLatin1(c.report).replace(u' ', u'_'));
        const QVector<Pdf::Word> words = Pdf::Words(Printout());
        for (const Word_Pair& pair : c.pairs)
            EXPECT_TRUE(One_Blank_Apart(words, pair)) << pair.left.toStdString() << " " << pair.right.toStdString();
        if (!c.before.left.isEmpty()) {
            EXPECT_TRUE(Ends_Before(words, c.before)) << c.before.left.toStdString();
        }
    }
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'\n').toStdString();
}
