#include "reports/medical/wallet_card.h"

#include "medical_fixture.h"

#include "reports/medical/medical_form.h"

#include <QFontInfo>
#include <map>

using namespace Qt::StringLiterals;

using WalletCardTest = MedicalTest;

namespace {

// Points from the page's edge to the printable area (the printer's margin).
constexpr double kOrigin = 18;
// A card panel's height in points at 200 dpi: whole(2.125 in) pixels.
constexpr double kPanel = int(200 * 2.125) * 72.0 / 200;
// The panel's right edge in points at 200 dpi, and the right stop's.
constexpr double kPanelRight = kOrigin + int(200 * 3.375) * 72.0 / 200;
constexpr double kRightStop = kOrigin + int(200 / 72.0 * 182) * 72.0 / 200;

// The face a font prints in.
QString Face(const QFont& font)
{
    return QFontInfo(font).family();
}

} // namespace

// At most twelve conditions and allergies together, six of each when both
// have more.
TEST_F(WalletCardTest, CapsKeepTwelveEntries)
{
    const struct
    {
        int conditions, allergies, listed_conditions, listed_allergies;
    } cases[] = {
        {10, 10, 6, 6}, {3, 15, 3, 9}, {6, 9, 6, 6}, {12, 0, 12, 0}, {5, 7, 5, 7}, {15, 3, 9, 3}, {0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const modREPORTS::Card_Listed listed = modREPORTS::Card_Caps(c.conditions, c.allergies);
        EXPECT_EQ(listed.conditions, c.listed_conditions) << c.conditions << "/" << c.allergies;
        EXPECT_EQ(listed.allergies, c.listed_allergies) << c.conditions << "/" << c.allergies;
    }
}

// The front: the band, the person's lines, two contacts of each kind (the
// lowest orders), the hospital only on its own line, the insurance; the
// back lists what there is and "None" for what there is not.
TEST_F(WalletCardTest, FrontAndBackOfAPerson)
{
    Add_Person();
    Add_Contact(u"Bob Stone"_s, false, 2, u"Son"_s, u"555 0101"_s, u""_s);
    Add_Contact(u"Cy Young"_s, false, 1, u""_s, u"555-0202"_s, u"555 0203"_s);
    Add_Contact(u"Third Person"_s, false, 3);
    Add_Contact(u"Dr Who"_s, true, 1, QString(), u"555-7777"_s, u""_s);
    Add_Contact(u"General Hospital"_s, true, 100, QString(), u"555-9999"_s, u""_s);
    Add_Condition(u"Asthma"_s, false, u"19000101"_s);
    Add_Medication(u"Aspirin"_s, QString(), u"20250301"_s, u"81 mg"_s, u"daily"_s);
    Add_Medication(u"Oldpill"_s, u"20250101"_s);
    modREPORTS::PRINT_Medical_CARD(kPerson);
    ASSERT_TRUE(Printed());
    Keep(u"wallet_card"_s);
    EXPECT_EQ(Pdf::Pages(Printout()), 1);
    const QString text = Pdf::Text(Printout());
    for (const QString& part :
         {u"In Case of Emergency"_s, u"Ann Lee"_s, u"(217) 555 0100"_s, u"02/29/1960"_s, u"IL 62701"_s,
          u"Height:5'6\" Weight:140"_s, u"02/15/2026"_s, u"Cy Young"_s, u"555-0202"_s, u"5550203"_s,
          u"Bob Stone(Son)"_s, u"5550101"_s, u"Dr. Who"_s, u"General Hospital"_s, u"Blue's Shield"_s, u"Asthma"_s,
          u"81 mg daily"_s, u"03/01/2025"_s})
        EXPECT_TRUE(text.contains(part)) << part.toStdString();
    EXPECT_EQ(Occurrences(text, u"General"_s), 1);
    EXPECT_FALSE(text.contains(u"Third"_s));
    EXPECT_FALSE(text.contains(u"Oldpill"_s));
    EXPECT_FALSE(text.contains(u"Cy Young("_s));
    EXPECT_TRUE(text.contains(QRegularExpression(u"Known Allergies\\s+None"_s)));
    EXPECT_FALSE(text.contains(u"Current Medications None"_s));

    const QVector<Pdf::Word> words = Pdf::Words(Printout());
    // Labels of the right column end 2 pt before the right stop (182 pt).
    const double right_stop = kOrigin + int(200 / 72.0 * 182) * 72.0 / 200;
    EXPECT_NEAR(Pdf::Find_Word(words, u"Telephone"_s).x_max, right_stop - 2, 1.0);
    EXPECT_NEAR(Pdf::Find_Word(words, u"Type"_s).x_max, right_stop - 2, 1.0);
    // The band's title touches the front's top edge; the back's first
    // heading lies on the second panel.
    const Pdf::Word in = Pdf::Find_Word(words, u"In"_s);
    const Pdf::Word emergency = Pdf::Find_Word(words, u"Emergency"_s);
    EXPECT_LT(in.y_min, kOrigin + 8);
    EXPECT_NEAR((in.x_min + emergency.x_max) / 2, kOrigin + int(200 * 3.375) * 72.0 / 200 / 2, 1.5);
    const double back = Pdf::Find_Word(words, u"Conditions/History"_s).y_min - kOrigin;
    EXPECT_GT(back, kPanel);
    EXPECT_LT(back, kPanel + 20);
    // The quality line names the quality and the job's resolution and size.
    EXPECT_TRUE(text.contains(u"Economy=200x200 dpi Gsize=1600x2100"_s)) << text.toStdString();
}

// The newest entries are listed when the caps cut; nothing listed shows
// "None".
TEST_F(WalletCardTest, BackListsTheNewestEntriesWithinTheCaps)
{
    Add_Person();
    for (int n = 1; n <= 3; ++n)
        Add_Condition(u"Cond%1"_s.arg(n), false, u"2020010%1"_s.arg(n));
    for (int n = 10; n <= 24; ++n)
        Add_Condition(u"Alg%1"_s.arg(n), true, u"202001%1"_s.arg(n));
    modREPORTS::PRINT_Medical_CARD(kPerson);
    ASSERT_TRUE(Printed());
    const QString text = Pdf::Text(Printout());
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(Occurrences(text, u"Cond%1"_s.arg(n)), 1) << n;
    for (int n = 10; n <= 24; ++n)
        EXPECT_EQ(Occurrences(text, u"Alg%1"_s.arg(n)), n >= 16 ? 1 : 0) << n;
    EXPECT_TRUE(text.contains(QRegularExpression(u"Current Medications\\s+None"_s)));
}

// A long list of current medications (a missing stop date counts as still
// taken) continues on a third panel and is cut when that one is full: the
// back lists eight under its conditions (sixteen lines less the headings
// and gaps) and the third panel fourteen under its heading. The panels are
// parted by cut lines of dashes, two pixels thick, and the last one closed
// by a plain edge.
TEST_F(WalletCardTest, MedicationsContinueOnAThirdPanelAndStop)
{
    Add_Person();
    for (int n = 1; n <= 3; ++n)
        Add_Condition(u"Cond%1"_s.arg(n), false);
    for (int n = 10; n <= 209; ++n)
        Add_Medication(u"Med%1"_s.arg(n), n % 2 ? QString() : u"29991231"_s, u"2024%1"_s.arg(n + 1000));
    modREPORTS::PRINT_Medical_CARD(kPerson);
    ASSERT_TRUE(Printed());
    Keep(u"wallet_card_long"_s);
    const QVector<Pdf::Word> words = Pdf::Words(Printout());
    const double continued = Pdf::Find_Word(words, u"[continued]"_s).y_min - kOrigin;
    EXPECT_GT(continued, 2 * kPanel);
    EXPECT_LT(continued, 2 * kPanel + 20);
    int listed = 0;
    double lowest = 0;
    for (const Pdf::Word& word : words)
        if (word.text.startsWith(u"Med") && word.text != u"Medical" && word.text != u"Medications") {
            ++listed;
            lowest = std::max(lowest, word.y_max - kOrigin);
        }
    EXPECT_EQ(listed, 22);
    EXPECT_LT(lowest, 3 * kPanel);
    // The newest start first.
    EXPECT_EQ(Occurrences(Pdf::Text(Printout()), u"Med209"_s), 1);

    // The horizontal lines by their height in device pixels and their
    // count: 62 dashes of 2 pt every 4 pt across the 675-pixel panel at
    // the top of the back and of the third panel, each dash two pixels
    // thick; the closing edge under the third; none above the front.
    Recording_Print_Job recording;
    modREPORTS::PRINT_Medical_CARD(kPerson);
    const int panel = int(200 * 2.125);
    std::map<double, int> dashes;
    std::map<double, double> longest;
    for (const auto& line : recording.Drawing().Of(Recorded_Drawing::Item::Line))
        if (line.line.dy() == 0) {
            ++dashes[line.line.y1()];
            longest[line.line.y1()] = std::max(longest[line.line.y1()], std::abs(line.line.dx()));
        }
    const std::map<double, int> expected{{panel, 62},     {panel + 1, 62}, {2 * panel, 62},
                                         {2 * panel + 1, 62}, {3 * panel, 1}};
    EXPECT_EQ(dashes, expected);
    for (const double y : {panel, panel + 1, 2 * panel, 2 * panel + 1})
        EXPECT_EQ(longest[y], 5) << y;
    EXPECT_EQ(longest[3 * panel], int(200 * 3.375));
}

// No person: the front's band and edges and the quality line only.
TEST_F(WalletCardTest, NoPersonPrintsTheEmptyFront)
{
    modREPORTS::PRINT_Medical_CARD(0);
    ASSERT_TRUE(Printed());
    const QString text = Pdf::Text(Printout());
    EXPECT_TRUE(text.contains(u"In Case of Emergency"_s));
    EXPECT_TRUE(text.contains(u"Economy=200x200 dpi"_s));
    EXPECT_FALSE(text.contains(u"Telephone"_s));
    EXPECT_EQ(modREPORTS::page_num, 1);
}

// Each contact block takes its heading and two lines, listed or blank:
// the blocks below start at the same height with or without contacts.
TEST_F(WalletCardTest, ContactBlocksKeepTheirHeight)
{
    Add_Person();
    double heights[2] = {};
    for (double& height : heights) {
        modREPORTS::PRINT_Medical_CARD(kPerson);
        ASSERT_TRUE(Printed());
        height = Pdf::Find_Word(Pdf::Words(Printout()), u"Providers"_s).y_min;
        Add_Contact(u"Bob Stone"_s, false, 1);
        Add_Contact(u"Cy Young"_s, false, 2);
    }
    EXPECT_NEAR(heights[0], heights[1], 0.01);
    EXPECT_TRUE(Pdf::Text(Printout()).contains(u"Cy Young(Sister)"_s));
}

// The card prints in the face of the other reports' report font, whichever
// that is.
TEST_F(WalletCardTest, CardPrintsInTheReportFontsFace)
{
    Add_Person();
    for (const QString& report_font : {u"Arial"_s, u"Liberation Serif"_s}) {
        modOPTIONS::optionFONTReport = report_font;
        Recording_Print_Job recording;
        modREPORTS::PRINT_Medical_Report(kPerson);
        modREPORTS::PRINT_Medical_CARD(kPerson);
        const Recorded_Drawing::Item* form_name = recording.Drawing(1).Find_Text(u"Ann Lee"_s);
        ASSERT_NE(form_name, nullptr) << report_font.toStdString();
        for (const char* text : {"Ann Lee", "Telephone", "In Case of Emergency"}) {
            const Recorded_Drawing::Item* card_text = recording.Drawing(2).Find_Text(QString::fromLatin1(text));
            ASSERT_NE(card_text, nullptr) << text;
            EXPECT_EQ(Face(card_text->font), Face(form_name->font)) << report_font.toStdString() << ": " << text;
        }
    }
}

// A telephone number is never shortened: one too wide for its column is
// printed whole and narrower, inside the column, in a narrow face and a
// wide one alike.
TEST_F(WalletCardTest, TelephoneNumbersPrintWholeInTheirColumns)
{
    Add_Person();
    Run(u"UPDATE MEDICATIONS SET PHONE=?1 WHERE ID=?2"_s, {u"(503) 555-0123 ext. 4567"_s, QString::number(kPerson)});
    Add_Contact(u"Bob Stone"_s, false, 1, u"Son"_s, u"(503) 555-0188"_s, u"+44 20 7946 0958"_s);
    Add_Contact(u"Dr Who"_s, true, 1, QString(), u"(971) 555-0142 x 311"_s, u"555-0199"_s);
    const struct
    {
        const char* number;   // as printed
        const char* last;     // its last word
        double right;         // the right end of its column, in points
    } numbers[] = {
        {"(503) 555-0123 ext. 4567", "4567", kPanelRight},
        {"(503)555-0188", "(503)555-0188", kRightStop},
        {"+442079460958", "+442079460958", kPanelRight},
        {"(971)555-0142x311", "(971)555-0142x311", kRightStop},
        {"555-0199", "555-0199", kPanelRight},
    };
    for (const QString& report_font : {u"Arial"_s, u"DejaVu Sans"_s}) {
        modOPTIONS::optionFONTReport = report_font;
        modREPORTS::PRINT_Medical_CARD(kPerson);
        ASSERT_TRUE(Printed());
        Keep(u"wallet_card_telephones"_s);
        const QString text = Pdf::Text(Printout());
        EXPECT_FALSE(text.contains(QChar(0x2026))) << report_font.toStdString();
        const QVector<Pdf::Word> words = Pdf::Words(Printout());
        for (const auto& number : numbers) {
            EXPECT_TRUE(text.contains(QString::fromLatin1(number.number))) << report_font.toStdString() << ": "
                                                                           << number.number;
            EXPECT_LT(Pdf::Find_Word(words, QString::fromLatin1(number.last)).x_max, number.right)
                << report_font.toStdString() << ": " << number.number;
        }
    }
}

// The hospital is no person: its name prints as typed (trimmed, backquotes
// as apostrophes), never reordered or recapitalised.
TEST_F(WalletCardTest, HospitalNamePrintsAsTyped)
{
    Add_Person();
    const struct
    {
        const char* stored;
        const char* printed;
    } cases[] = {
        {"Mercy Hospital, Downtown", "Mercy Hospital, Downtown"},
        {"st. luke`s clinic", "st. luke's clinic"},
        {"  Dr. Lee Family Practice  ", "Dr. Lee Family Practice"},
    };
    for (const auto& c : cases) {
        Run(u"DELETE FROM ZREF_INFO_CONTACTS"_s);
        Add_Contact(QString::fromLatin1(c.stored), true, 100);
        modREPORTS::PRINT_Medical_CARD(kPerson);
        ASSERT_TRUE(Printed());
        const QString text = Pdf::Text(Printout());
        EXPECT_TRUE(text.contains(QRegularExpression(u"Hospital +"_s + QRegularExpression::escape(
                                                                           QString::fromLatin1(c.printed)) + u"\\n"_s)))
            << c.stored << "\n"
            << text.toStdString();
    }
}

// Dates that are no stored dates print as stored, never as a date made of
// their parts; a nine-digit ZIP prints its first five digits, and any other
// postcode prints whole.
TEST_F(WalletCardTest, DatesAndPostcodesNotInStoredFormPrintAsStored)
{
    Add_Person(u"31.12.1960"_s);
    Run(u"UPDATE MEDICATIONS SET DT_UPDATED='15 Feb 2026'"_s);
    Add_Condition(u"Hay fever"_s, true, u"spring 2010"_s);
    Add_Condition(u"Asthma"_s, false, u"12-31-2010"_s);
    Add_Medication(u"Aspirin"_s, QString(), u"31.12.2010"_s);
    const struct
    {
        const char* stored;
        const char* printed;
    } postcodes[] = {
        {"1012 AB", "Springfield, IL 1012 AB"},     {"K1A 0B1", "Springfield, IL K1A 0B1"},
        {"627019999", "Springfield, IL 62701"},     {"62701", "Springfield, IL 62701"},
        {"12345-6789", "Springfield, IL 12345-6789"}, {"AB12 3CDE", "Springfield, IL AB12 3CDE"},
        {"SW1A 1AA", "Springfield, IL SW1A 1AA"},
    };
    for (const auto& c : postcodes) {
        SCOPED_TRACE(c.stored);
        Run(u"UPDATE MEDICATIONS SET ZIP=?1"_s, {QString::fromLatin1(c.stored)});
        modREPORTS::PRINT_Medical_CARD(kPerson);
        ASSERT_TRUE(Printed());
        const QString text = Pdf::Text(Printout());
        EXPECT_TRUE(text.contains(QRegularExpression(QRegularExpression::escape(QString::fromLatin1(c.printed))
                                                     + u"\\s"_s)))
            << text.toStdString();
        for (const QString& date : {u"31.12.1960"_s, u"15 Feb 2026"_s, u"spring 2010"_s, u"12-31-2010"_s,
                                    u"31.12.2010"_s})
            EXPECT_TRUE(text.contains(date)) << date.toStdString();
        EXPECT_FALSE(text.contains(QRegularExpression(u"\\d\\d/\\d\\d/\\d{4}"_s))) << text.toStdString();
    }
    Keep(u"wallet_card_as_stored"_s);
}
