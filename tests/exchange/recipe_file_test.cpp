#include "recipe_mutations.h"

#include "support/test_environment.h"

#include "exchange/core/recipe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using RecipeFile::Recipe;

namespace {

QByteArray Fixture_Bytes()
{
    QFile file(QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("data/recipe.SQL")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return file.readAll();
}

// A file of one statement whose body is a title line, one ingredient, the
// empty line and the given directions.
QString One_Recipe(const QString& directions)
{
    return QStringLiteral("INSERT INTO r VALUES('c','t','t\nflour\n\n") + directions + QStringLiteral("\n',1);\n");
}

void Expect_Recipe(const Recipe& got, const Recipe& expected)
{
    EXPECT_EQ(got.title, expected.title);
    EXPECT_EQ(got.category, expected.category);
    EXPECT_EQ(got.ingredients, expected.ingredients);
    EXPECT_EQ(got.directions, expected.directions);
    EXPECT_EQ(got.servings, expected.servings);
    EXPECT_EQ(got.prep_time, expected.prep_time);
}

} // namespace

// The two recipes of the sample file, the last one included; the heading
// line before the first statement has no body and makes no recipe.
TEST(RecipeFile, TheSampleFileGivesEachRecipeItsFields)
{
    const QVector<Recipe> recipes = RecipeFile::Read_Recipes(QString::fromUtf8(Fixture_Bytes()));
    ASSERT_EQ(recipes.size(), 2);
    Expect_Recipe(recipes[0], {QStringLiteral("Tomato Soup"), QStringLiteral("Soups"),
                               QStringLiteral("2 cups tomatoes, chopped\n1/2 tsp salt\n1 tbsp butter"),
                               QStringLiteral("Melt butter in a pan.\nAdd tomatoes and salt.\nSimmer approx 20 min.\nServe hot."),
                               QStringLiteral("4 generously"), QStringLiteral("0130")});
    Expect_Recipe(recipes[1],
                  {QStringLiteral("Grandma's Apple Pie"), QStringLiteral("Desserts"),
                   QStringLiteral("2 pkg. pie crusts\n6 apples, 2 ea. red and green\n3/4 cup sugar"),
                   QStringLiteral("Steep the tea.\nAdd 1 apple each to the crust.\nBake at 350deg.\n until golden."),
                   QString(), QStringLiteral("0130")});

    // Line ends of any system read alike.
    QString crlf = QString::fromUtf8(Fixture_Bytes());
    crlf.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    const QVector<Recipe> again = RecipeFile::Read_Recipes(crlf);
    ASSERT_EQ(again.size(), 2);
    Expect_Recipe(again[1], recipes[1]);
}

TEST(RecipeFile, TimeLinesGiveHoursAndMinutes)
{
    const struct
    {
        const char* line;
        const char* hhmm;
    } cases[] = {
        {"Prep time: 1 hour 30 min", "0130"}, {"Cook time: 45 minutes", "0045"}, {"Total time: 2 hours", "0200"},
        {"Prep Time: 1-2 hours", "0200"},     {"Prep time: 5 min", "0005"},      {"Cook time: 90 min", "0130"},
        {"Cook time: 120 minutes", "0200"},   {"Total time: 1 hour 75 min", "0215"}, {"Cook time: 60 min", "0100"},
        {"Prep time: 10 hours", "1000"},      {"Prep time: 1.5 hours", "0130"},  {"Prep time: varies", "0000"},
        {"Total time: 500 hours", "9959"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecipeFile::Prep_Time(QString::fromLatin1(c.line)), QLatin1String(c.hhmm)) << c.line;
}

// Abbreviations are spelt out only where they stand as words, wherever the
// sentence breaks fall.
TEST(RecipeFile, AbbreviationsAreSpeltOutOnlyAsWholeWords)
{
    const struct
    {
        const char* directions;
        const char* expected;
    } cases[] = {
        {"Add 2 ea. to the bowl", "Add 2 each to the bowl"},
        {"Steep the tea. Stir", "Steep the tea.\nStir"},
        {"Use 1 Pkg. of yeast", "Use 1 package of yeast"},
        {"Use 2 PKGS. of yeast", "Use 2 packages of yeast"},
        {"Bake approx. 1 hour", "Bake approx 1 hour"},
        {"Add the xpkg.s and the area.x", "Add the xpkg.s and the area.x"},
        {"Stir (ea.) well", "Stir (each) well"},
    };
    for (const auto& c : cases) {
        const QVector<Recipe> recipes = RecipeFile::Read_Recipes(One_Recipe(QString::fromLatin1(c.directions)));
        ASSERT_EQ(recipes.size(), 1) << c.directions;
        EXPECT_EQ(recipes[0].directions, QLatin1String(c.expected)) << c.directions;
    }
}

TEST(RecipeFile, BlocksFollowTheStatementsOfTheFile)
{
    const struct
    {
        const char* name;
        const char* text;
        const char* titles; // joined by "|"
    } cases[] = {
        // Text before the first statement with a body is a recipe without category.
        {"heading with a body", "Notes\nkeep cool\nINSERT INTO r VALUES('c','Soup','Soup\nwater',1);\n", "Notes|Soup"},
        {"no statement at all", "just a title\n", ""},
        {"empty file", "", ""},
        // Once some body was read, a later block with only a title is kept.
        {"title only after a recipe", "INSERT INTO r VALUES('c','Soup','water',1);\nINSERT INTO r VALUES('c','Stew',1);\n",
         "Soup|Stew"},
        {"statement in lower case", "insert into r VALUES('c','Soup','water',1);\n", "Soup"},
    };
    for (const auto& c : cases) {
        QStringList titles;
        for (const Recipe& recipe : RecipeFile::Read_Recipes(QString::fromLatin1(c.text)))
            titles << recipe.title;
        EXPECT_EQ(titles.join(QLatin1Char('|')), QLatin1String(c.titles)) << c.name;
    }
    const QVector<Recipe> heading = RecipeFile::Read_Recipes(QString::fromLatin1(cases[0].text));
    ASSERT_FALSE(heading.isEmpty());
    EXPECT_EQ(heading[0].category, QString());
    EXPECT_EQ(heading[0].ingredients, QStringLiteral("keep cool"));
}

// Damaged files give recipes that keep the reader's promises, and never a
// crash or a hang (the long run is bench/recipe_file_fuzz).
TEST(RecipeFile, DamagedFilesAreReadWithoutHarm)
{
    const QByteArray good = Fixture_Bytes();
    std::mt19937 random(20131013);
    for (int run = 0; run < 400; ++run) {
        const QString text = QString::fromUtf8(RecipeMutations::Mutated(good, random));
        const QStringList broken = RecipeMutations::Broken_Promises(text, RecipeFile::Read_Recipes(text));
        ASSERT_TRUE(broken.isEmpty()) << "run " << run << ": " << broken.join(QLatin1String(", ")).toStdString();
    }
}
