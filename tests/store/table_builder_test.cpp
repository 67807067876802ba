/*
 * Tests that build tables through the globals table_name, table_description and DB_fields, then
 * check what DB_CREATE_TABLE leaves in the live database. DB_CREATE_TABLE leaves a table, its
 * layout rows in zsys_screens, zsys_category_display, zsys_report and zsys_categories, and a key
 * index. Each test starts from a new database with every table. Each sets the name and description
 * before adding fields, then reads the outcome back with SQL.
 */
#include "store_fixture.h"

using namespace modDATABASE;

// StoreTest::SetUp must run first: it points the database path at the temporary folder and
// installs the password answer before Create_Database connects. DB_fields is cleared afterwards so
// that each test's Add_Field calls build a list of their own.
class TableBuilder : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        Create_Database();
        DB_fields.clear();
    }

    QString Columns(const QString& table) { return Rows(QStringLiteral("PRAGMA table_info(%1)").arg(table)).join(QLatin1Char(';')); }
};

TEST_F(TableBuilder, DescriptorNamesAndTypes)
{
    struct Case
    {
        const char* name;
        const char* type;
        const char* stored_name;
        const char* stored_type;
    };
    // Names come back trimmed and upper-cased, and any spelling of "integer" becomes INTEGER.
    // Other types become TEXT, and so does " ID" with INTEGER. "*" passes through unchanged.
    const Case cases[] = {
        {"id", "integer", "ID", "INTEGER"},
        {"Sub_Id", "Integer", "SUB_ID", "INTEGER"},
        {" ID", "INTEGER", "ID", "TEXT"},
        {"born", "DATE", "BORN", "TEXT"},
        {"amount", "NUMBER", "AMOUNT", "TEXT"},
        {"*", "*", "*", "*"},
    };
    for (const Case& c : cases) {
        // Only field_name and field_type are checked, so the remaining constructor arguments are
        // the same for every case.
        const DB_info_record r(QString::fromLatin1(c.name), QString::fromLatin1(c.type), QStringLiteral("L"), 1, 2, 3,
                               true, FieldType::Text, 0, 0, 0, false, -1);
        EXPECT_EQ(r.field_name, QString::fromLatin1(c.stored_name)) << c.name;
        EXPECT_EQ(r.field_type, QString::fromLatin1(c.stored_type)) << c.name;
    }
}

TEST_F(TableBuilder, BuildsColumnsAndLayoutRows)
{
    table_name = QStringLiteral("my_things");
    table_description = QStringLiteral("My Things");
    // Its three trailing numbers are 0, so it gets no category_display or report row. It becomes
    // the primary key because "ID" is the key passed to DB_CREATE_TABLE.
    Add_Field(QStringLiteral("id"), QStringLiteral("integer"), QString(), -1, -1, -1, false, FieldType::KeyColumn, 0, 0, 0,
              true, -1);
    Add_Field(QStringLiteral("hidden"), QStringLiteral("TEXT"), QStringLiteral("Hidden"), 0, 1, 100, true, FieldType::Text, 2,
              3, 4, false, -1);
    Add_Field(QStringLiteral("block"), QStringLiteral("TEXT"), QStringLiteral("Block"), 150, 2, 810, true,
              FieldType::SubRecordBlock, 0, 0, 0, false, -1);
    // A label becomes a zsys_screens row with "*" as name and type, width 0 and the flags
    // False|True, but adds no column.
    Add_Label(QStringLiteral("Heading"), 150, 3);
    ASSERT_TRUE(DB_CREATE_TABLE(QStringLiteral("ID")));
    EXPECT_EQ(table_name, QStringLiteral("MY_THINGS"));
    // Only ID and HIDDEN become columns; the SubRecordBlock field and the label are layout rows
    // only.
    EXPECT_EQ(Columns(QStringLiteral("MY_THINGS")), QStringLiteral("0|ID|INTEGER|0||1;1|HIDDEN|TEXT|0||0"));
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM zsys_screens WHERE tablename='MY_THINGS' ORDER BY rowid")),
              (QStringList{QStringLiteral("MY_THINGS|BLOCK|TEXT|Block|150|2|810|%1|True|False|-1").arg(FieldType::SubRecordBlock),
                           QStringLiteral("MY_THINGS|*|*|Heading|150|3|0|%1|False|True|-1").arg(FieldType::SectionHeading)}));
    // HIDDEN's numbers 2, 3 and 4 split between the tables: category_display takes 2|3 and report
    // takes 2|4.
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM zsys_category_display WHERE tablename='MY_THINGS'")),
              QStringList{QStringLiteral("MY_THINGS|HIDDEN|2|3")});
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM zsys_report WHERE tablename='MY_THINGS'")),
              QStringList{QStringLiteral("MY_THINGS|HIDDEN|2|4")});
    EXPECT_EQ(Value(QStringLiteral("SELECT * FROM zsys_categories WHERE tablename='MY_THINGS'")),
              QStringLiteral("MY_THINGS|My Things|My Things|TRUE|0|TRUE"));
    // The index is named after the table plus "01" and covers the key column.
    EXPECT_EQ(Value(QStringLiteral("SELECT sql FROM sqlite_master WHERE name='MY_THINGS01'")),
              QStringLiteral("CREATE INDEX MY_THINGS01 ON MY_THINGS (ID)"));
}

TEST_F(TableBuilder, ReportRowsOnlyForCategoryTables)
{
    // A ZREF_ table gets no zsys_report row, while the ZDOC_ and unprefixed tables do.
    for (const char* name : {"ZREF_EXTRA", "ZDOC_EXTRA", "PLAIN_EXTRA"}) {
        // Each pass clears DB_fields, so every table holds only its own column A.
        DB_fields.clear();
        table_name = QString::fromLatin1(name);
        table_description = QStringLiteral("-sub");
        Add_Field(QStringLiteral("A"), QStringLiteral("TEXT"), QStringLiteral("A"), 150, 1, 10, true, FieldType::Text, 1, 1, 1,
                  false, -1);
        // An empty key gives neither a primary key nor an index.
        ASSERT_TRUE(DB_CREATE_TABLE(QString()));
    }
    EXPECT_EQ(Rows(QStringLiteral("SELECT tablename FROM zsys_report WHERE tablename LIKE '%EXTRA' ORDER BY 1")),
              (QStringList{QStringLiteral("PLAIN_EXTRA"), QStringLiteral("ZDOC_EXTRA")}));
    // No key: no primary key and no index; a "-" description registers no category.
    EXPECT_EQ(Columns(QStringLiteral("PLAIN_EXTRA")), QStringLiteral("0|A|TEXT|0||0"));
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name='PLAIN_EXTRA01'")), QStringLiteral("0"));
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM zsys_categories WHERE tablename LIKE '%EXTRA'")), QStringLiteral("0"));
}

TEST_F(TableBuilder, RebuildingATableDoesNotDoubleItsRows)
{
    // Dropping VEHICLES makes the reconnect build it again, while its layout rows from the first
    // build stay in place.
    Run(QStringLiteral("DROP TABLE VEHICLES"));
    // UNION ALL keeps the four counts as four rows in this order; UNION would merge equal counts.
    const QStringList before = Rows(QStringLiteral("SELECT count(*) FROM zsys_category_display WHERE tablename='VEHICLES' "
                                                   "UNION ALL SELECT count(*) FROM zsys_report WHERE tablename='VEHICLES' "
                                                   "UNION ALL SELECT count(*) FROM zsys_screens WHERE tablename='VEHICLES' "
                                                   "UNION ALL SELECT count(*) FROM zsys_categories WHERE tablename='VEHICLES'"));
    // A user's change to the description has to survive the rebuild, so the rebuild must not
    // rewrite existing category rows.
    Run(QStringLiteral("UPDATE zsys_categories SET user_desc='Cars' WHERE tablename='VEHICLES'"));
    ASSERT_TRUE(Reconnect());
    EXPECT_EQ(Rows(QStringLiteral("SELECT count(*) FROM zsys_category_display WHERE tablename='VEHICLES' "
                                  "UNION ALL SELECT count(*) FROM zsys_report WHERE tablename='VEHICLES' "
                                  "UNION ALL SELECT count(*) FROM zsys_screens WHERE tablename='VEHICLES' "
                                  "UNION ALL SELECT count(*) FROM zsys_categories WHERE tablename='VEHICLES'")),
              before);
    EXPECT_EQ(Value(QStringLiteral("SELECT user_desc FROM zsys_categories WHERE tablename='VEHICLES'")), QStringLiteral("Cars"));
}

TEST_F(TableBuilder, RefusesNamesThatAreNotPlainIdentifiers)
{
    table_name = QStringLiteral("T1");
    table_description = QStringLiteral("It's mine");
    // The field name holds SQL of its own; DB_CREATE_TABLE must refuse it with a message and run
    // nothing.
    Add_Field(QStringLiteral("A TEXT); DROP TABLE CONTACTS; --"), QStringLiteral("TEXT"), QStringLiteral("A"), 150, 1, 10,
              true, FieldType::Text, 0, 0, 0, false, -1);
    EXPECT_FALSE(DB_CREATE_TABLE(QStringLiteral("ID")));
    EXPECT_TRUE(messages.Saw(QStringLiteral("cannot be used")));
    // CONTACTS still existing shows that the DROP inside the name never ran.
    EXPECT_TRUE(DB_Table_Exists(QStringLiteral("CONTACTS")));
    EXPECT_FALSE(DB_Table_Exists(QStringLiteral("T1")));

    // Apostrophes in labels and titles are values, not SQL.
    DB_fields.clear();
    messages.Clear();
    Add_Field(QStringLiteral("A"), QStringLiteral("TEXT"), QStringLiteral("Owner's"), 150, 1, 10, true, FieldType::Text, 0, 0,
              0, false, -1);
    // The same table name and description are reused. The label and description hold apostrophes
    // that must be stored as text.
    ASSERT_TRUE(DB_CREATE_TABLE(QStringLiteral("")));
    EXPECT_EQ(Value(QStringLiteral("SELECT user_desc FROM zsys_categories WHERE tablename='T1'")), QStringLiteral("It's mine"));
}
