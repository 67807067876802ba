#include "reports/medical/medical_form.h"
#include "reports/medical/wallet_card.h"

#include "medical_fixture.h"

#include <QPageSize>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The text between two markers of the printout (to the end without one).
QString Between(const QString& text, const QString& from, const QString& to = QString())
{
    const qsizetype start = text.indexOf(from);
    if (start < 0)
        return QString();
    const qsizetype end = to.isEmpty() ? -1 : text.indexOf(to, start);
    return end < 0 ? text.mid(start) : text.mid(start, end - start);
}

} // namespace

using MedicalFormTest = MedicalTest;

// The age printed for a stored birthday on the program's date.
TEST_F(MedicalFormTest, AgeComesFromTheStoredBirthdayAndTheClock)
{
    const struct
    {
        QDate today;
        const char* birthday;
        const char* age;
    } cases[] = {
        {QDate(2026, 3, 4), "19600229", "66"},
        {QDate(2026, 3, 4), "19600304", "66"},
        {QDate(2026, 3, 4), "19600305", "65"},
        {QDate(2027, 2, 28), "20000229", "26"},   // the year difference less one
        {QDate(2026, 3, 4), "20260304", "0"},
        {QDate(2026, 3, 4), "20260305", "??"},    // future
        {QDate(2026, 3, 4), "19600300", "??"},    // month only
        {QDate(2026, 3, 4), "19601301", "??"},    // invalid
        {QDate(2026, 3, 4), "1960-3-1", "??"},
        {QDate(2026, 3, 4), "", "??"},
    };
    for (const auto& c : cases) {
        clock.Set(QDateTime(c.today, QTime(9, 0)));
        EXPECT_EQ(modREPORTS::Medical_Age_Text(QString::fromLatin1(c.birthday)), QString::fromLatin1(c.age))
            << c.birthday << " on " << c.today.toString().toStdString();
    }
}

// A person without sub-records: one page with the name line, the
// demographics and five empty sections; values in their display form.
TEST_F(MedicalFormTest, PersonWithoutRowsPrintsDemographicsAndEmptySections)
{
    Add_Person();
    modREPORTS::PRINT_Medical_Report(kPerson);
    ASSERT_TRUE(Printed());
    Keep(u"medical_form_empty"_s);
    EXPECT_EQ(Pdf::Pages(Printout()), 1);
    EXPECT_EQ(printer.Requests().front().orientation, QPageLayout::Portrait);
    const QString text = Pdf::Text(Printout());
    for (const QString& part : {u"Medical Records"_s, u"Page : 1"_s, u"Ann Lee"_s, u"12 Elm St"_s,
                                u"Springfield, IL 627019999"_s, u"Blue's Shield"_s, u"02/29/1960"_s, u"Age :"_s,
                                u"Bloodtype :"_s, u"O+"_s, u"Policy :"_s, u"XG-1"_s})
        EXPECT_TRUE(text.contains(part)) << part.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(u"Age :\\s*66\\b"_s))) << text.toStdString();
    EXPECT_FALSE(text.contains(u'`'));
    QString rest = text;
    for (const QString& heading : {u"Current Medications"_s, u"Emergency Contacts"_s, u"Healthcare Providers"_s,
                                   u"Medical Conditions"_s, u"Allergies"_s}) {
        const qsizetype at = rest.indexOf(heading);
        EXPECT_GE(at, 0) << heading.toStdString();
        rest = rest.mid(at + 1);
    }
    EXPECT_FALSE(text.contains(u"NO LONGER"_s));
    EXPECT_FALSE(text.contains(u"[continued]"_s));

    // The name line's label ends where its value begins, the width of
    // "Insurance :" right of the content block.
    const QVector<Pdf::Word> words = Pdf::Words(Printout());
    const Pdf::Word insurance = Pdf::Find_Word(words, u"Insurance"_s);
    const Pdf::Word blue = Pdf::Find_Word(words, u":Blue's"_s);
    const Pdf::Word ann = Pdf::Find_Word(words, u":Ann"_s);
    EXPECT_NEAR(ann.x_min, blue.x_min, 0.5);
    EXPECT_LT(insurance.x_max, blue.x_min);
}

// Current medications (an empty or missing stop date counts as still
// taken) by description, then the stopped ones, latest stop first; dates
// that mean "none" print nothing.
TEST_F(MedicalFormTest, CurrentMedicationsThenStoppedOnes)
{
    Add_Person();
    Add_Medication(u"Zyrtec"_s, u"29991231"_s);
    Add_Medication(u"Aspirin"_s, QString());
    Add_Medication(u"Metformin"_s, u""_s, u"19000101"_s);
    Add_Medication(u"Oldpill"_s, u"20250101"_s);
    Add_Medication(u"Smith`s Syrup"_s, u"20251201"_s, u""_s);
    modREPORTS::PRINT_Medical_Report(kPerson);
    ASSERT_TRUE(Printed());
    const QString text = Pdf::Text(Printout());
    const QString current = Between(text, u"Current Medications"_s, u"MEDICATIONS NO LONGER BEING TAKEN"_s);
    const QString stopped = Between(text, u"MEDICATIONS NO LONGER BEING TAKEN"_s, u"Emergency Contacts"_s);
    ASSERT_FALSE(current.isEmpty());
    ASSERT_FALSE(stopped.isEmpty());
    EXPECT_LT(current.indexOf(u"Aspirin"_s), current.indexOf(u"Metformin"_s));
    EXPECT_LT(current.indexOf(u"Metformin"_s), current.indexOf(u"Zyrtec"_s));
    EXPECT_GE(current.indexOf(u"Aspirin"_s), 0);
    EXPECT_LT(stopped.indexOf(u"Smith's Syrup"_s), stopped.indexOf(u"Oldpill"_s));
    EXPECT_GE(stopped.indexOf(u"Smith's Syrup"_s), 0);
    EXPECT_TRUE(stopped.contains(u"12/01/2025"_s));
    EXPECT_FALSE(text.contains(u"00/0000"_s));
    EXPECT_FALSE(text.contains(u"01/01/1900"_s));
    EXPECT_FALSE(text.contains(u"12/31/2999"_s));
    EXPECT_FALSE(text.contains(u"[continued]"_s));
}

// Only stopped medications: page 1 goes from the demographics straight to
// the stopped section; "Current Medications" is not printed.
TEST_F(MedicalFormTest, OnlyStoppedMedications)
{
    Add_Person();
    Add_Medication(u"Oldpill"_s, u"20250101"_s);
    modREPORTS::PRINT_Medical_Report(kPerson);
    ASSERT_TRUE(Printed());
    const QStringList pages = Pdf::Page_Texts(Printout());
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(u"MEDICATIONS NO LONGER BEING TAKEN"_s));
    EXPECT_TRUE(pages[0].contains(u"Oldpill"_s));
    EXPECT_FALSE(pages[0].contains(u"Current Medications"_s));
}

// A contact or condition whose yes/no is empty or missing (as a file of
// elsewhere leaves it) prints as "no", where its tab lists it: among the
// emergency contacts and the medical conditions, on the form and the card.
TEST_F(MedicalFormTest, ARowWithoutYesOrNoPrintsAsNo)
{
    const struct
    {
        const char* printout;
        void (*print)(int);
        const char* conditions;
        const char* allergies;
    } printouts[] = {{"form", modREPORTS::PRINT_Medical_Report, "Medical Conditions", "Allergies"},
                     {"card", modREPORTS::PRINT_Medical_CARD, "Conditions/History", "Known Allergies"}};
    for (const char* stored : {"NULL", "''"}) {
        Run(u"DELETE FROM ZREF_INFO_CONTACTS"_s);
        Run(u"DELETE FROM ZREF_INFO_MED_CONDITIONS"_s);
        Run(u"DELETE FROM MEDICATIONS"_s);
        Add_Person();
        Add_Contact(u"Una Known"_s, false, 1);
        Add_Condition(u"Gout"_s, false);
        Run(u"UPDATE ZREF_INFO_CONTACTS SET IS_DOCTOR=%1"_s.arg(QLatin1String(stored)));
        Run(u"UPDATE ZREF_INFO_MED_CONDITIONS SET IS_ALLERGY=%1"_s.arg(QLatin1String(stored)));
        for (const auto& p : printouts) {
            SCOPED_TRACE(std::string(stored) + " on the " + p.printout);
            QFile::remove(Printout());
            p.print(kPerson);
            ASSERT_TRUE(Printed());
            const QString text = Pdf::Text(Printout());
            EXPECT_TRUE(Between(text, u"Emergency Contacts"_s, u"Healthcare Providers"_s).contains(u"Una Known"_s))
                << text.toStdString();
            EXPECT_TRUE(Between(text, QLatin1String(p.conditions), QLatin1String(p.allergies)).contains(u"Gout"_s))
                << text.toStdString();
            EXPECT_FALSE(Between(text, QLatin1String(p.allergies)).contains(u"Gout"_s)) << text.toStdString();
        }
    }
}

// Contacts: the second column is centred (the relation, or a provider's
// first phone), the other phones are right-aligned; the order is the
// user's order, then the name.
TEST_F(MedicalFormTest, ContactColumnsAlignAsTheirKind)
{
    Add_Person();
    Add_Contact(u"Bob Stone"_s, false, 2, u"Son"_s, u"555-0101"_s, u"1-800-555-0199"_s);
    Add_Contact(u"Cy Young"_s, false, 1, u"Grandfather"_s, u"1-800-555-0101"_s, u"555-0199"_s);
    Add_Contact(u"Dr Who"_s, true, 1, QString(), u"555-7777"_s, u"555-8888"_s);
    modREPORTS::PRINT_Medical_Report(kPerson);
    ASSERT_TRUE(Printed());
    Keep(u"medical_form_contacts"_s);
    const QString text = Pdf::Text(Printout());
    EXPECT_LT(text.indexOf(u"Cy Young"_s), text.indexOf(u"Bob Stone"_s));

    const QVector<Pdf::Word> words = Pdf::Words(Printout());
    const auto centre = [](const Pdf::Word& word) { return (word.x_min + word.x_max) / 2; };
    const Pdf::Word relation = Pdf::Find_Word(words, u"Relation"_s);
    EXPECT_NEAR(centre(Pdf::Find_Word(words, u"Son"_s)), centre(relation), 1.0);
    EXPECT_NEAR(centre(Pdf::Find_Word(words, u"Grandfather"_s)), centre(relation), 1.0);
    EXPECT_NEAR(Pdf::Find_Word(words, u"555-0101"_s).x_max, Pdf::Find_Word(words, u"1-800-555-0101"_s).x_max, 0.5);
    EXPECT_NEAR(Pdf::Find_Word(words, u"555-0199"_s).x_max, Pdf::Find_Word(words, u"1-800-555-0199"_s).x_max, 0.5);
    // The provider's first phone is centred under its label.
    const Pdf::Word providers = Pdf::Find_Word(words, u"Providers"_s);
    Pdf::Word number, phone;
    for (const Pdf::Word& word : words)
        if (word.text == u"#1" && word.y_min > providers.y_min && number.text.isEmpty())
            number = word;
    for (const Pdf::Word& word : words)
        if (word.text == u"Phone" && std::abs(word.y_min - number.y_min) < 0.5 && word.x_max < number.x_min
            && number.x_min - word.x_max < 10)
            phone = word;
    ASSERT_FALSE(phone.text.isEmpty());
    EXPECT_NEAR(centre(Pdf::Find_Word(words, u"555-7777"_s)), (phone.x_min + number.x_max) / 2, 1.0);
}

// A person with 200 medications, 50 contacts, 100 allergies and a 1 MB
// description: every row is printed on some page; later pages repeat the
// name line (not the demographics) and the section's bands, continued.
TEST_F(MedicalFormTest, EveryRowOfALongFormIsPrinted)
{
    Add_Person();
    for (int n = 1; n <= 200; ++n)
        Add_Medication(u"Med%1"_s.arg(n, 3, 10, QLatin1Char('0')),
                       n <= 120 ? u"29991231"_s : QDate(2025, 1, 1).addDays(n).toString(u"yyyyMMdd"_s));
    for (int n = 1; n <= 50; ++n)
        Add_Contact(u"Person%1"_s.arg(n, 2, 10, QLatin1Char('0')), n > 25, n);
    for (int n = 1; n <= 100; ++n)
        Add_Condition(u"Allergy%1"_s.arg(n, 3, 10, QLatin1Char('0')), true);
    Add_Condition(u"Huge "_s + QString(1024 * 1024, u'x'), false);
    modREPORTS::PRINT_Medical_Report(kPerson);
    ASSERT_TRUE(Printed());
    Keep(u"medical_form_long"_s);
    const QStringList pages = Pdf::Page_Texts(Printout());
    ASSERT_GT(pages.size(), 4);
    const QString text = pages.join(u'\f');
    for (int n = 1; n <= 200; ++n)
        EXPECT_EQ(Occurrences(text, u"Med%1"_s.arg(n, 3, 10, QLatin1Char('0'))), 1) << n;
    for (int n = 1; n <= 50; ++n)
        EXPECT_EQ(Occurrences(text, u"Person%1"_s.arg(n, 2, 10, QLatin1Char('0'))), 1) << n;
    for (int n = 1; n <= 100; ++n)
        EXPECT_EQ(Occurrences(text, u"Allergy%1"_s.arg(n, 3, 10, QLatin1Char('0'))), 1) << n;
    EXPECT_TRUE(text.contains(u"Huge xxx"_s));
    EXPECT_TRUE(pages[1].contains(u"Current Medications [continued]"_s)) << pages[1].toStdString();
    EXPECT_TRUE(text.contains(u"Allergies [continued]"_s));
    for (int page = 1; page < pages.size(); ++page) {
        EXPECT_TRUE(pages[page].contains(u"Name :"_s)) << page;
        EXPECT_TRUE(pages[page].contains(u"Page : %1"_s.arg(page + 1))) << page;
        EXPECT_FALSE(pages[page].contains(u"Born :"_s)) << page;
    }
    // The stopped section's own first heading is not a continuation.
    EXPECT_EQ(Occurrences(text, u"MEDICATIONS NO LONGER BEING TAKEN"_s), 1);
    EXPECT_GE(text.count(u"MEDICATIONS NO LONGER BEING TAKEN [continued]"_s), 1);
}

// A page narrower than the fixed columns: they shrink with it and no
// width is negative; the form still prints.
TEST_F(MedicalFormTest, NarrowPageKeepsWidthsPositive)
{
    printer.Set_Paper(QPageSize(QSizeF(2.5, 8), QPageSize::Inch), QMarginsF(9, 9, 9, 9));
    Add_Person();
    Add_Medication(u"Aspirin"_s, u"29991231"_s);
    Add_Contact(u"Bob Stone"_s, false, 1);
    Add_Condition(u"Asthma"_s, false);
    modREPORTS::PRINT_Medical_Report(kPerson);
    ASSERT_TRUE(Printed());
    EXPECT_GE(modREPORTS::left_margin, 0);
    for (int w : modREPORTS::wide)
        EXPECT_GE(w, 0);
    EXPECT_TRUE(Pdf::Text(Printout()).contains(u"Asthma"_s));
}

// No person (no record selected) or a cancelled dialog prints nothing; the
// job without a person says so.
TEST_F(MedicalFormTest, NoPersonOrCancelPrintsNothing)
{
    modREPORTS::PRINT_Medical_Report(0);
    EXPECT_EQ(printer.Jobs(), 1);
    EXPECT_FALSE(Printed());
    Add_Person();
    printer.Cancel();
    modREPORTS::PRINT_Medical_Report(kPerson);
    EXPECT_EQ(printer.Jobs(), 2);
    EXPECT_FALSE(Printed());
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Nothing to print^No record was found for this report.")});
}

// Whatever the number of current medications, a section never begins so
// near the page bottom that its first row falls on the next page, and its
// first heading is not marked as continued.
TEST_F(MedicalFormTest, SectionsNeverBeginAtThePageBottom)
{
    Add_Person();
    Add_Medication(u"Oldpill"_s, u"20250101"_s);
    Add_Contact(u"Bob Stone"_s, false, 1);
    // The contacts, then the stopped medications, come to the page bottom.
    for (int n = 1; n <= 60; ++n) {
        Add_Medication(u"Med%1"_s.arg(n, 3, 10, QLatin1Char('0')), u"29991231"_s);
        if (n < 25)
            continue;
        modREPORTS::PRINT_Medical_Report(kPerson);
        ASSERT_TRUE(Printed()) << n;
        const QVector<Pdf::Word> words = Pdf::Words(Printout());
        EXPECT_EQ(Pdf::Find_Word(words, u"LONGER"_s).page, Pdf::Find_Word(words, u"Oldpill"_s).page) << n;
        EXPECT_EQ(Pdf::Find_Word(words, u"Contacts"_s).page, Pdf::Find_Word(words, u"Stone"_s).page) << n;
        const QString text = Pdf::Text(Printout());
        EXPECT_FALSE(text.contains(u"TAKEN [continued]"_s)) << n;
        EXPECT_FALSE(text.contains(u"Contacts [continued]"_s)) << n;
    }
}

// The right column's values end 10 pixels before the printable right edge
// when the widest is "88/88/8888" wide; a wider value moves the column left.
TEST_F(MedicalFormTest, RightColumnFollowsItsWidestValue)
{
    Add_Person();
    const double right_edge = 18 + (1600 - 10) * 72.0 / 200;   // letter at 200 dpi, 18 pt margins
    double short_label = 0;
    for (const QString& weight : {u"140"_s, u"140-pounds-in-the-morning"_s}) {
        modDATABASE::DB->SQLExecute(u"UPDATE MEDICATIONS SET WEIGHT=?1"_s, QStringList{weight});
        modREPORTS::PRINT_Medical_Report(kPerson);
        ASSERT_TRUE(Printed());
        const QVector<Pdf::Word> words = Pdf::Words(Printout());
        const Pdf::Word age = Pdf::Find_Word(words, u"Age"_s);
        if (weight.size() < 5) {
            EXPECT_NEAR(Pdf::Find_Word(words, u":02/29/1960"_s).x_max, right_edge, 1.0);
            short_label = age.x_min;
        } else {
            EXPECT_NEAR(Pdf::Find_Word(words, u":"_s + weight).x_max, right_edge, 1.0);
            EXPECT_LT(age.x_min, short_label - 50);
        }
    }
}

// A form of every kind of row that runs onto a second page: page 2 repeats
// the page heading and the name line, not the demographics.
TEST_F(MedicalFormTest, FormOfTwoPages)
{
    Add_Person();
    for (int n = 1; n <= 30; ++n)
        Add_Medication(u"Current medicine %1"_s.arg(n), u"29991231"_s, u"2024%1"_s.arg(1100 + n), u"%1 mg"_s.arg(n * 5),
                       n % 3 ? u"daily"_s : u"twice a day"_s);
    for (int n = 1; n <= 4; ++n)
        Add_Medication(u"Stopped medicine %1"_s.arg(n), u"2025%1"_s.arg(1000 + n), u"19000101"_s);
    Add_Contact(u"Bob Stone"_s, false, 1, u"Son"_s);
    Add_Contact(u"Cy Young"_s, false, 2, u"Neighbour"_s);
    Add_Contact(u"Dr Ray Holt"_s, true, 1, QString(), u"555-7777"_s, QString());
    Add_Condition(u"Asthma"_s, false, u"20190401"_s);
    Add_Condition(u"Broken wrist"_s, false, u"19000101"_s);
    Add_Condition(u"Penicillin"_s, true);
    Add_Condition(u"Peanuts"_s, true);
    modREPORTS::PRINT_Medical_Report(kPerson);
    ASSERT_TRUE(Printed());
    Keep(u"medical_form_two_pages"_s);
    const QStringList pages = Pdf::Page_Texts(Printout());
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[1].contains(u"Name :Ann Lee"_s));
    EXPECT_TRUE(pages[1].contains(u"Page : 2"_s));
    EXPECT_FALSE(pages[1].contains(u"Born :"_s));
    const QString text = pages.join(u'\f');
    for (const QString& row : {u"Current medicine 30"_s, u"Stopped medicine 4"_s, u"Dr. Ray Holt"_s,
                               u"Broken wrist"_s, u"Peanuts"_s})
        EXPECT_EQ(text.count(row), 1) << row.toStdString();
}

// A telephone number is never shortened: wider than its column, it prints
// whole, narrowed to the column within the cell's padding, in the
// demographics and in both contact sections, and no two words of a row
// overlap.
TEST_F(MedicalFormTest, LongTelephoneNumbersPrintWholeWithinTheirColumns)
{
    const QString first = u"(217) 555-0188 ext. 33071"_s;
    const QString second = u"(217) 555-0199 ext. 44012"_s;
    // A long policy takes the demographics' right column to the middle of
    // the page, leaving the person's two numbers too little room.
    const QString both = first + u" or "_s + second;
    Insert(u"MEDICATIONS"_s, Texts({"ID", "NAME", "PHONE", "POLICY"}),
           {QString::number(kPerson), u"Lee, Ann"_s, both, u"Group 0042-7781-A, renewed each March by the employer"_s});
    Add_Contact(u"Bob Stone"_s, false, 1, u"Son"_s, first, second);
    Add_Contact(u"Dr Who"_s, true, 1, QString(), first, second);
    modREPORTS::PRINT_Medical_Report(kPerson);
    ASSERT_TRUE(Printed());
    Keep(u"medical_form_long_phones"_s);
    const QString text = Pdf::Text(Printout());
    EXPECT_EQ(text.count(both), 1) << text.toStdString();
    EXPECT_EQ(text.count(first), 3) << text.toStdString();
    EXPECT_EQ(text.count(second), 3) << text.toStdString();
    EXPECT_FALSE(text.contains(u"…"_s));

    const QVector<Pdf::Word> words = Pdf::Words(Printout());
    const double page_right = Pdf::Page_Size(Printout()).width() - 18 + 0.5;
    int rows_of_two_numbers = 0;
    for (const Pdf::Word& word : words) {
        EXPECT_LE(word.x_max, page_right) << word.text.toStdString();
        for (const Pdf::Word& other : words) {
            if (&other != &word && std::abs(other.y_min - word.y_min) < 1 && other.x_min >= word.x_min) {
                EXPECT_LE(word.x_max, other.x_min) << word.text.toStdString() << " " << other.text.toStdString();
            }
        }
        // Between the first number of a contact row and the second stand a
        // rule and the padding of both cells.
        if (word.text != u"33071"_s)
            continue;
        const Pdf::Word* next = nullptr;
        for (const Pdf::Word& other : words) {
            if (std::abs(other.y_min - word.y_min) < 1 && other.x_min > word.x_max && (!next || other.x_min < next->x_min))
                next = &other;
        }
        if (next && next->text == u"(217)"_s) {
            ++rows_of_two_numbers;
            EXPECT_GT(next->x_min - word.x_max, 0.5 * (word.y_max - word.y_min));
        }
    }
    EXPECT_EQ(rows_of_two_numbers, 2);
}

// The hospital row prints its name as stored on the form and on the card;
// people's names are still written first name first.
TEST_F(MedicalFormTest, TheHospitalPrintsItsNameAsStoredOnFormAndCard)
{
    Add_Person();
    Add_Contact(u"House, Greg"_s, true, 1, QString(), u"555-7777"_s, u""_s);
    Add_Contact(u"Mercy Hospital, Downtown"_s, true, 999, QString(), u"555-9999"_s, u""_s);
    Add_Contact(u"Stone, Bob"_s, false, 1);
    const struct
    {
        const char* printout;
        void (*print)(int);
    } cases[] = {{"form", modREPORTS::PRINT_Medical_Report}, {"card", modREPORTS::PRINT_Medical_CARD}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printout);
        QFile::remove(Printout());
        c.print(kPerson);
        ASSERT_TRUE(Printed());
        Keep(u"medical_hospital_"_s + QLatin1String(c.printout));
        const QString text = Pdf::Text(Printout());
        EXPECT_TRUE(text.contains(u"Mercy Hospital, Downtown"_s)) << text.toStdString();
        EXPECT_FALSE(text.contains(u"Downtown Mercy"_s));
        EXPECT_TRUE(text.contains(u"Greg House"_s));
        EXPECT_TRUE(text.contains(u"Bob Stone"_s));
    }
}

// The city line of the form and of the card: a comma only between a city
// and the state or postcode after it, nothing for a line without any.
TEST_F(MedicalFormTest, TheCityLineHasACommaOnlyAfterACity)
{
    Add_Person();
    const struct
    {
        const char* city;
        const char* state;
        const char* zip;
        const char* line;
    } cases[] = {
        {"", "", "ABCDE", "ABCDE"},
        {"", "IL", "62701", "IL 62701"},
        {"Springfield", "", "62701", "Springfield, 62701"},
        {"Springfield", "IL", "", "Springfield, IL"},
        {"Springfield", "", "", "Springfield"},
        {"", "", "", ""},
    };
    // A comma after a label, or with nothing before or after it on its line.
    const QRegularExpression stray(u"(^|\\s|:),|,\\s*$"_s, QRegularExpression::MultilineOption);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.city) + "|" + c.state + "|" + c.zip);
        Run(u"UPDATE MEDICATIONS SET CITY=?1, STATE=?2, ZIP=?3"_s,
            {QString::fromLatin1(c.city), QString::fromLatin1(c.state), QString::fromLatin1(c.zip)});
        for (const bool card : {false, true}) {
            if (card)
                modREPORTS::PRINT_Medical_CARD(kPerson);
            else
                modREPORTS::PRINT_Medical_Report(kPerson);
            ASSERT_TRUE(Printed());
            if (&c == cases)
                Keep(card ? u"city_line_card"_s : u"city_line_form"_s);
            const QString text = Pdf::Text(Printout());
            EXPECT_FALSE(text.contains(stray)) << (card ? "card" : "form") << "\n" << text.toStdString();
            if (*c.line) {
                EXPECT_TRUE(text.contains(QString::fromLatin1(c.line))) << (card ? "card" : "form");
            }
        }
    }
}
