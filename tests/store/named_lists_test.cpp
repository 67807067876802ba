/*
 * Checks the named-list store against a new database: lists are created, checked for name clashes,
 * copied, deleted and listed in the mailing-list and cookbook tables through modDATABASE calls,
 * and the fixture's raw SQL then reads the rows back. A list is stored as one marker row written
 * by Create_List (pc_id -999 in the rows shown) plus one row per member id, so the helpers leave
 * the marker out when counting members. Names holding quotes and SQL text are used to show they
 * are stored intact, and a trigger forces a copy to fail part-way.
 */
#include "store/named_lists.h"

#include "store_fixture.h"

namespace {
// The two tables that hold named lists; each test keeps its lists to one of them and checks the
// other is untouched.
const QString kMail = QStringLiteral("ZSYS_MAILING_LIST");
const QString kCook = QStringLiteral("ZSYS_COOKBOOK");
} // namespace

class NamedLists : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        Create_Database();
    }

    // Every row of a list table as "name|id" strings, sorted by name and then id, so a whole table
    // can be compared in one expectation.
    QStringList Rows_Of(const QString& table)
    {
        return Rows(QStringLiteral("SELECT listname, pc_id FROM %1 ORDER BY 1, 2").arg(table));
    }

    // The ids of the list's member records, the marker row left out; false
    // when the query failed.
    bool Read_List_Members(const QString& list_table, const QString& name, QSet<int>& members)
    {
        // Cleared first so a failed query returns an empty set rather than the caller's old
        // contents.
        members.clear();
        // Quotes in the name are doubled for the SQL literal, so "O'BRIEN'S" is matched as
        // 'O''BRIEN''S'.
        const QString query = QStringLiteral("SELECT pc_id FROM %1 WHERE listname='%2' AND pc_id<>%3")
                                  .arg(list_table, QString(name).replace(QLatin1String("'"), QLatin1String("''")))
                                  .arg(modDATABASE::kListMarkerId);
        for (const QString& id : Rows(query))
            members.insert(id.toInt());
        // HasFailure covers every failure so far in the current test, so an earlier failed
        // expectation also makes this false.
        return !HasFailure();
    }
};

TEST_F(NamedLists, NamesAreBoundAndTheListsKeepToTheirTable)
{
    // A plain name, one with quotes, and one that would end the statement and add another if it
    // were pasted into SQL unescaped.
    const QString names[] = {QStringLiteral("FRIENDS"), QStringLiteral("O'BRIEN'S"), QStringLiteral("A'); DROP TABLE X; --")};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(modDATABASE::Create_List(kMail, name));
        bool in_use = false;
        // Asked in lower case and still found, so the clash check ignores case.
        ASSERT_TRUE(modDATABASE::List_Name_In_Use(kMail, name.toLower(), in_use));
        EXPECT_TRUE(in_use);
        // The same name in the other table is free: a list belongs to one table only.
        ASSERT_TRUE(modDATABASE::List_Name_In_Use(kCook, name, in_use));
        EXPECT_FALSE(in_use);
    }
    QStringList listed;
    ASSERT_TRUE(modDATABASE::Read_List_Names(kMail, listed));
    // Names come back sorted: "A'..." before "FRIENDS" before "O'BRIEN'S".
    EXPECT_EQ(listed, (QStringList{names[2], names[0], names[1]}));
    // Three lists with no members give three rows, so Create_List writes one row per list.
    EXPECT_EQ(Rows_Of(kMail).size(), 3);
    EXPECT_TRUE(Rows_Of(kCook).isEmpty());

    // An older list in lower case is still a duplicate of the capitals.
    Run(QStringLiteral("INSERT INTO ZSYS_COOKBOOK VALUES('soups', -999)"));
    bool in_use = false;
    ASSERT_TRUE(modDATABASE::List_Name_In_Use(kCook, QStringLiteral("SOUPS"), in_use));
    EXPECT_TRUE(in_use);
    // No box was opened by any of these calls.
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(NamedLists, CopyAndDeleteCarryEveryRowOfTheListAndNoOther)
{
    // An empty list, one member, and a thousand members written in one transaction.
    const int sizes[] = {0, 1, 1000};
    for (int size : sizes) {
        SCOPED_TRACE(size);
        // The apostrophe makes every name need escaping, e.g. "L'1000" and its copy "L'1000 COPY".
        const QString name = QStringLiteral("L'%1").arg(size);
        const QString copy = name + QStringLiteral(" COPY");
        ASSERT_TRUE(modDATABASE::Create_List(kMail, name));
        {
            // The member inserts are grouped; Commit must succeed before the list is copied.
            modDATABASE::Transaction group;
            for (int id = 1; id <= size; ++id)
                Run(QStringLiteral("INSERT INTO ZSYS_MAILING_LIST VALUES('%1', %2)").arg(QString(name).replace(QLatin1String("'"), QLatin1String("''"))).arg(id));
            ASSERT_TRUE(group.Commit());
        }
        // The copy is taken under a new name in the same table.
        ASSERT_TRUE(modDATABASE::Copy_List(kMail, name, copy));
        QSet<int> members, copied;
        ASSERT_TRUE(Read_List_Members(kMail, name, members));
        ASSERT_TRUE(Read_List_Members(kMail, copy, copied));
        EXPECT_EQ(members.size(), size);
        EXPECT_EQ(copied, members);
        // The marker's id never shows up as a member, so a list of size 0 reads as empty.
        EXPECT_FALSE(members.contains(modDATABASE::kListMarkerId));
        // The copy has exactly one -999 row, so copying does not add a second marker beside the
        // one for the new name.
        const QString count = QStringLiteral("SELECT count(*) FROM ZSYS_MAILING_LIST WHERE listname='%1' AND pc_id=-999");
        EXPECT_EQ(Value(count.arg(QString(copy).replace(QLatin1String("'"), QLatin1String("''")))), QStringLiteral("1"));

        // Deleting the source must leave the copy whole, since both share the table and member
        // ids.
        ASSERT_TRUE(modDATABASE::Delete_List(kMail, name));
        ASSERT_TRUE(Read_List_Members(kMail, name, members));
        EXPECT_TRUE(members.isEmpty());
        ASSERT_TRUE(Read_List_Members(kMail, copy, copied));
        EXPECT_EQ(copied.size(), size);
        QStringList listed;
        ASSERT_TRUE(modDATABASE::Read_List_Names(kMail, listed));
        EXPECT_FALSE(listed.contains(name));
        EXPECT_TRUE(listed.contains(copy));
    }
}

// Tables other than the two list tables are refused, whether the name is not a table at all or is
// a real category table.
TEST_F(NamedLists, OtherTablesAreRefusedAndAFailedWriteLeavesNothing)
{
    EXPECT_FALSE(modDATABASE::Create_List(QStringLiteral("?"), QStringLiteral("X")));
    EXPECT_FALSE(modDATABASE::Create_List(QStringLiteral("CONTACTS"), QStringLiteral("X")));
    QStringList names;
    EXPECT_FALSE(modDATABASE::Read_List_Names(QStringLiteral("?"), names));

    // SOUPS gets its marker row and member 1 before the copy is tried.
    ASSERT_TRUE(modDATABASE::Create_List(kCook, QStringLiteral("SOUPS")));
    Run(QStringLiteral("INSERT INTO ZSYS_COOKBOOK VALUES('SOUPS', 1)"));
    // The trigger refuses only member 1 going into STEWS, so STEWS's own marker row could be
    // inserted before the copy fails.
    Run(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON ZSYS_COOKBOOK WHEN NEW.pc_id = 1 AND NEW.listname='STEWS' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_FALSE(modDATABASE::Copy_List(kCook, QStringLiteral("SOUPS"), QStringLiteral("STEWS")));
    // Only SOUPS's rows remain and no STEWS marker, so the failed copy is undone as a whole.
    EXPECT_EQ(Rows_Of(kCook), (QStringList{QStringLiteral("SOUPS|-999"), QStringLiteral("SOUPS|1")}));
    // The database's refusal text reaches the user through the message store.
    EXPECT_TRUE(messages.Saw(QStringLiteral("refused")));
}
