#include "store_fixture.h"
#include "store/long_values.h"
#include "store/sqlcipher.h"
#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>

#include "file_faults.h"

#include "store/record_writer.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSemaphore>
#include <functional>

using modDATABASE::DB_Execute;

class Execution : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        Create_Database();
    }
};

// Whether the connection was let go or its file closed, nothing runs and
// no box tells of a failure: the tables are still there, in a file not open.
TEST_F(Execution, NothingRunsWhileNotConnected)
{
    struct Case
    {
        const char* how;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"connection let go", [] { modDATABASE::DB_IS_CONNECTED = false; }},
        {"file closed", [] { modDATABASE::DB->Close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Create_Database();
        c.leave();
        std::unique_ptr<RecordSet> rs;
        EXPECT_FALSE(DB_Execute(QStringLiteral("DELETE FROM zsys_favorites")));
        EXPECT_FALSE(modDATABASE::DB_Select(QStringLiteral("SELECT 1"), rs));
        EXPECT_FALSE(rs);
        EXPECT_EQ(modDATABASE::Get_Rowcount(QStringLiteral("CONTACTS")), 0);
        EXPECT_EQ(messages.Texts(), QStringList());
    }
}

TEST_F(Execution, FailuresAndTheDropExemption)
{
    struct Case
    {
        const char* statement;
        bool result;
        bool box;
    };
    const Case cases[] = {
        {"drop table no_such_table", true, false},
        {" DROP table no_such_table", false, true},
        {"INSERT INTO no_such_table VALUES(1)", false, true},
        // One statement at a time: what follows it is refused, not run.
        {"INSERT INTO zsys_favorites VALUES('A',1,1); DELETE FROM zsys_categories", false, true},
        {"INSERT INTO zsys_favorites VALUES('A',2,2);  -- a comment", true, false},
    };
    for (const Case& c : cases) {
        messages.Clear();
        SCOPED_TRACE(c.statement);
        EXPECT_EQ(DB_Execute(QString::fromLatin1(c.statement)), c.result);
        EXPECT_EQ(!messages.Messages().isEmpty(), c.box);
    }
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM zsys_categories")), QStringLiteral("33"));
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM zsys_favorites")), QStringLiteral("1"));
}

TEST_F(Execution, ErrorBoxText)
{
    EXPECT_FALSE(DB_Execute(QStringLiteral("INSERT INTO nowhere  VALUES(1)\n\nSELECT")));
    ASSERT_EQ(messages.Messages().size(), 1);
    EXPECT_EQ(messages.Messages().first().flags, 16);
    const QString text = messages.Messages().first().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Database Error^Error Number : 1^Message : "))) << text.toStdString();
    // Two blanks break the line, an empty line shows as one line break.
    EXPECT_TRUE(text.endsWith(QStringLiteral("\nINSERT INTO nowhere\nVALUES(1)\nSELECT"))) << text.toStdString();

    EXPECT_EQ(modDATABASE::DB_Error_Text(26, QStringLiteral("file is encrypted or is not a database"), QString()),
              QStringLiteral("Database Error^Error Number : 26^Message : file is encrypted or is not a database"));
    const QString longStatement = QStringLiteral("SELECT ") + QString(5000, QLatin1Char('x'));
    const QString shown = modDATABASE::DB_Error_Text(1, QStringLiteral("m"), longStatement);
    EXPECT_LT(shown.size(), 2100);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
}

TEST_F(Execution, StatementsJoinAnOpenGroup)
{
    {
        modDATABASE::Transaction group;
        EXPECT_TRUE(DB_Execute(QStringLiteral("INSERT INTO zsys_favorites VALUES('A',1,1)")));
        EXPECT_FALSE(DB_Execute(QStringLiteral("INSERT INTO nowhere VALUES(1)")));
        EXPECT_TRUE(DB_Execute(QStringLiteral("INSERT INTO zsys_favorites VALUES('B',2,2)")));
        // Dropped without commit: both inserts go.
    }
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM zsys_favorites")), QStringLiteral("0"));
    {
        modDATABASE::Transaction group;
        EXPECT_TRUE(DB_Execute(QStringLiteral("INSERT INTO zsys_favorites VALUES('A',1,1)")));
        EXPECT_TRUE(group.Commit());
    }
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM zsys_favorites")), QStringLiteral("1"));
}

// A group whose write lock another program still holds after the wait has
// waited once: the statements run in it, and the groups nested in it, fail
// at once with the same error, nothing is written, and its commit shows
// that error. A file that cannot take a write lock at all still opens the
// group, its writes tell why, and the empty group commits.
TEST_F(Execution, AGroupWaitsOnceForAnotherProgramsLock)
{
    struct Case
    {
        const char* name;
        std::function<void()> fault;
        int waits;
        int code;
        bool commits;
    };
    std::unique_ptr<OtherProgram> other;
    const Case cases[] = {
        {"another program writing",
         [&] {
             other = std::make_unique<OtherProgram>(Database_File());
             ASSERT_TRUE(other->Run("BEGIN IMMEDIATE"));
         },
         1, 5, false},
        {"a read-only connection", [this] { Run(QStringLiteral("PRAGMA query_only=1")); }, 0, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Clear();
        // Every wait is counted and given up at once, so that nothing sleeps.
        int waits = 0;
        sqlite3_busy_handler(
            modDATABASE::DB->Handle(),
            [](void* counted, int) {
                ++*static_cast<int*>(counted);
                return 0;
            },
            &waits);
        c.fault();
        {
            modDATABASE::Transaction group;
            EXPECT_EQ(modDATABASE::Insert_Record(QStringLiteral("CONTACTS"), 1, {}).code, c.code);
            {
                modDATABASE::Transaction nested;
                EXPECT_EQ(modDATABASE::Stamp_Database(QDateTime(QDate(2024, 5, 1), QTime(9, 0))).code, c.code);
            }
            EXPECT_EQ(group.Commit(), c.commits);
        }
        EXPECT_EQ(waits, c.waits);
        EXPECT_FALSE(modDATABASE::DB->InTransaction());
        EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM CONTACTS")), QStringLiteral("0"));
        if (c.commits) {
            EXPECT_TRUE(messages.Messages().isEmpty());
        } else {
            ASSERT_EQ(messages.Messages().size(), 1);
            EXPECT_TRUE(messages.Saw(QStringLiteral("Error Number : %1").arg(c.code)));
        }
        other.reset();
        Run(QStringLiteral("PRAGMA query_only=0"));
    }
}

// A record's values bind with their own types, and a failing one is
// reported like any other statement.
TEST_F(Execution, TypedValuesBindAsTheyAre)
{
    Run(QStringLiteral("CREATE TABLE LOOSE_VALUES (A, B, C, D)"));
    const QVector<StoredValue> values = {StoredValue(), StoredValue::FromInteger(-12),
                                         StoredValue::FromReal(0.5, QStringLiteral(".5")),
                                         StoredValue::FromText(QStringLiteral("it's"))};
    EXPECT_TRUE(modDATABASE::DB_Execute_Bound(QStringLiteral("INSERT INTO LOOSE_VALUES VALUES (?1, ?2, ?3, ?4)"), values));
    EXPECT_EQ(Value(QStringLiteral("SELECT typeof(A)||typeof(B)||typeof(C)||typeof(D) FROM LOOSE_VALUES")),
              QStringLiteral("nullintegerrealtext"));
    EXPECT_EQ(Value(QStringLiteral("SELECT quote(B)||quote(C)||quote(D) FROM LOOSE_VALUES")), QStringLiteral("-120.5'it''s'"));
    EXPECT_TRUE(messages.Messages().isEmpty());

    EXPECT_FALSE(modDATABASE::DB_Execute_Bound(QStringLiteral("INSERT INTO nowhere VALUES (?1)"), values.mid(0, 1)));
    EXPECT_TRUE(messages.Saw(QStringLiteral("no such table")));
}

// One statement run again and again (as an import does) takes only the
// values of each run: none are left over from the run before, and a run
// that failed leaves nothing behind.
TEST_F(Execution, AStatementRunAgainTakesOnlyItsOwnValues)
{
    Run(QStringLiteral("CREATE TABLE REPEATED (ID INTEGER PRIMARY KEY, A, B)"));
    const QString insert = QStringLiteral("INSERT INTO REPEATED (ID, A, B) VALUES (?1, ?2, ?3)");
    const QString select = QStringLiteral("SELECT quote(A)||quote(B) FROM REPEATED WHERE ID=?1");
    SQLiteDatabase& db = *modDATABASE::DB;
    EXPECT_TRUE(db.SQLExecute(insert, QStringList{QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(db.SQLExecute(insert, QStringList{QStringLiteral("2"), QStringLiteral("c")}));
    EXPECT_FALSE(db.SQLExecute(insert, QStringList{QStringLiteral("2"), QStringLiteral("twice")}));
    EXPECT_TRUE(db.SQLExecute(insert, QStringList{QStringLiteral("3")}));
    for (const auto& [id, row] : {std::pair{"1", "'a''b'"}, std::pair{"2", "'c'NULL"}, std::pair{"3", "NULLNULL"}}) {
        auto rs = db.SQLSelect(select, {QString::fromLatin1(id)});
        ASSERT_TRUE(rs);
        EXPECT_EQ(rs->IdxField(0).StringValue(), QString::fromLatin1(row)) << id;
    }
    // Nothing kept holds the table: it goes, and the file closes.
    Run(QStringLiteral("DROP TABLE REPEATED"));
    db.Close();
    EXPECT_FALSE(db.IsOpen());
    EXPECT_TRUE(db.Connect());
}

TEST_F(Execution, RecordSetReadsColumnsByNameIgnoringCase)
{
    std::unique_ptr<RecordSet> rs;
    ASSERT_TRUE(modDATABASE::DB_Select(
        QStringLiteral("SELECT count(*) AS cnt, 'True' AS flag, 2.5 AS amount, NULL AS nothing FROM zsys_categories"), rs));
    EXPECT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Field(QStringLiteral("CNT")).IntegerValue(), 33);
    EXPECT_TRUE(rs->Field(QStringLiteral("Flag")).BooleanValue());
    EXPECT_DOUBLE_EQ(rs->Field(QStringLiteral("amount")).DoubleValue(), 2.5);
    EXPECT_EQ(rs->Field(QStringLiteral("amount")).CurrencyValue().amount, 25000);
    EXPECT_EQ(rs->Field(QStringLiteral("nothing")).StringValue(), QString());
    EXPECT_EQ(rs->Field(QStringLiteral("nothing")).IntegerValue(), 0);
    rs->MoveNext();
    EXPECT_TRUE(rs->EOF_());
    EXPECT_EQ(rs->Field(QStringLiteral("cnt")).StringValue(), QString());
}

// A stored cost read as a currency amount (four decimals), read whole as
// totals add it up: one that the currency cannot hold, however it is
// written, reads as out of range instead of a wrapped amount; text that is
// not one number whole is no amount at all, never 0 or a part of it.
TEST_F(Execution, CurrencyAmountsReadWholeOrNotAtAll)
{
    using Reading = NumberText::Stored_Amount::Reading;
    const struct
    {
        const char* stored;
        Reading reading;
        qint64 amount;
    } cases[] = {
        {"12.5", Reading::Held, 125000},
        {" -0.00005 ", Reading::Held, -1},
        {"900000000000000", Reading::Held, 9000000000000000000},
        {"-900000000000000", Reading::Held, -9000000000000000000},
        {"0.12345", Reading::Held, 1235},
        {"922337203685477.5807", Reading::Held, 9223372036854775807},
        {"-922337203685477.58074", Reading::Held, -9223372036854775807},
        {"1.5e3", Reading::Held, 15000000},
        {"", Reading::Held, 0},
        {nullptr, Reading::Held, 0},
        {"922337203685477.58075", Reading::Out_Of_Range, 0},
        {"922337203685477.5808", Reading::Out_Of_Range, 0},
        {"1e300", Reading::Out_Of_Range, 0},
        {"-1e300", Reading::Out_Of_Range, 0},
        {"9.3e18", Reading::Out_Of_Range, 0},
        {"9223372036854775807", Reading::Out_Of_Range, 0},
        {"99999999999999999999999", Reading::Out_Of_Range, 0},
        {"1000000000000000", Reading::Out_Of_Range, 0},
        {"1e400", Reading::Out_Of_Range, 0},
        {"NaN", Reading::Not_Whole, 0},
        {"inf", Reading::Not_Whole, 0},
        {"-inf", Reading::Not_Whole, 0},
        {"Infinity", Reading::Not_Whole, 0},
        {"abc", Reading::Not_Whole, 0},
        {"1.234,56", Reading::Not_Whole, 0},
        {"$1,200.50", Reading::Not_Whole, 0},
        {"50k", Reading::Not_Whole, 0},
        {"CHF 900", Reading::Not_Whole, 0},
        {"12 shares", Reading::Not_Whole, 0},
        {"1e400 dollars", Reading::Not_Whole, 0},
    };
    int id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "NULL");
        const QString stored = c.stored ? QString::fromUtf8(c.stored) : QString();
        const QString row = QString::number(++id);
        ASSERT_TRUE(modDATABASE::DB_Execute_Bound(QStringLiteral("INSERT INTO INVENTORY (ID, INIT_COST) VALUES (?1, ?2)"),
                                                  {row, stored}));
        std::unique_ptr<RecordSet> rs;
        ASSERT_TRUE(modDATABASE::DB_Select_Bound(QStringLiteral("SELECT INIT_COST FROM INVENTORY WHERE ID=?1"), {row}, rs));
        const NumberText::Stored_Amount amount = rs->Field(QStringLiteral("init_cost")).CurrencyValue();
        EXPECT_EQ(amount.reading, c.reading);
        EXPECT_EQ(amount.amount, c.amount);
    }
}

TEST_F(Execution, TableExistenceAndTitles)
{
    EXPECT_TRUE(modDATABASE::DB_Table_Exists(QStringLiteral("zsys_screens")));
    EXPECT_FALSE(modDATABASE::DB_Table_Exists(QStringLiteral("zsys_screen")));
    Run(QStringLiteral("UPDATE zsys_categories SET user_desc='' WHERE tablename='VEHICLES'"));
    Run(QStringLiteral("UPDATE zsys_categories SET user_desc='My Cars' WHERE tablename='HARDWARE'"));
    EXPECT_EQ(modDATABASE::Get_Table_Description(QStringLiteral("VEHICLES")), QStringLiteral("Vehicles"));
    EXPECT_EQ(modDATABASE::Get_Table_Description(QStringLiteral("HARDWARE")), QStringLiteral("My Cars"));
    // The user's title as shown: apostrophes back, blanks trimmed.
    Run(QStringLiteral("UPDATE zsys_categories SET user_desc=' Pat`s Boats ' WHERE tablename='VEHICLES'"));
    EXPECT_EQ(modDATABASE::Get_Table_Description(QStringLiteral("VEHICLES")), QStringLiteral("Pat's Boats"));
    EXPECT_EQ(modDATABASE::Get_Table_Description(QStringLiteral("NOTHING")), QString());
    EXPECT_EQ(modDATABASE::Get_Table_Description(QStringLiteral("x' OR '1'='1")), QString());
}

// Commits the engine refuses: a deferred constraint that the transaction
// breaks (the engine keeps it open) and a commit hook that vetoes every
// commit (the engine rolls back itself).
class RefusedCommit : public Execution
{
protected:
    void SetUp() override
    {
        Execution::SetUp();
        Run(QStringLiteral("PRAGMA foreign_keys=ON"));
        Run(QStringLiteral("CREATE TABLE parent (id INTEGER PRIMARY KEY)"));
        Run(QStringLiteral("CREATE TABLE child (id INTEGER PRIMARY KEY, parent_id INTEGER "
                           "REFERENCES parent(id) DEFERRABLE INITIALLY DEFERRED)"));
        messages.Clear();
    }
    void TearDown() override
    {
        if (modDATABASE::DB && modDATABASE::DB->IsOpen())
            sqlite3_commit_hook(modDATABASE::DB->Handle(), nullptr, nullptr);
        Execution::TearDown();
    }

    void Veto_Commits() { sqlite3_commit_hook(modDATABASE::DB->Handle(), [](void*) { return 1; }, nullptr); }

    // What another program sees: only committed rows.
    QString Committed(const char* sql)
    {
        OtherProgram other(Database_File());
        return other.Value(sql);
    }
};

TEST_F(RefusedCommit, StatementIsRolledBackAndTheNextOneCommitsOnItsOwn)
{
    EXPECT_FALSE(DB_Execute(QStringLiteral("INSERT INTO child VALUES (1, 99)")));
    ASSERT_EQ(messages.Messages().size(), 1);
    EXPECT_TRUE(messages.Saw(QStringLiteral("Database Error^Error Number : 19^Message : FOREIGN KEY constraint failed")));
    EXPECT_FALSE(modDATABASE::DB->InTransaction());

    EXPECT_TRUE(DB_Execute(QStringLiteral("INSERT INTO parent VALUES (5)")));
    EXPECT_EQ(Committed("SELECT group_concat(id) FROM parent"), QStringLiteral("5"));
    EXPECT_EQ(Committed("SELECT count(*) FROM child"), QStringLiteral("0"));
}

TEST_F(RefusedCommit, GroupIsRolledBackWholeAndReported)
{
    struct Case
    {
        const char* name;
        bool veto;
        const char* shown;
    };
    const Case cases[] = {
        {"deferred constraint", false, "FOREIGN KEY constraint failed"},
        {"vetoed commit", true, "Error Number : 19"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Clear();
        if (c.veto)
            Veto_Commits();
        {
            modDATABASE::Transaction group;
            EXPECT_TRUE(DB_Execute(QStringLiteral("INSERT INTO parent VALUES (7)")));
            EXPECT_TRUE(DB_Execute(c.veto ? QStringLiteral("INSERT INTO parent VALUES (8)")
                                          : QStringLiteral("INSERT INTO child VALUES (2, 99)")));
            EXPECT_FALSE(group.Commit());
        }
        sqlite3_commit_hook(modDATABASE::DB->Handle(), nullptr, nullptr);
        ASSERT_EQ(messages.Messages().size(), 1);
        EXPECT_TRUE(messages.Saw(QString::fromLatin1(c.shown)));
        EXPECT_FALSE(modDATABASE::DB->InTransaction());
        EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM parent")), QStringLiteral("0"));

        // Nothing of the group is carried into the next statement.
        EXPECT_TRUE(DB_Execute(QStringLiteral("INSERT INTO parent VALUES (9)")));
        EXPECT_EQ(Committed("SELECT group_concat(id) FROM parent"), QStringLiteral("9"));
        Run(QStringLiteral("DELETE FROM parent"));
    }
}

// A record's long value is read on a connection of its own, under the key
// in force, whole and as the window's would read it; a record that is gone
// or a read told to stop gives nothing. The page reads the record with
// the long value left out, a short one kept.
TEST_F(StoreTest, ALongValueIsReadOnAConnectionOfItsOwn)
{
    Create_Database();
    const QString long_value = QStringLiteral("caf\u00e9 \U0001F600 ").repeated(300'000);
    ASSERT_TRUE(modDATABASE::DB_Execute_Bound(QStringLiteral("INSERT INTO CONTACTS (ID, NOTES, COMPANY) VALUES(1, ?1, 'Acme'), (2, 'short', NULL)"),
                                              QStringList{long_value}));
    struct Case
    {
        const char* what;
        QString key;   // empty: a plain file
        int id;
        bool stopped;
        std::optional<QString> read;
    };
    const Case cases[] = {
        {"a plain file", QString(), 1, false, long_value},
        {"an encrypted file", QStringLiteral("k3y"), 1, false, long_value},
        {"a record that is gone", QStringLiteral("k3y"), 3, false, std::nullopt},
        {"told to stop", QStringLiteral("k3y"), 1, true, std::nullopt},
    };
    for (const Case& c : cases) {
        if (!c.key.isEmpty() && !modDATABASE::Database_Is_Encrypted) {
            ASSERT_TRUE(modDATABASE::DB_Set_Encrypt(c.key)) << c.what;
        }
        const modDATABASE::Value_Reader reader(QStringLiteral("CONTACTS"), QStringLiteral("NOTES"), c.id);
        std::atomic<bool> stop(c.stopped);
        std::optional<QString> read;
        std::thread worker([&] { read = reader.Read(stop); });
        worker.join();
        EXPECT_TRUE(read == c.read) << c.what;
    }

    // The size of each is known without reading it, encrypted as well.
    EXPECT_EQ(modDATABASE::Stored_Size(QStringLiteral("CONTACTS"), QStringLiteral("NOTES"), 1), long_value.toUtf8().size());
    EXPECT_EQ(modDATABASE::Stored_Size(QStringLiteral("CONTACTS"), QStringLiteral("NOTES"), 2), 5);
    EXPECT_EQ(modDATABASE::Stored_Size(QStringLiteral("CONTACTS"), QStringLiteral("COMPANY"), 2), -1);
    EXPECT_EQ(modDATABASE::Stored_Size(QStringLiteral("CONTACTS"), QStringLiteral("NOTES"), 3), -1);
    const QString columns = modDATABASE::Columns_Leaving_Out(QStringLiteral("CONTACTS"), {QStringLiteral("notes")});
    EXPECT_EQ(Rows(QStringLiteral("SELECT ID, NOTES, COMPANY FROM (SELECT %1 FROM CONTACTS) ORDER BY ID").arg(columns)),
              (QStringList{QStringLiteral("1||Acme"), QStringLiteral("2||")}));
    EXPECT_TRUE(Value(QStringLiteral("SELECT typeof(NOTES) FROM (SELECT %1 FROM CONTACTS) WHERE ID=1").arg(columns)) == QStringLiteral("null"));
}

namespace {

// Holds the first reading of CONTACTS on a connection opened while it is
// installed, once inside, until the reader is told to stop or the test lets
// it go.
struct Held_Read
{
    explicit Held_Read(std::atomic<bool>& read_stop) : stop(&read_stop) {}
    std::atomic<bool>* stop;
    QSemaphore inside;
    std::atomic<bool> let_go{false};
    std::atomic<bool> held{false};
};
Held_Read* g_held = nullptr;

int holdFirstRead(void* held_read, int action, const char* table, const char*, const char*, const char*)
{
    auto* held = static_cast<Held_Read*>(held_read);
    if (action == SQLITE_READ && table && qstrcmp(table, "CONTACTS") == 0 && !held->held.exchange(true)) {
        held->inside.release();
        while (!held->stop->load() && !held->let_go.load())
            std::this_thread::yield();
    }
    return SQLITE_OK;
}

int holdReadsOf(sqlite3* handle, char**, const sqlite3_api_routines*)
{
    sqlite3_set_authorizer(handle, holdFirstRead, g_held);
    return SQLITE_OK;
}

} // namespace

// The long value's reader reads inside the gate of the window's connection:
// the closing of the file while it reads stops it, and is over only once its
// connection has closed (the window's, the last, takes the write-ahead
// journal away). A reader made before the closing reads nothing after it.
TEST_F(StoreTest, ClosingTheFileStopsTheLongValueReadAndWaitsForIt)
{
    Create_Database();
    ASSERT_TRUE(modDATABASE::DB_Execute_Bound(QStringLiteral("INSERT INTO CONTACTS (ID, NOTES) VALUES(1, ?1)"),
                                              QStringList{QStringLiteral("note ").repeated(200'000)}));
    const QString journal = Database_File() + QStringLiteral("-wal");
    ASSERT_TRUE(QFileInfo::exists(journal));
    const modDATABASE::Value_Reader reader(QStringLiteral("CONTACTS"), QStringLiteral("NOTES"), 1);
    std::atomic<bool> stop(false);
    Held_Read held(stop);
    g_held = &held;
    const auto entry = reinterpret_cast<void (*)()>(&holdReadsOf);
    sqlite3_auto_extension(entry);
    std::optional<QString> read;
    std::thread worker([&] { read = reader.Read(stop); });
    held.inside.acquire();
    sqlite3_cancel_auto_extension(entry);
    modDATABASE::DB->Close();
    EXPECT_TRUE(stop.load()) << "the closing did not stop the read";
    EXPECT_FALSE(QFileInfo::exists(journal)) << "the reader's connection was open when the file closed";
    held.let_go = true;
    worker.join();
    EXPECT_FALSE(read.has_value());

    ASSERT_TRUE(modDATABASE::DB_Connect());
    std::atomic<bool> again(false);
    std::thread later([&] { read = reader.Read(again); });
    later.join();
    EXPECT_FALSE(read.has_value()) << "read a file that the program had let go";
}

// A stop interrupts the statement that a reader of its own has under way,
// however long its one step would run: whether the file closes or the
// reader alone is told.
TEST_F(StoreTest, AStopInterruptsTheStatementOfAReaderOfItsOwn)
{
    Create_Database();
    struct Case
    {
        const char* what;
        std::function<void(modDATABASE::Own_Connection&, std::atomic<bool>&)> stop;
    };
    const Case cases[] = {
        {"the file closes", [](modDATABASE::Own_Connection&, std::atomic<bool>&) { modDATABASE::DB->Close(); }},
        {"the reader is told", [](modDATABASE::Own_Connection& connection, std::atomic<bool>& stop) { connection.Stop(stop); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!modDATABASE::DB->IsOpen()) {
            ASSERT_TRUE(modDATABASE::DB_Connect());
        }
        modDATABASE::Own_Connection connection;
        std::atomic<bool> stop(false);
        QSemaphore inside;
        int step = SQLITE_OK;
        std::thread worker([&] {
            if (!connection.Open(stop)) {
                inside.release();
                return;
            }
            sqlite3* handle = connection.Database().Handle();
            // Counts to many millions in one step, and says when it began.
            sqlite3_create_function(handle, "began", 0, SQLITE_UTF8, &inside,
                                    [](sqlite3_context* context, int, sqlite3_value**) {
                                        static_cast<QSemaphore*>(sqlite3_user_data(context))->release();
                                        sqlite3_result_int(context, 1);
                                    },
                                    nullptr, nullptr);
            sqlite3_stmt* count = nullptr;
            sqlite3_prepare_v2(handle,
                               "WITH RECURSIVE c(x) AS (SELECT began() UNION ALL SELECT x + 1 FROM c WHERE x < 10000000) "
                               "SELECT count(*) FROM c",
                               -1, &count, nullptr);
            step = sqlite3_step(count);
            sqlite3_finalize(count);
            connection.Close();
        });
        inside.acquire();
        c.stop(connection, stop);
        worker.join();
        EXPECT_EQ(step, SQLITE_INTERRUPT);
        EXPECT_TRUE(stop.load());
    }
}

// The file is read a mebibyte at a time: a character whose bytes the
// boundary of such a read falls between still reads as itself, whatever
// its length in bytes and wherever in it the boundary falls.
TEST_F(StoreTest, ALongValueKeepsTheCharactersItsReadsCutInTwo)
{
    Create_Database();
    constexpr qsizetype kMebibyte = 1 << 20;
    // Two reads' worth of one character after a lead of single bytes, so
    // that no boundary falls at the start of a character.
    const auto across = [](qsizetype lead, const QString& character) {
        return QString(lead, QLatin1Char('x')) + character.repeated(2 * kMebibyte / character.toUtf8().size() + 1);
    };
    struct Case
    {
        const char* what;
        QString value;
    };
    const Case cases[] = {
        {"two bytes, cut after the first", across(1, QStringLiteral("\u00e9"))},
        {"three bytes, cut after the first and the second", across(0, QStringLiteral("\u20ac"))},
        {"four bytes, cut after the first", across(3, QStringLiteral("\U0001F600"))},
        {"four bytes, cut after the second", across(2, QStringLiteral("\U0001F600"))},
        {"four bytes, cut after the third", across(1, QStringLiteral("\U0001F600"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(modDATABASE::DB_Execute_Bound(QStringLiteral("INSERT OR REPLACE INTO CONTACTS (ID, NOTES) VALUES(1, ?1)"),
                                                  QStringList{c.value}));
        const modDATABASE::Value_Reader reader(QStringLiteral("CONTACTS"), QStringLiteral("NOTES"), 1);
        std::atomic<bool> stop(false);
        std::optional<QString> read;
        std::thread worker([&] { read = reader.Read(stop); });
        worker.join();
        ASSERT_TRUE(read.has_value());
        // The first character that differs, not megabytes of text.
        const auto differs = std::mismatch(read->cbegin(), read->cend(), c.value.cbegin(), c.value.cend());
        EXPECT_EQ(differs.first - read->cbegin(), c.value.size());
        EXPECT_EQ(read->size(), c.value.size());
    }
}
