/*
 * Tests the category queries against a freshly built database. They cover listing categories with
 * or without the inactive ones, turning a user title into its shown form, storing hostile titles
 * as bound values, writing the display order by table name, resetting every category to its
 * defaults, and counting records. Every test uses the CategoryQueries fixture, which builds a new
 * file in SetUp. Counts such as 24 listed and 33 stored category rows therefore refer to that
 * fresh file.
 */
#include "store_fixture.h"

#include "store/category_queries.h"

using namespace modDATABASE;

namespace {

class CategoryQueries : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // The default tables are built after the base setup, so each test starts from the same 33
        // category rows.
        Create_Database();
    }

    // Passing true reads only active categories: the listing test deactivates two and gets 22 of
    // 24 back. `.value()` assumes the read succeeded.
    QStringList Shown_Tables()
    {
        QStringList tables;
        const QVector<Category_Entry> shown = Read_Categories(true).value();
        for (const Category_Entry& entry : shown)
            tables << entry.table;
        return tables;
    }

    // The table name is pasted into the SQL text, so only fixed, known table names may be passed.
    int Count(const QString& table) { return Value(QStringLiteral("SELECT count(*) FROM ") + table).toInt(); }
};

} // namespace

TEST_F(CategoryQueries, ListTheCategoriesInDisplayOrderWithoutTheDocuments)
{
    // With false, inactive categories are listed too. The 24 entries leave out every table whose
    // name starts with ZDOC.
    const QVector<Category_Entry> all = Read_Categories(false).value();
    ASSERT_EQ(all.size(), 24);
    for (const Category_Entry& entry : all)
        EXPECT_FALSE(entry.table.startsWith(QLatin1String("ZDOC"))) << entry.table.toStdString();
    // A new file numbers its categories by their titles.
    EXPECT_EQ(all.first().title, QStringLiteral("Bank Accounts"));
    // Deactivating two of the 24 leaves 22 shown. DOCUMENTS is still shown, so only the ZDOC
    // prefix is filtered, not any name containing DOC.
    Run(QStringLiteral("UPDATE zsys_categories SET active='FALSE' WHERE tablename IN ('RECIPES','CONTACTS')"));
    const QStringList shown = Shown_Tables();
    EXPECT_EQ(shown.size(), 22);
    EXPECT_FALSE(shown.contains(QStringLiteral("RECIPES")));
    EXPECT_TRUE(shown.contains(QStringLiteral("DOCUMENTS")));
}

TEST_F(CategoryQueries, TitlesShowTheUsersTitleInDisplayFormElseTheDefault)
{
    struct Case
    {
        const char* user_desc;
        const char* shown;
    };
    // Backquotes come back as apostrophes and outer spaces are trimmed. A title that is blank or
    // only spaces falls back to the default passed in.
    const Case cases[] = {
        {"  Mom`s `best` banks ", "Mom's 'best' banks"},
        {"   ", "Bank Accounts"},
        {"", "Bank Accounts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user_desc);
        EXPECT_EQ(Category_Title(QString::fromUtf8(c.user_desc), QStringLiteral("Bank Accounts")),
                  QString::fromUtf8(c.shown));
    }
}

// Whatever a title holds, it is stored as a value and shown back as typed
// (apostrophes stored as backquotes); no other category changes.
TEST_F(CategoryQueries, HostileTitlesAreStoredAsValues)
{
    // The titles are quotes, statement text, a LIKE pattern, tab and newline characters, non-Latin
    // text and a 10000-character title.
    const QString titles[] = {
        QStringLiteral("O'Brien's \"best\" cards"),
        QStringLiteral("x'); DROP TABLE zsys_categories; --"),
        QStringLiteral("' OR tablename LIKE '%"),
        QStringLiteral("tab\there, line\nbreak"),
        QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7"),
        QString(10000, QLatin1Char('q')),
    };
    const QString titles_of_others = QStringLiteral(
        "SELECT group_concat(user_desc,'|') FROM zsys_categories WHERE tablename<>'CREDIT_CARDS'");
    // The other categories' titles are captured before any write, so the check after the loop can
    // tell whether a title leaked into other rows.
    const QString others = Value(titles_of_others);
    for (const QString& title : titles) {
        ASSERT_TRUE(Set_Category_Title(QStringLiteral("CREDIT_CARDS"), title));
        QString shown;
        const QVector<Category_Entry> all = Read_Categories(false).value();
        for (const Category_Entry& entry : all) {
            if (entry.table == QLatin1String("CREDIT_CARDS"))
                shown = entry.title;
        }
        // Only the ends are trimmed, so inner tabs and newlines come back as stored.
        EXPECT_EQ(shown, title.trimmed());
    }
    EXPECT_EQ(Value(titles_of_others), others);
    // Still 33 rows: no title added or dropped a category row.
    EXPECT_EQ(Count(QStringLiteral("zsys_categories")), 33);
}

TEST_F(CategoryQueries, TheOrderIsWrittenByTableName)
{
    const auto orders = [this] {
        return Rows(QStringLiteral("SELECT tablename||'='||display_order FROM zsys_categories "
                                   "WHERE tablename IN ('WEBSITES','CONTACTS','BANK_ACCOUNTS') ORDER BY display_order"));
    };
    // A table's order is its 1-based place in the list. The unknown name is skipped but still uses
    // place 3, so BANK_ACCOUNTS gets 4, not 3.
    Write_Category_Order({QStringLiteral("WEBSITES"), QStringLiteral("CONTACTS"), QStringLiteral("no such table"),
                          QStringLiteral("BANK_ACCOUNTS")});
    const QStringList expected = {QStringLiteral("WEBSITES=1"), QStringLiteral("CONTACTS=2"),
                                  QStringLiteral("BANK_ACCOUNTS=4")};
    EXPECT_EQ(orders(), expected);
    // Reading the orders again after a reconnect shows they were written to the file.
    EXPECT_TRUE(Reconnect());
    EXPECT_EQ(orders(), expected);
}

TEST_F(CategoryQueries, ResetBringsBackEveryDefault)
{
    Set_Category_Title(QStringLiteral("VEHICLES"), QStringLiteral("Cars"));
    Set_Category_Active(QStringLiteral("CONTACTS"), false);
    Write_Category_Order({QStringLiteral("WEBSITES")});
    // ReOrder is set beforehand so the test can see that the reset clears it.
    Module1::ReOrder = true;
    ASSERT_TRUE(Reset_Categories());
    // Zero rows that are inactive or whose user title differs from the default description means
    // every category was reset.
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM zsys_categories WHERE active<>'TRUE' OR user_desc<>description")),
              QStringLiteral("0"));
    // BANK_ACCOUNTS is first again, matching the title order of a new file, so the order written
    // above was undone.
    EXPECT_EQ(Shown_Tables().first(), QStringLiteral("BANK_ACCOUNTS"));
    EXPECT_FALSE(Module1::ReOrder);
    EXPECT_TRUE(Module1::reload_category_screen);
}

// A category's count walks its id index, not its records, and an empty
// category counts 0.
TEST_F(CategoryQueries, RecordCountsReadTheIdIndex)
{
    // The query plan must use the covering index CONTACTS01, so the count reads the id index
    // rather than the table rows.
    const QString plan = Rows(QStringLiteral("EXPLAIN QUERY PLAN SELECT count(*) As cnt FROM CONTACTS")).join(QLatin1Char(' '));
    EXPECT_TRUE(plan.contains(QLatin1String("COVERING INDEX CONTACTS01"))) << plan.toStdString();
    // An empty category counts 0; three inserted ids count 3.
    EXPECT_EQ(Get_Rowcount(QStringLiteral("CONTACTS")), 0);
    Run(QStringLiteral("INSERT INTO CONTACTS (ID) VALUES (1),(2),(3)"));
    EXPECT_EQ(Get_Rowcount(QStringLiteral("CONTACTS")), 3);
}
