#include "store/store_fixture.h"
#include "support/read_only_place.h"

#include "exchange/core/modTOOLS.h"
#include "exchange/recipe_import.h"
#include "exchange/transfer_export.h"
#include "fields/sql_literals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <optional>

namespace {

// Two recipes in a cookbook and among the favourites, beside a contact in a
// mailing list and among the favourites too.
class RecipeImport : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        Create_Database();
        Run(QStringLiteral("INSERT INTO RECIPES (ID, TITLE) VALUES(1, 'Old Stew'), (2, 'Old Bread')"));
        Run(QStringLiteral("INSERT INTO CONTACTS (ID, NAME) VALUES(5, 'Ann Lee')"));
        Run(QStringLiteral("INSERT INTO ZSYS_COOKBOOK VALUES('SOUPS', -999), ('SOUPS', 1), ('SOUPS', 2)"));
        Run(QStringLiteral("INSERT INTO ZSYS_MAILING_LIST VALUES('FRIENDS', -999), ('FRIENDS', 5)"));
        Run(QStringLiteral("INSERT INTO ZSYS_FAVORITES VALUES('RECIPES', 1, 1), ('CONTACTS', 5, 2)"));
        ASSERT_TRUE(QDir().mkpath(modOPTIONS::Desktop_Folder()));
    }
    void TearDown() override
    {
        QFile::remove(modDATABASE::Recipe_File_Path());
        QDir(modDATABASE::Recipe_File_Path()).removeRecursively();
        StoreTest::TearDown();
    }

    static void Put_On_Desktop(const QByteArray& bytes)
    {
        QFile file(modDATABASE::Recipe_File_Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray Sample_File()
    {
        QFile file(QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("data/recipe.SQL")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QStringList Recipes() { return Rows(QStringLiteral("SELECT ID, TITLE FROM RECIPES ORDER BY ID")); }
    QStringList Lists() { return Rows(QStringLiteral("SELECT * FROM ZSYS_COOKBOOK UNION ALL SELECT * FROM ZSYS_MAILING_LIST ORDER BY 1, 2")); }
    QStringList Favourites() { return Rows(QStringLiteral("SELECT Table_Name, Record_ID FROM ZSYS_FAVORITES ORDER BY 1")); }

    QStringList notices;
    Scoped_Seam<void(const QString&)> notice{modTOOLS::Completion_Notice(), [this](const QString& text) { notices << text; }};
};

} // namespace

// The file's recipes take the place of the old ones with their cookbook
// memberships and favourites; the cookbooks themselves, the contacts and
// their lists stay.
TEST_F(RecipeImport, TheFileReplacesEveryRecipe)
{
    Put_On_Desktop(Sample_File());
    modDATABASE::marbeths_recipes();

    EXPECT_EQ(Rows(QStringLiteral("SELECT ID, DT_CREATED, DT_UPDATED, TITLE, CATEGORY, RATING, SERVINGS, PREP_TIME, "
                                  "DESCRIPTION IS NULL FROM RECIPES ORDER BY ID")),
              QStringList({QStringLiteral("100|20131013|20131013|Tomato Soup|Soups|0|4 generously|0130|1"),
                           QStringLiteral("101|20131013|20131013|Grandma`s Apple Pie|Desserts|0||0130|1")}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT INGREDIENTS, DIRECTIONS FROM RECIPES WHERE ID=101")).value(0),
              Module1::OUTPUT_NOTE(QStringLiteral("2 pkg. pie crusts\n6 apples, 2 ea. red and green\n3/4 cup sugar"))
                  + QLatin1Char('|')
                  + Module1::OUTPUT_NOTE(QStringLiteral(
                      "Steep the tea.\nAdd 1 apple each to the crust.\nBake at 350deg.\n until golden.")));
    EXPECT_EQ(Value(QStringLiteral("SELECT typeof(SERVINGS) || typeof(PREP_TIME) FROM RECIPES WHERE ID=101")),
              QStringLiteral("nulltext"));
    EXPECT_EQ(Lists(), QStringList({QStringLiteral("FRIENDS|-999"), QStringLiteral("FRIENDS|5"), QStringLiteral("SOUPS|-999")}));
    EXPECT_EQ(Favourites(), QStringList({QStringLiteral("CONTACTS|5")}));
    EXPECT_EQ(Value(QStringLiteral("SELECT NAME FROM CONTACTS")), QStringLiteral("Ann Lee"));
    EXPECT_EQ(notices, QStringList({QStringLiteral("done")}));
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
}

// A file that cannot be had, or that holds no recipe, says so and leaves
// every row as it was.
TEST_F(RecipeImport, AFileWithoutRecipesChangesNothing)
{
    const struct
    {
        const char* name;
        std::function<void()> prepare;
        const char* said;
    } cases[] = {
        {"missing", [] {}, "The recipe file was not found"},
        {"a folder", [] { QDir().mkpath(modDATABASE::Recipe_File_Path()); }, "The recipe file was not found"},
        {"no statement", [] { Put_On_Desktop("a shopping list\n"); }, "holds no recipe"},
        {"unreadable", [] { Put_On_Desktop(Sample_File()); }, "cannot be read"},
    };
    const QStringList recipes = Recipes();
    const QStringList lists = Lists();
    const QStringList favourites = Favourites();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        std::optional<ReadOnlyPlace> locked;
        if (QByteArray(c.name) == "unreadable")
            locked.emplace(modDATABASE::Recipe_File_Path(), ReadOnlyPlace::Refused::Reading);
        messages.Clear();
        modDATABASE::marbeths_recipes();
        locked.reset();
        EXPECT_TRUE(messages.Saw(QLatin1String(c.said))) << messages.Texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(messages.Saw(QStringLiteral("No recipe was changed")));
        EXPECT_EQ(Recipes(), recipes);
        EXPECT_EQ(Lists(), lists);
        EXPECT_EQ(Favourites(), favourites);
        EXPECT_TRUE(notices.isEmpty());
        QFile::remove(modDATABASE::Recipe_File_Path());
        QDir(modDATABASE::Recipe_File_Path()).removeRecursively();
    }
}

// A recipe the database refuses takes the whole import back: the old
// recipes, their cookbook rows and favourites are all still there.
TEST_F(RecipeImport, ARefusedRecipeLeavesTheOldOnes)
{
    Run(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON RECIPES WHEN NEW.ID=101 "
                       "BEGIN SELECT RAISE(ABORT, 'recipe refused'); END"));
    const QStringList lists = Lists();
    const QStringList favourites = Favourites();
    Put_On_Desktop(Sample_File());
    modDATABASE::marbeths_recipes();

    EXPECT_EQ(Recipes(), QStringList({QStringLiteral("1|Old Stew"), QStringLiteral("2|Old Bread")}));
    EXPECT_EQ(Lists(), lists);
    EXPECT_EQ(Favourites(), favourites);
    EXPECT_TRUE(messages.Saw(QStringLiteral("recipe refused")));
    EXPECT_TRUE(notices.isEmpty());
}

// A recipe whose stored note would be longer than a transfer file carries
// is left out and named, a mark of the box in its title parting nothing;
// the others are stored, and the whole database can be exported after it.
// A file of a few megabytes is enough: every one-letter ingredient line
// becomes many bytes of stored note.
TEST_F(RecipeImport, ARecipeTooLongToExportIsLeftOutAndNamed)
{
    QByteArray file = Sample_File();
    const qsizetype split = file.indexOf("INSERT INTO", file.indexOf("INSERT INTO") + 1);
    QByteArray giant = "INSERT INTO recipe (category,title,body,rating) VALUES('soups','endless^list','";
    // A line costs six bytes of RTF, eight once stored.
    giant += QByteArray("a\n").repeated(6500 * 1000);
    file.insert(split, giant + "\nStir.',1);\n");
    Put_On_Desktop(file);
    modDATABASE::marbeths_recipes();

    EXPECT_EQ(Recipes(), QStringList({QStringLiteral("100|Tomato Soup"), QStringLiteral("101|Grandma`s Apple Pie")}));
    EXPECT_EQ(messages.Texts(),
              QStringList({QStringLiteral("Warning!^Not every recipe was imported^2 recipes imported, 1 left out.^"
                                          "Recipe \"Endless\u02c6list\": the whole record left out, Ingredients: "
                                          "52,000,120 bytes once stored, over the limit of 50,331,648")}));
    EXPECT_TRUE(notices.isEmpty());

    messages.Clear();
    EXPECT_TRUE(modTOOLS::Export_Database());
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
}
