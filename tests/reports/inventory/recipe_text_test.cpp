/*
 * Checks the text helpers that recipe reports print through: written fractions become single
 * fraction characters, a user's leading step number is dropped, a stored note splits into trimmed
 * non-empty lines, and a contents entry fills gaps in its names. Each table test passes the
 * written text through one helper and compares the result with the printed form. The written text
 * is streamed after each check, so a failure names its own case.
 */
#include "reports/inventory/recipe_layout.h"
#include "reports/inventory/recipe_printing.h"

#include "reports/lists/list_report_fixture.h"

#include <gtest/gtest.h>

namespace {

// One row of a table test: the text as the user wrote it and as the report should print it.
struct Text_Case
{
    const char16_t* written;
    const char16_t* printed;
};

TEST(RecipeStringTest, WrittenFractionsThatStandAsWordsBecomeFractionCharacters)
{
    // A fraction converts only when it stands as a word. In '11/2' a digit comes before it, and in
    // '1/2-inch' and '1/2,' a hyphen or comma follows it, so each stays as written; 2/5 has no
    // character in this table. Outer blanks are trimmed, so '  3/4 cup milk ' prints as '¾ cup
    // milk'.
    const Text_Case cases[] = {
        {u"1/3", u"⅓"},
        {u"2/3", u"⅔"},
        {u"1/8", u"⅛"},
        {u"1/4", u"¼"},
        {u"3/8", u"⅜"},
        {u"1/2", u"½"},
        {u"5/8", u"⅝"},
        {u"3/4", u"¾"},
        {u"7/8", u"⅞"},
        {u"1 1/2 cups flour", u"1 ½ cups flour"},
        {u"  3/4 cup milk ", u"¾ cup milk"},
        {u"11/2", u"11/2"},
        {u"1/2-inch", u"1/2-inch"},
        {u"1/2, chopped", u"1/2, chopped"},
        // The blank between the two is used by the first match.
        {u"1/2 1/2", u"½ 1/2"},
        {u"1/4 cup and 1/3 cup", u"¼ cup and ⅓ cup"},
        {u"2/5", u"2/5"},
    };
    for (const Text_Case& c : cases)
        EXPECT_EQ(modREPORTS::Recipe_String(QString::fromUtf16(c.written)), QString::fromUtf16(c.printed))
            << QString::fromUtf16(c.written).toStdString();
}

TEST(RecipeStringTest, OnlyALeadingNumberAndPointAreTheUsersStepNumber)
{
    // A number counts as the step number only at the very start, and only when a point follows
    // with no digit after it. '1.5 cups' is a decimal, '.5 cups' has no number before its point,
    // and '3.' alone leaves an empty string.
    const Text_Case cases[] = {
        {u"1. Preheat the oven.", u"Preheat the oven."},
        {u"12. Bake", u"Bake"},
        {u"1.Preheat", u"Preheat"},
        {u"3.", u""},
        {u"Step 1. Mix.", u"Step 1. Mix."},
        {u"1.5 cups of stock, warmed.", u"1.5 cups of stock, warmed."},
        {u"Mix well", u"Mix well"},
        {u"2 eggs. Beat them.", u"2 eggs. Beat them."},
        {u".5 cups", u".5 cups"},
    };
    for (const Text_Case& c : cases)
        EXPECT_EQ(modREPORTS::Without_Direction_Number(QString::fromUtf16(c.written)), QString::fromUtf16(c.printed))
            << QString::fromUtf16(c.written).toStdString();
}

TEST(RecipeStringTest, NoteLinesAreTrimmedWithoutEmptyOnesAndIngredientsGetFractions)
{
    // The note is read once with the flag set and once without it, which shows that the flag
    // decides only whether fractions convert. Trimming, dropping blank and whitespace-only lines,
    // and ending lines at CRLF as well as LF happen either way.
    const QString stored = Stored_Note(QStringLiteral("  1/2 cup sugar \n\n*Sauce\r\n   \n2 eggs"));
    EXPECT_EQ(modREPORTS::Recipe_Note_Lines(stored, true),
              QStringList({QStringLiteral("½ cup sugar"), QStringLiteral("*Sauce"), QStringLiteral("2 eggs")}));
    EXPECT_EQ(modREPORTS::Recipe_Note_Lines(stored, false),
              QStringList({QStringLiteral("1/2 cup sugar"), QStringLiteral("*Sauce"), QStringLiteral("2 eggs")}));
    // An empty stored note yields no lines at all, not one empty line.
    EXPECT_TRUE(modREPORTS::Recipe_Note_Lines(QString(), false).isEmpty());
}

// Every line or paragraph separator of a note ends one of its lines, as it
// does in any text that wraps; a TAB stays within its line.
TEST(RecipeStringTest, NoteLinesEndAtEverySeparatorOfLines)
{
    const QString rtf = QStringLiteral("{\\rtf1 one\\u11?two\\u12?three\\u133?four\\u8233?five\\u30?six\\u28?"
                                       "seven\\u29?eight\\u8232?nine\\line ten\\par eleven\\u9?twelve}");
    // A stored note is the Base64 of its Latin-1 RTF text, so the test builds that form by hand
    // from the RTF above.
    const QString stored = QString::fromLatin1(rtf.toLatin1().toBase64());
    EXPECT_EQ(modREPORTS::Recipe_Note_Lines(stored, false),
              QStringList({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"), QStringLiteral("four"),
                           QStringLiteral("five"), QStringLiteral("six"), QStringLiteral("seven"),
                           QStringLiteral("eight"), QStringLiteral("nine"), QStringLiteral("ten"),
                           QStringLiteral("eleven\ttwelve")}));
}

TEST(RecipeStringTest, ContentsEntryFallsBackToDescriptionAndPlaceholders)
{
    using modREPORTS::recipe::Make_Contents_Entry;
    // Arguments run category, cuisine, title, description, page; when a title is given, the
    // description is not used as the entry's title.
    const auto full = Make_Contents_Entry(QStringLiteral("Soup"), QStringLiteral("French"), QStringLiteral("Onion soup"),
                                          QStringLiteral("Rich"), 3);
    EXPECT_EQ(full.category, QStringLiteral("Soup"));
    EXPECT_EQ(full.title, QStringLiteral("Onion soup"));
    EXPECT_EQ(full.page, 3);
    // With every name empty, category and cuisine read 'Not Specified' and the description stands
    // in as the title. The title placeholder appears only when the description is empty too.
    const auto bare = Make_Contents_Entry(QString(), QString(), QString(), QStringLiteral("Rich broth"), 1);
    EXPECT_EQ(bare.category, QStringLiteral("Not Specified"));
    EXPECT_EQ(bare.cuisine, QStringLiteral("Not Specified"));
    EXPECT_EQ(bare.title, QStringLiteral("Rich broth"));
    EXPECT_EQ(Make_Contents_Entry(QString(), QString(), QString(), QString(), 1).title,
              QStringLiteral("<< no title provided >>"));
}

} // namespace
