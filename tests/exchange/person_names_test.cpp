/*
 * Tests the conversion of typed person names into a semicolon-separated name value, the two
 * display orders built back from that value, case normalising of single names, and the rewrite of
 * stored person names when the last-name-first option changes. The rewrite tests run against a
 * database that each test creates through the store fixture, then read rows back with Rows and
 * Value.
 */
#include "store/store_fixture.h"

#include "exchange/person_names_rewrite.h"
#include "fields/person_names.h"

#include <gtest/gtest.h>

using namespace modTOOLS;

TEST(PersonNames, TypedNamesInBothOrders)
{
    // Each row gives what was typed, the value it must be stored as, and the two strings shown
    // from that value with the first name first and with the last name first.
    const struct
    {
        const char* typed;
        const char* value;
        const char* firstFirst;
        const char* lastFirst;
    } cases[] = {
        {"ann lee", "Lee;Ann;;;", "Ann Lee", "Lee, Ann"},
        {"Lee, Ann Marie", "Lee;Ann Marie;;;", "Ann Marie Lee", "Lee, Ann Marie"},
        {"mary jo o'neil", "O'Neil;Mary Jo;;;", "Mary Jo O'Neil", "O'Neil, Mary Jo"},
        {"dr robert k. brown jr", "Brown;Robert K.;;Dr;Jr", "Dr. Robert K. Brown Jr.", "Brown Jr., Dr. Robert K."},
        {"Brown Jr., Dr. Robert K.", "Brown;Robert K.;;Dr.;Jr.", "Dr. Robert K. Brown Jr.", "Brown Jr., Dr. Robert K."},
        {"juan de la cruz iii", "Cruz;Juan De La;;;III", "Juan De La Cruz III.", "Cruz III., Juan De La"},
        {"mcbride, sean", "McBride;Sean;;;", "Sean McBride", "McBride, Sean"},
        {"ada park phd", "Park;Ada;;;PHD", "Ada Park PHD.", "Park PHD., Ada"},
        {"mrs ada park", "Park;Ada;;Mrs;", "Mrs. Ada Park", "Park, Mrs. Ada"},
        {"prof. ada park", "Park;Ada;;Prof.;", "Prof. Ada Park", "Park, Prof. Ada"},
        {"j.r. tolliver", "Tolliver;;;J.R.;", "J.R. Tolliver", "Tolliver, J.R."},
        {"cobb esq., tom", "Cobb;Tom;;;ESQ.", "Tom Cobb ESQ.", "Cobb ESQ., Tom"},
        {"lee jr", "Jr;Lee;;;", "Lee Jr", "Jr, Lee"},
        {"ng", "Ng;;;;", "Ng", "Ng"},
        {"dr", ";;;Dr;", "Dr.", "Dr."},
        {"j. lee", "Lee;J.;;;", "J. Lee", "Lee, J."},
        {"tom cobb, esq.", "Cobb;Tom;;Esq.;", "Esq. Tom Cobb", "Cobb, Esq. Tom"},
        {"miss ann lee", "Lee;Ann;;Miss;", "Miss. Ann Lee", "Lee, Miss. Ann"},
        {"kim  lee", "Lee;Kim ;;;", "Kim Lee", "Lee, Kim"},
        {"ann;lee", "Lee;Ann;;;", "Ann Lee", "Lee, Ann"},
        {"mack", "MacK;;;;", "MacK", "MacK"},
        {"", "", "", ""},
    };
    // Every case checks the stored value before both displays, so a wrong parse fails first;
    // streaming c.typed names the failing row.
    for (const auto& c : cases) {
        const QString value = String_to_Vcard_Name(QString::fromUtf8(c.typed));
        EXPECT_EQ(value, QString::fromUtf8(c.value)) << c.typed;
        EXPECT_EQ(Vcard_Name_to_String(value, false), QString::fromUtf8(c.firstFirst)) << c.typed;
        EXPECT_EQ(Vcard_Name_to_String(value, true), QString::fromUtf8(c.lastFirst)) << c.typed;
    }
}

// A word typed in mixed case is the person's own spelling.
TEST(PersonNames, MixedCaseWordsKeptAsTyped)
{
    // The table mixes lower, all-upper and mixed-case input: "ANN MCKENZIE" and "ann mackenzie"
    // are recased, while "Kate Mack" keeps its case and is not turned into "MacK".
    const struct
    {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"Kate Mack", "Kate Mack"},       {"Macy Gray", "Macy Gray"},         {"Danny DeVito", "Danny DeVito"},
        {"ann McKenzie", "Ann McKenzie"}, {"ANN MCKENZIE", "Ann McKenzie"},   {"ann mackenzie", "Ann MacKenzie"},
        {"LeAnn o'neil", "LeAnn O'Neil"}, {"DR ANN LEE JR", "Dr. Ann Lee Jr."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Normal_Name(QString::fromUtf8(c.typed)), QString::fromUtf8(c.shown)) << c.typed;
}

// These values are written directly rather than parsed from a typed name. The table shows that the
// third field is shown after the given name, the fourth before it and the fifth after the family
// name.
TEST(PersonNames, NameValuesFromElsewhere)
{
    EXPECT_EQ(Vcard_Name_to_String(QStringLiteral("Smith;John;Paul;Dr.;Jr."), false), QStringLiteral("Dr. John Paul Smith Jr."));
    EXPECT_EQ(Vcard_Name_to_String(QStringLiteral("Smith;John;Paul;Dr.;Jr."), true), QStringLiteral("Smith Jr., Dr. John Paul"));
    EXPECT_EQ(Vcard_Name_to_String(QStringLiteral("Lee;;;;III"), true), QStringLiteral("Lee III."));
    EXPECT_EQ(Vcard_Name_to_String(QStringLiteral("Lee"), true), QStringLiteral("Lee"));
    // Spaces around each field are trimmed, and fields past the fifth are dropped from the
    // display.
    EXPECT_EQ(Vcard_Name_to_String(QStringLiteral(" Lee ; Ann ;;;;extra;parts"), true), QStringLiteral("Lee, Ann"));
    EXPECT_EQ(Vcard_Name_to_String(QString(), false), QString());
}

// The fixture resets the global order option before the base teardown, so a test that sets it to
// true leaves it false for the tests that follow.
class PersonNameRewrite : public StoreTest
{
protected:
    void TearDown() override
    {
        modOPTIONS::optionLASTNAME_FIRST = false;
        StoreTest::TearDown();
    }
};

TEST_F(PersonNameRewrite, StoredNamesFollowTheNewOrderAndBack)
{
    Create_Database();
    // The backtick in the emergency name is kept unchanged in both rewritten orders.
    Run(QStringLiteral("INSERT INTO CONTACTS (ID, NAME, EMER_NAME) VALUES (1, 'Ann Lee', 'Mary Jo O`Neil')"));
    // The emergency name a card's work number came in with names no person.
    Run(QStringLiteral("INSERT INTO CONTACTS (ID, NAME, EMER_NAME) VALUES (2, 'Dr. Robert K. Brown Jr.', '*WORK PHONE NUMBER*')"));
    // The passport name is stored in lower case; the rewrite recases it as well as reordering it.
    Run(QStringLiteral("INSERT INTO ZDOC_PASSPORT (ID, NAME) VALUES (1, 'ada park')"));
    // A care provider's name is a person's; the hospital's names a place.
    Run(QStringLiteral("INSERT INTO ZREF_INFO_CONTACTS (ID, SUB_ID, NAME, REC_ORDER, IS_DOCTOR) VALUES "
                       "(1001, 1, 'Greg House', 0, 'True'), (1002, 1, 'Mercy Hospital, Downtown', 999, 'True')"));
    // The provider query is used after both rewrites, and the second row must come back unchanged
    // each time.
    const QString providers = QStringLiteral("SELECT ID, NAME FROM ZREF_INFO_CONTACTS ORDER BY ID");

    // The option is set before the rewrite, because the rewrite reads it to choose the order of
    // every stored name.
    modOPTIONS::optionLASTNAME_FIRST = true;
    Rewrite_Person_Names();
    EXPECT_EQ(Rows(QStringLiteral("SELECT ID, NAME, EMER_NAME FROM CONTACTS ORDER BY ID")),
              QStringList({QStringLiteral("1|Lee, Ann|O`Neil, Mary Jo"),
                           QStringLiteral("2|Brown Jr., Dr. Robert K.|*WORK PHONE NUMBER*")}));
    EXPECT_EQ(Value(QStringLiteral("SELECT NAME FROM ZDOC_PASSPORT")), QStringLiteral("Park, Ada"));
    EXPECT_EQ(Rows(providers),
              QStringList({QStringLiteral("1001|House, Greg"), QStringLiteral("1002|Mercy Hospital, Downtown")}));

    modOPTIONS::optionLASTNAME_FIRST = false;
    // Rewriting back from the last-name-first rows must give the original strings exactly, so the
    // two orders make a round trip.
    Rewrite_Person_Names();
    EXPECT_EQ(Rows(QStringLiteral("SELECT ID, NAME, EMER_NAME FROM CONTACTS ORDER BY ID")),
              QStringList({QStringLiteral("1|Ann Lee|Mary Jo O`Neil"),
                           QStringLiteral("2|Dr. Robert K. Brown Jr.|*WORK PHONE NUMBER*")}));
    EXPECT_EQ(Rows(providers),
              QStringList({QStringLiteral("1001|Greg House"), QStringLiteral("1002|Mercy Hospital, Downtown")}));
    // A rewrite that skips non-person values such as the work-phone marker or the hospital must
    // not log any message.
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(PersonNameRewrite, ValuesDifferingOnlyInCaseStay)
{
    Create_Database();
    Run(QStringLiteral("INSERT INTO CONTACTS (ID, NAME) VALUES (1, 'ANN LEE')"));
    // With the option false, "ANN LEE" would be shown as "Ann Lee"; because the two differ only in
    // case, the stored value is left as typed.
    Rewrite_Person_Names();
    EXPECT_EQ(Value(QStringLiteral("SELECT NAME FROM CONTACTS")), QStringLiteral("ANN LEE"));
}
