/*
 * Tests favourites kept in ZSYS_FAVORITES: how Read_Favorites orders and labels them, which ones
 * it leaves out, and how their order is rewritten or one is deleted. Each test starts from a newly
 * created database. Records go in through Add_Record, with values bound and nullptr stored as
 * NULL, and favourites go in through Add_Favorite as table, id and order. Read flattens the result
 * to "table:id:label" so whole lists can be compared.
 */
#include "navigation/core/category_records.h"
#include "store/store_fixture.h"

#include "store/favorite_records.h"

#include <gtest/gtest.h>

namespace {

class FavoriteRecords : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // Every test starts with the category tables of a new database.
        Create_Database();
    }

    void Add_Favorite(const QString& table, int id, int order)
    {
        // Table, id and order are all bound as text parameters.
        ASSERT_TRUE(modDATABASE::DB->SQLExecute(QStringLiteral("INSERT INTO ZSYS_FAVORITES VALUES (?1, ?2, ?3)"),
                                                {table, QString::number(id), QString::number(order)}));
    }

    // The favourites read back, each as "table:id:label".
    QStringList Read()
    {
        QVector<modDATABASE::Favorite_Record> favorites;
        EXPECT_TRUE(modDATABASE::Read_Favorites(favorites));
        QStringList rows;
        for (const auto& f : favorites)
            rows << f.table + QLatin1Char(':') + QString::number(f.record_id) + QLatin1Char(':') + f.label;
        return rows;
    }
};

TEST_F(FavoriteRecords, AreLabelledByTheirCategorysMainFieldsAsShown)
{
    struct Case
    {
        const char* table;
        Literal_Values values;
        const char* label;
    };
    // A named null, so the braces in the case table hold a const char* NULL.
    const char* const none = nullptr;
    // CONTACTS joins NAME and COMPANY with ", " and skips NULLs. RECIPES prefers TITLE unless it
    // is empty, and BANK_ACCOUNTS and DOMAINS fall back to their second field. Backquotes show as
    // apostrophes, and ends are trimmed while an inner tab stays.
    const Case cases[] = {
        {"CONTACTS", {{"NAME", "Smith, Ann"}, {"COMPANY", "O`Neil Ltd"}}, "Smith, Ann, O'Neil Ltd"},
        {"CONTACTS", {{"NAME", "O`Brien, Pat"}, {"COMPANY", none}}, "O'Brien, Pat"},
        {"CONTACTS", {{"NAME", none}, {"COMPANY", "Acme"}}, "Acme"},
        {"CONTACTS", {{"NAME", "  "}, {"COMPANY", none}}, ""},
        {"BANK_ACCOUNTS", {{"DESCRIPTION", "Savings"}, {"BANK_NAME", "First Bank"}}, "Savings"},
        {"BANK_ACCOUNTS", {{"DESCRIPTION", none}, {"BANK_NAME", "First Bank"}}, "First Bank"},
        {"BANK_ACCOUNTS", {{"DESCRIPTION", none}, {"BANK_NAME", "Lloyd`s"}}, "Lloyd's"},
        {"RECIPES", {{"DESCRIPTION", "Grandma's"}, {"TITLE", "Apple Pie"}}, "Apple Pie"},
        {"RECIPES", {{"DESCRIPTION", "Soup"}, {"TITLE", ""}}, "Soup"},
        {"DOMAINS", {{"DESCRIPTION", none}, {"COMPANY", "Registrar"}}, "Registrar"},
        {"MEDICATIONS", {{"NAME", "Doe, John"}}, "Doe, John"},
        {"INSURANCE", {{"DESCRIPTION", "Acme Widgets O`brien & Co"}}, "Acme Widgets O'brien & Co"},
        {"USER_3", {{"DESCRIPTION", " Boat \t"}}, "Boat"},
        {"WEBSITES", {{"DESCRIPTION", "tab\there"}}, "tab\there"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Emptied for each case, so Read answers exactly that one favourite.
        Run(QStringLiteral("DELETE FROM ZSYS_FAVORITES"));
        const QString table = QString::fromLatin1(c.table);
        const int id = Add_Record(table, Values_Of(c.values));
        Add_Favorite(table, id, 1);
        EXPECT_EQ(Read(), QStringList{table + QLatin1Char(':') + QString::number(id) + QLatin1Char(':')
                                      + QString::fromUtf8(c.label)});
    }
}

TEST_F(FavoriteRecords, ComeInDisplayOrderThenByTableAndId)
{
    const int a = Add_Record(QStringLiteral("WEBSITES"), {{QStringLiteral("DESCRIPTION"), QStringLiteral("a")}});
    const int b = Add_Record(QStringLiteral("WEBSITES"), {{QStringLiteral("DESCRIPTION"), QStringLiteral("b")}});
    const int c = Add_Record(QStringLiteral("SOFTWARE"), {{QStringLiteral("DESCRIPTION"), QStringLiteral("c")}});
    Add_Favorite(QStringLiteral("WEBSITES"), b, 2);
    Add_Favorite(QStringLiteral("WEBSITES"), a, 2);
    Add_Favorite(QStringLiteral("SOFTWARE"), c, 2);
    // Its order of 1 would put it first, but it is left out because its record is missing.
    Add_Favorite(QStringLiteral("WEBSITES"), b + 100, 1);   // its record was deleted
    // The three favourites tied at order 2 come by table, then by id.
    EXPECT_EQ(Read(), (QStringList{QStringLiteral("SOFTWARE:%1:c").arg(c), QStringLiteral("WEBSITES:%1:a").arg(a),
                                   QStringLiteral("WEBSITES:%1:b").arg(b)}));
}

// A favourite leads to nothing once its record or category is gone; a
// table name that is no table never reaches SQL as text.
TEST_F(FavoriteRecords, AFavouriteWhoseRecordIsGoneIsLeftOut)
{
    const int kept = Add_Record(QStringLiteral("SOFTWARE"), {{QStringLiteral("DESCRIPTION"), QStringLiteral("kept")}});
    const int gone = Add_Record(QStringLiteral("SOFTWARE"), {{QStringLiteral("DESCRIPTION"), QStringLiteral("gone")}});
    Add_Favorite(QStringLiteral("SOFTWARE"), kept, 1);
    Add_Favorite(QStringLiteral("SOFTWARE"), gone, 2);
    // An unknown table and an SQL-shaped name are both left out without any message, and SOFTWARE
    // keeps its rows.
    Add_Favorite(QStringLiteral("NO_TABLE"), kept, 3);
    Add_Favorite(QStringLiteral("SOFTWARE\"; DROP TABLE SOFTWARE; --"), kept, 4);
    Run(QStringLiteral("DELETE FROM SOFTWARE WHERE ID=%1").arg(gone));
    EXPECT_EQ(Read(), QStringList{QStringLiteral("SOFTWARE:%1:kept").arg(kept)});
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// A category whose label field is missing still lists its favourites.
TEST_F(FavoriteRecords, ALabelThatCannotBeReadLeavesTheFavouriteWithoutLabel)
{
    Run(QStringLiteral("CREATE TABLE PLAIN_ROWS (ID INTEGER PRIMARY KEY)"));
    Run(QStringLiteral("INSERT INTO PLAIN_ROWS DEFAULT VALUES"));
    Add_Favorite(QStringLiteral("PLAIN_ROWS"), 1, 1);
    EXPECT_EQ(Read(), QStringList{QStringLiteral("PLAIN_ROWS:1:")});
    // The table has only an ID column, so the label query fails: the favourite is listed with an
    // empty label and the error is reported.
    EXPECT_TRUE(messages.Saw(QStringLiteral("no such column")));
}

TEST_F(FavoriteRecords, TheOrderIsWrittenOneTwoThreeAndAFavouriteCanBeForgotten)
{
    for (int id = 1; id <= 3; ++id) {
        Add_Record(QStringLiteral("WEBSITES"), {{QStringLiteral("DESCRIPTION"), QString::number(id)}});
        // All three start at order 7, so the order written next is the only thing telling them
        // apart.
        Add_Favorite(QStringLiteral("WEBSITES"), id, 7);
    }
    QVector<modDATABASE::Favorite_Record> order{
        {QStringLiteral("WEBSITES"), 3, {}}, {QStringLiteral("WEBSITES"), 1, {}}, {QStringLiteral("WEBSITES"), 2, {}}};
    // Orders are written 1, 2 and 3 in the vector's order.
    EXPECT_TRUE(modDATABASE::Write_Favorite_Order(order));
    EXPECT_EQ(Rows(QStringLiteral("SELECT record_id, display_order FROM ZSYS_FAVORITES ORDER BY display_order")),
              (QStringList{QStringLiteral("3|1"), QStringLiteral("1|2"), QStringLiteral("2|3")}));

    // Deleting the favourite for id 1 leaves the other two in their written order.
    EXPECT_TRUE(modDATABASE::Delete_Favorite(QStringLiteral("WEBSITES"), 1));
    EXPECT_EQ(Rows(QStringLiteral("SELECT record_id FROM ZSYS_FAVORITES ORDER BY display_order")),
              (QStringList{QStringLiteral("3"), QStringLiteral("2")}));
}

} // namespace
