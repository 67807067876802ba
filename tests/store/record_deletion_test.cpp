/*
 * Checks record deletion against a new database seeded with two records in each of five
 * categories, their favourites, their sub-record rows and their list rows. Delete_Record returns a
 * Deletion outcome (Deleted, Refused or Gone) and Delete_All_Records a bool; each test then reads
 * the surviving ids back with Left and Favourites. A trigger forces a failure part-way to show the
 * deletion is all or nothing, and table names that are no category, or that carry SQL text, are
 * shown to be refused before anything is touched.
 */
#include "store/record_deletion.h"

#include "store_fixture.h"

// Two records of a category, each with rows in every table that names it.
class RecordDeletion : public StoreTest
{
protected:
    // Seeding runs after Create_Database, since every table named here comes from the new schema.
    void SetUp() override
    {
        StoreTest::SetUp();
        Create_Database();
        // Records 1 and 2 in each category, each with a favourites row whose Record_ID and
        // DISPLAY_ORDER are both its id.
        for (const char* table : {"MEDICATIONS", "STOCK_401K", "CONTACTS", "RECIPES", "BANK_ACCOUNTS"}) {
            for (int id : {1, 2}) {
                Run(QStringLiteral("INSERT INTO %1 (ID) VALUES(%2)").arg(QLatin1String(table)).arg(id));
                Run(QStringLiteral("INSERT INTO ZSYS_FAVORITES VALUES('%1', %2, %2)").arg(QLatin1String(table)).arg(id));
            }
        }
        // Sub-record rows 1001 and 1002 point through SUB_ID at records 1 and 2, and list rows
        // point through PC_ID at the same ids.
        for (int id : {1, 2}) {
            for (const char* table : {"ZREF_INFO_RX", "ZREF_INFO_CONTACTS", "ZREF_INFO_MED_CONDITIONS", "ZREF_INFO_401K"})
                Run(QStringLiteral("INSERT INTO %1 (ID, SUB_ID) VALUES(%2, %3)").arg(QLatin1String(table)).arg(1000 + id).arg(id));
            Run(QStringLiteral("INSERT INTO ZSYS_MAILING_LIST VALUES('Friends', %1)").arg(id));
            Run(QStringLiteral("INSERT INTO ZSYS_COOKBOOK VALUES('Soups', %1)").arg(id));
        }
    }

    // The ids that each table holds for the category's records.
    QString Left(const QString& table, const QString& column = QStringLiteral("ID"))
    {
        // Ascending ids joined by commas, e.g. "1,2"; an empty table gives an empty string.
        return Rows(QStringLiteral("SELECT %1 FROM %2 ORDER BY 1").arg(column, table)).join(QLatin1Char(','));
    }
    QString Favourites(const QString& table)
    {
        // Only the favourites of the given category, so one category's deletions can be told from
        // another's.
        return Rows(QStringLiteral("SELECT Record_ID FROM ZSYS_FAVORITES WHERE Table_Name='%1' ORDER BY 1").arg(table))
            .join(QLatin1Char(','));
    }
};

TEST_F(RecordDeletion, ARecordGoesWithEverythingThatNamesItAndNothingElse)
{
    for (const char* table : {"MEDICATIONS", "STOCK_401K", "CONTACTS", "RECIPES", "BANK_ACCOUNTS"}) {
        SCOPED_TRACE(table);
        // Record 1 of each category in turn; every call must report Deleted.
        ASSERT_EQ(modDATABASE::Delete_Record(QString::fromLatin1(table), 1), modDATABASE::Deletion::Deleted);
        EXPECT_EQ(Left(QString::fromLatin1(table)), QStringLiteral("2"));
        EXPECT_EQ(Favourites(QString::fromLatin1(table)), QStringLiteral("2"));
    }
    const std::pair<const char*, const char*> dependents[] = {
        {"ZREF_INFO_RX", "SUB_ID"},     {"ZREF_INFO_CONTACTS", "SUB_ID"}, {"ZREF_INFO_MED_CONDITIONS", "SUB_ID"},
        {"ZREF_INFO_401K", "SUB_ID"},   {"ZSYS_MAILING_LIST", "PC_ID"},   {"ZSYS_COOKBOOK", "PC_ID"},
    };
    // After record 1 went from every category, only rows naming record 2 are left in each
    // sub-record and list table.
    for (const auto& [table, column] : dependents)
        EXPECT_EQ(Left(QString::fromLatin1(table), QString::fromLatin1(column)), QStringLiteral("2")) << table;
    // A successful deletion opens no box.
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(RecordDeletion, DeletingEveryRecordEmptiesOnlyThatCategory)
{
    // Deleting every medication empties its three sub-record tables below, but not ZREF_INFO_401K.
    ASSERT_TRUE(modDATABASE::Delete_All_Records(QStringLiteral("MEDICATIONS")));
    EXPECT_EQ(Left(QStringLiteral("MEDICATIONS")), QString());
    EXPECT_EQ(Favourites(QStringLiteral("MEDICATIONS")), QString());
    for (const char* table : {"ZREF_INFO_RX", "ZREF_INFO_CONTACTS", "ZREF_INFO_MED_CONDITIONS"})
        EXPECT_EQ(Left(QString::fromLatin1(table)), QString()) << table;
    // The 401K sub-records and STOCK_401K's records and favourites stay, as they belong to another
    // category.
    EXPECT_EQ(Left(QStringLiteral("ZREF_INFO_401K")), QStringLiteral("1001,1002"));
    EXPECT_EQ(Left(QStringLiteral("STOCK_401K")), QStringLiteral("1,2"));
    EXPECT_EQ(Favourites(QStringLiteral("STOCK_401K")), QStringLiteral("1,2"));
}

// A failing statement part-way leaves every row where it was.
TEST_F(RecordDeletion, AFailurePartWayDeletesNothing)
{
    // Every delete from one of the sub-record tables is refused.
    Run(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON ZREF_INFO_CONTACTS BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    // The refusal opens a box (checked by Saw below); 1 is set beforehand as its answer.
    messages.Answer({1});
    EXPECT_EQ(modDATABASE::Delete_Record(QStringLiteral("MEDICATIONS"), 1), modDATABASE::Deletion::Refused);
    EXPECT_EQ(Left(QStringLiteral("MEDICATIONS")), QStringLiteral("1,2"));
    // ZREF_INFO_RX rows and the favourites are still there, so whichever statements ran before the
    // refused one were undone too.
    EXPECT_EQ(Left(QStringLiteral("ZREF_INFO_RX"), QStringLiteral("SUB_ID")), QStringLiteral("1,2"));
    EXPECT_EQ(Favourites(QStringLiteral("MEDICATIONS")), QStringLiteral("1,2"));
    EXPECT_TRUE(messages.Saw(QStringLiteral("kept")));
}

// Only a category's own table is emptied, and never for an unsaved id.
TEST_F(RecordDeletion, RefusesWhatIsNoCategoryOrNoRecord)
{
    // A real category, but -1 is no saved record id.
    EXPECT_EQ(modDATABASE::Delete_Record(QStringLiteral("CONTACTS"), -1), modDATABASE::Deletion::Refused);
    // A system table, a sub-record table, an unknown name, two that carry SQL after a real name,
    // and an empty name.
    for (const char* table :
         {"ZSYS_FAVORITES", "ZREF_INFO_RX", "NO_SUCH_TABLE", "CONTACTS; DROP TABLE RECIPES", "CONTACTS WHERE 1", ""}) {
        SCOPED_TRACE(table);
        EXPECT_FALSE(modDATABASE::Delete_All_Records(QString::fromLatin1(table)));
        EXPECT_EQ(modDATABASE::Delete_Record(QString::fromLatin1(table), 1), modDATABASE::Deletion::Refused);
    }
    EXPECT_EQ(Left(QStringLiteral("CONTACTS")), QStringLiteral("1,2"));
    EXPECT_EQ(Left(QStringLiteral("RECIPES")), QStringLiteral("1,2"));
    // Ten favourites, five categories times two records, so no refused call touched them.
    EXPECT_EQ(Rows(QStringLiteral("SELECT count(*) FROM ZSYS_FAVORITES")), QStringList{QStringLiteral("10")});
    // Refusing a table name opens no box at all.
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// A record deleted meanwhile (from the list, by an import) is told, not
// taken for deleted.
TEST_F(RecordDeletion, ARecordThatIsGoneIsToldAndNothingElseIsDeleted)
{
    // The record is removed behind the store's back, leaving its dependants in place.
    Run(QStringLiteral("DELETE FROM MEDICATIONS WHERE ID=1"));
    EXPECT_EQ(modDATABASE::Delete_Record(QStringLiteral("MEDICATIONS"), 1), modDATABASE::Deletion::Gone);
    // Gone comes with exactly one message to the user.
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("This record no longer exists.")});
    // Rows that still name the missing record are not deleted.
    EXPECT_EQ(Left(QStringLiteral("ZREF_INFO_RX"), QStringLiteral("SUB_ID")), QStringLiteral("1,2"));
    EXPECT_EQ(Favourites(QStringLiteral("MEDICATIONS")), QStringLiteral("1,2"));
}
