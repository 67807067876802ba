/*
 * Tests how DB_Connect opens the database at start. It covers creating a new plain file, refusing
 * an unavailable folder, clearing the previous file's record, list and search state, asking the
 * password panel, recreating missing tables, and reading and upgrading the version. It also covers
 * rebuilding very old files, and telling damaged, encrypted, read-only and locked files apart. The
 * StoreTest fixture provides the folder, the file path, a message recorder, a prompt counter and
 * queued passwords. Tests change the option path or the file's bytes, call DB_Connect or
 * Reconnect, then check the messages, the quit request and what is left on disk.
 */
#include "store_fixture.h"

#include "file_faults.h"

#include "exchange/core/modTOOLS.h"
#include "fields/messages.h"
#include "fields/modSEARCH.h"

#include <QCryptographicHash>
#include <QFile>

namespace {
// SHA-256 of the whole file, used to prove a refused start wrote nothing. The result of open is
// not checked.
QByteArray fileHash(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}
} // namespace

TEST_F(StoreTest, FirstStartCreatesThePlainFileWithoutAPrompt)
{
    // Without a file, a plain one is created without a password prompt. The message gives its path
    // in native separators after the "^".
    ASSERT_TRUE(modDATABASE::DB_Connect());
    EXPECT_EQ(prompts, 0);
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("New Database File has been created^")
                                            + QDir::toNativeSeparators(Database_File())});
    EXPECT_TRUE(modDATABASE::DB_IS_CONNECTED);
    EXPECT_TRUE(modCRYPTO::Cypher_Key.isEmpty());
    EXPECT_FALSE(App::Quit_Requested());
}

TEST_F(StoreTest, UnavailableFolderCreatesNothing)
{
    // The folder does not exist, so the connect must fail, ask to quit and create no file in the
    // parent folder.
    modOPTIONS::optionDatabasePath = Folder() + QStringLiteral("/unplugged");
    EXPECT_FALSE(modDATABASE::DB_Connect());
    EXPECT_TRUE(App::Quit_Requested());
    EXPECT_TRUE(messages.Saw(QStringLiteral("database folder is not available")));
    EXPECT_TRUE(QDir(Folder()).entryList(QDir::Files).isEmpty());
}

// An id, list or search of the file left behind names another record, or
// none, in the file opened next, be it made new or opened as it was.
TEST_F(StoreTest, AnotherFileStartsWithoutTheRecordListOrSearchOfTheLastOne)
{
    Create_Database();
    QTemporaryDir other;
    struct Case
    {
        const char* what;
        QString folder;
    };
    // One case opens a new file in another folder; the other reopens the current file as it was.
    const Case cases[] = {{"a new file", other.path()}, {"a file as it was", Folder()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // These values name records, a list and a search of the file just closed.
        Module1::Record_ID = {3, 4};
        Module1::Record_Pointer = 2;
        Module1::Set_Current_List(QStringLiteral("Brunch"));
        modSEARCH::search_results = {3};
        modSEARCH::last_search_index = 0;
        modDATABASE::DB->Close();
        modOPTIONS::optionDatabasePath = c.folder;
        ASSERT_TRUE(modDATABASE::DB_Connect());
        // After either kind of open, the ids and pointer are -1, and the list and search results
        // are empty.
        EXPECT_EQ(Module1::Record_ID, (std::array<int, 2>{-1, -1}));
        EXPECT_EQ(Module1::Record_Pointer, -1);
        EXPECT_TRUE(Module1::Current_List().isEmpty());
        EXPECT_TRUE(modSEARCH::search_results.isEmpty());
        EXPECT_EQ(modSEARCH::last_search_index, -1);
    }
    modDATABASE::Reset();
}

TEST_F(StoreTest, PlainFileAsksThePanelOnceAndStaysQuiet)
{
    Create_Database();
    // A plain file asks the panel once. The key then holds the plain-file answer and no message is
    // shown.
    ASSERT_TRUE(Reconnect());
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(modCRYPTO::Cypher_Key, modCRYPTO::kPlainDatabaseAnswer);
    EXPECT_FALSE(modDATABASE::Database_Is_Encrypted);
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(StoreTest, MissingTablesAreCreatedSilently)
{
    Create_Database();
    // The layout row count is taken first, so the check can show USER_5's layout is restored in
    // full and nothing is doubled.
    const QString screens = Value(QStringLiteral("SELECT count(*) FROM zsys_screens"));
    Run(QStringLiteral("DROP TABLE ZSYS_COOKBOOK"));
    Run(QStringLiteral("DROP TABLE USER_5"));
    Run(QStringLiteral("DELETE FROM zsys_screens WHERE tablename='USER_5'"));
    Run(QStringLiteral("DELETE FROM zsys_categories WHERE tablename='USER_5'"));
    // Renaming VEHICLES away and back leaves the table named Vehicles. The reconnect must still
    // find it without a message.
    Run(QStringLiteral("ALTER TABLE VEHICLES RENAME TO Vehicles_old"));
    Run(QStringLiteral("ALTER TABLE Vehicles_old RENAME TO Vehicles"));
    ASSERT_TRUE(Reconnect());
    EXPECT_TRUE(messages.Messages().isEmpty());
    // The object Cook01 exists again after the missing table is recreated.
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name='Cook01'")), QStringLiteral("1"));
    // The recreated USER_5 category gets its default title.
    EXPECT_EQ(Value(QStringLiteral("SELECT user_desc FROM zsys_categories WHERE tablename='USER_5'")),
              QStringLiteral("User Defined #5"));
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM zsys_screens")), screens);
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM zsys_categories")), QStringLiteral("33"));
}

TEST_F(StoreTest, FileWithoutVersionTableCountsAsCurrent)
{
    Create_Database();
    // With the version table gone and a NOTES line moved to 99, the file is taken as current. The
    // version 112 is written and no layout step moves the line back.
    Run(QStringLiteral("DROP TABLE zsys_db_version"));
    Run(QStringLiteral("UPDATE zsys_screens SET ypos=99 WHERE tablename='CONTACTS' AND field_name='NOTES'"));
    ASSERT_TRUE(Reconnect());
    EXPECT_EQ(Value(QStringLiteral("SELECT version FROM zsys_db_version")), QStringLiteral("112"));
    EXPECT_EQ(Value(QStringLiteral("SELECT ypos FROM zsys_screens WHERE tablename='CONTACTS' AND field_name='NOTES'")),
              QStringLiteral("99"));
}

TEST_F(StoreTest, TooNewFileIsRefusedUnchanged)
{
    Create_Database();
    // 113 is above the supported 112. The file is closed and hashed so the refused start can be
    // checked byte for byte.
    Run(QStringLiteral("UPDATE zsys_db_version SET version=113"));
    modDATABASE::DB->Close();
    const QByteArray before = fileHash(Database_File());
    EXPECT_FALSE(modDATABASE::DB_Connect());
    EXPECT_TRUE(App::Quit_Requested());
    EXPECT_FALSE(modDATABASE::DB_IS_CONNECTED);
    ASSERT_EQ(messages.Messages().size(), 1);
    EXPECT_EQ(messages.Messages().first().text,
              QStringLiteral("ERROR^The Database found is version 1.13. ^This program is compatible with^version 1.12 "
                             "or below only.^^This application will have to shut down."));
    // The connection is closed before hashing again, so the comparison sees the file as it lies on
    // disk.
    modDATABASE::DB->Close();
    EXPECT_EQ(fileHash(Database_File()), before);
}

TEST_F(StoreTest, UnreadableVersionStopsWithoutTouchingTheFile)
{
    Create_Database();
    // An empty version table cannot be read: the start stops, and neither the file is removed nor
    // a .bak made.
    Run(QStringLiteral("DELETE FROM zsys_db_version"));
    EXPECT_FALSE(Reconnect());
    EXPECT_TRUE(App::Quit_Requested());
    EXPECT_TRUE(messages.Saw(QStringLiteral("version of the database cannot be read")));
    EXPECT_TRUE(QFile::exists(Database_File()));
    EXPECT_FALSE(QFile::exists(Database_File() + QStringLiteral(".bak")));
}

// Puts the layout values of an older schema into a new file, so the upgrade has lines and labels
// to change.
class OldFile : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        Create_Database();
        // A layout as the older schemas had it.
        Run(QStringLiteral("UPDATE zsys_screens SET ypos=20 WHERE field_name='NOTES'"));
        Run(QStringLiteral("UPDATE zsys_screens SET inp_type=%1, field_label='Company' WHERE tablename='DOMAINS' "
                           "AND field_name='COMPANY'")
                .arg(FieldType::Text));
        Run(QStringLiteral("UPDATE zsys_screens SET ypos=6 WHERE tablename='DOMAINS' AND field_name='*' AND ypos=7"));
        Run(QStringLiteral("UPDATE zsys_screens SET ypos=9 WHERE tablename='DOMAINS' AND field_name='PIN_ID'"));
        Run(QStringLiteral("UPDATE zsys_categories SET rpt_landscape='TRUE'"));
    }

    QString Line(const char* table, const char* field)
    {
        // The names are pasted into the SQL, so only fixed table and field names are passed.
        return Value(QStringLiteral("SELECT ypos FROM zsys_screens WHERE tablename='%1' AND field_name='%2'")
                         .arg(QLatin1String(table), QLatin1String(field)));
    }
};

TEST_F(OldFile, Version110IsUpgradedWhole)
{
    // Starting from 110, every step runs. Document NOTES 20→6, USER_3 NOTES →13, DOMAINS PIN_ID
    // 9→6, and the '*' line at 6 returns to 7. COMPANY becomes a web link labelled "Vendor URL",
    // ORDER_NUMBER sits at 600,4, and four categories turn landscape off.
    Run(QStringLiteral("UPDATE zsys_db_version SET version=110"));
    ASSERT_TRUE(Reconnect());
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Database Structure has been updated.^From version 1.1 to 1.12")});
    EXPECT_EQ(Value(QStringLiteral("SELECT version FROM zsys_db_version")), QStringLiteral("112"));
    EXPECT_EQ(Line("ZDOC_DOCUMENT", "NOTES"), QStringLiteral("6"));
    EXPECT_EQ(Line("USER_3", "NOTES"), QStringLiteral("13"));
    EXPECT_EQ(Line("DOMAINS", "PIN_ID"), QStringLiteral("6"));
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM zsys_screens WHERE tablename='DOMAINS' AND field_name='*' AND ypos=7")),
              QStringLiteral("1"));
    EXPECT_EQ(Value(QStringLiteral("SELECT inp_type||' '||field_label FROM zsys_screens WHERE tablename='DOMAINS' AND field_name='COMPANY'")),
              QStringLiteral("%1 Vendor URL").arg(FieldType::WebLink));
    EXPECT_EQ(Value(QStringLiteral("SELECT xpos||' '||ypos||' '||field_label FROM zsys_screens WHERE tablename='DOMAINS' AND field_name='ORDER_NUMBER'")),
              QStringLiteral("600 4 Order #"));
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM zsys_categories WHERE rpt_landscape='FALSE'")), QStringLiteral("4"));

    // Upgraded once: the next start finds nothing to do.
    messages.Clear();
    ASSERT_TRUE(Reconnect());
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// The start waits for another program's short write lock before it
// upgrades the file, as a single statement waits.
TEST_F(OldFile, TheUpgradeWaitsForAnotherProgramsShortWriteLock)
{
    Run(QStringLiteral("UPDATE zsys_db_version SET version=110"));
    modDATABASE::DB->Close();
    {
        // Another connection holds a write lock for 300 ms. The connect inside the scope must wait
        // it out and upgrade rather than fail.
        const ShortWriteLock other(Database_File(), std::chrono::milliseconds(300));
        ASSERT_TRUE(other.Taken());
        ASSERT_TRUE(modDATABASE::DB_Connect());
    }
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Database Structure has been updated.^From version 1.1 to 1.12")});
    EXPECT_EQ(Value(QStringLiteral("SELECT version FROM zsys_db_version")), QStringLiteral("112"));
}

TEST_F(OldFile, Version111KeepsTheDocumentLines)
{
    // From 111, only the last steps run. The document NOTES lines keep 20 and the driver's stays
    // at 5.
    Run(QStringLiteral("UPDATE zsys_db_version SET version=111"));
    ASSERT_TRUE(Reconnect());
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Database Structure has been updated.^From version 1.11 to 1.12")});
    EXPECT_EQ(Line("ZDOC_DOCUMENT", "NOTES"), QStringLiteral("20"));
    EXPECT_EQ(Line("ZDOC_DRIVER", "NOTES"), QStringLiteral("5"));
}

TEST_F(OldFile, FailedUpgradeLeavesLayoutAndVersionAsTheyWere)
{
    Run(QStringLiteral("UPDATE zsys_db_version SET version=110"));
    // A stored trigger, kept in the file across the reconnect, refuses the "Customer #" label,
    // which one upgrade step sets.
    Run(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF field_label ON zsys_screens "
                       "WHEN NEW.field_label='Customer #' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_FALSE(Reconnect());
    EXPECT_TRUE(App::Quit_Requested());
    EXPECT_TRUE(messages.Saw(QStringLiteral("refused")));
    EXPECT_FALSE(messages.Saw(QStringLiteral("has been updated")));
    // The version stays 110 and NOTES stays 20, so the whole upgrade was rolled back.
    EXPECT_EQ(Value(QStringLiteral("SELECT version FROM zsys_db_version")), QStringLiteral("110"));
    EXPECT_EQ(Line("ZDOC_DOCUMENT", "NOTES"), QStringLiteral("20"));
}

class AncientFile : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        Create_Database();
        // Version 109 is below what the upgrade handles, so a rebuild is offered. The contact row
        // shows where the data ends up.
        Run(QStringLiteral("UPDATE zsys_db_version SET version=109"));
        Run(QStringLiteral("INSERT INTO CONTACTS (ID, NAME) VALUES (1, 'Kept')"));
        // The import hook only counts calls, so tests can see whether a rebuild imported.
        modTOOLS::Importer().Install([this](const QString&) { ++imports; });
    }
    int imports = 0;
};

TEST_F(AncientFile, DeclinedRebuildChangesNothing)
{
    // Answering No quits and leaves version 109 without importing.
    messages.Answer({Module1::kNo});
    EXPECT_FALSE(Reconnect());
    EXPECT_TRUE(App::Quit_Requested());
    EXPECT_EQ(messages.Messages().first().text,
              QStringLiteral("WARNING!!!^HAVE YOU EXPORTED YOUR DATA?\nIf not, please do so and restart"));
    EXPECT_EQ(messages.Messages().first().flags, 36);
    EXPECT_EQ(Value(QStringLiteral("SELECT version FROM zsys_db_version")), QStringLiteral("109"));
    EXPECT_EQ(imports, 0);
}

TEST_F(AncientFile, RebuildKeepsTheOldFileAside)
{
    // Answering Yes builds a new file at 112 with empty contacts and 33 categories, and imports
    // once.
    messages.Answer({Module1::kYes});
    ASSERT_TRUE(Reconnect());
    EXPECT_TRUE(messages.Saw(QStringLiteral("New Database File has been created")));
    EXPECT_EQ(imports, 1);
    EXPECT_EQ(Value(QStringLiteral("SELECT version FROM zsys_db_version")), QStringLiteral("112"));
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM contacts")), QStringLiteral("0"));
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM zsys_categories")), QStringLiteral("33"));

    // Nothing is lost: the old file lies beside the new one.
    SQLiteDatabase old;
    // A separate connection opens the old file, kept beside the new one as .bak, and finds its
    // row.
    old.DatabaseFile = Database_File() + QStringLiteral(".bak");
    ASSERT_TRUE(old.Connect());
    auto rs = old.SQLSelect(QStringLiteral("SELECT name FROM contacts"));
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->Field(QStringLiteral("name")).StringValue(), QStringLiteral("Kept"));
}

TEST_F(StoreTest, DamagedPlainFileIsReportedNotTakenAsEncrypted)
{
    QFile file(Database_File());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first 16 bytes are the SQLite header text with its closing NUL, followed by 4080 filler
    // bytes, 4096 in all. The file passes as plain but is damaged, so no password is asked.
    file.write(QByteArray("SQLite format 3", 16) + QByteArray(4080, '\x5a'));
    file.close();
    EXPECT_FALSE(modDATABASE::DB_Connect());
    EXPECT_EQ(prompts, 0);
    EXPECT_TRUE(App::Quit_Requested());
    EXPECT_TRUE(messages.Saw(QStringLiteral("Database Error^Error Number : ")));
    // The damaged file keeps its 4096 bytes.
    EXPECT_EQ(QFileInfo(Database_File()).size(), 4096);
}

TEST_F(StoreTest, UnknownFileAsksForAPasswordUntilTheUserGivesUp)
{
    QFile file(Database_File());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 4096 bytes with no header look encrypted. Both queued passwords fail, and the start quits
    // after the third prompt.
    file.write(QByteArray(4096, '\x11'));
    file.close();
    passwords = {QStringLiteral("one"), QStringLiteral("two")};
    EXPECT_FALSE(modDATABASE::DB_Connect());
    EXPECT_EQ(prompts, 3);
    EXPECT_TRUE(modDATABASE::Database_Is_Encrypted);
    EXPECT_TRUE(App::Quit_Requested());
}

TEST_F(StoreTest, EmptyFileBecomesANewDatabaseAndSaysSo)
{
    // A zero-byte file is made into a new database without a prompt.
    QFile file(Database_File());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(modDATABASE::DB_Connect());
    EXPECT_EQ(prompts, 0);
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("New Database File has been created^")
                                            + QDir::toNativeSeparators(Database_File())});
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM zsys_categories")), QStringLiteral("33"));
}

TEST_F(StoreTest, ConnectionWaitsForAnotherProgramsShortLock)
{
    Create_Database();
    // The busy wait is at least a second. It is checked on the first connection, after a
    // reconnect, and after DB_Set_Encrypt reopens the file.
    const QString waits = QString::number(SQLiteDatabase::kBusyTimeoutMs);
    EXPECT_GE(SQLiteDatabase::kBusyTimeoutMs, 1000);
    EXPECT_EQ(Value(QStringLiteral("PRAGMA busy_timeout")), waits);
    ASSERT_TRUE(Reconnect());
    EXPECT_EQ(Value(QStringLiteral("PRAGMA busy_timeout")), waits);
    // The connection opened again after a key change waits as well.
    ASSERT_TRUE(modDATABASE::DB_Set_Encrypt(QStringLiteral("pw")));
    EXPECT_EQ(Value(QStringLiteral("PRAGMA busy_timeout")), waits);
}

TEST_F(StoreTest, RefusedCommitOfTheCreationPassIsReportedAndKeepsNothing)
{
    Create_Database();
    // Dropping a table gives DB_Create(false) something to create inside its commit.
    Run(QStringLiteral("DROP TABLE JUST_NOTES"));
    // The engine turns every commit of this connection into a rollback.
    sqlite3_commit_hook(modDATABASE::DB->Handle(), [](void*) { return 1; }, nullptr);
    // The refused commit makes DB_Create fail and disconnect, show the error, and close the
    // transaction.
    EXPECT_FALSE(modDATABASE::DB_Create(false));
    EXPECT_FALSE(modDATABASE::DB_IS_CONNECTED);
    EXPECT_TRUE(messages.Saw(QStringLiteral("Database Error^Error Number : 19")));
    EXPECT_FALSE(modDATABASE::DB->InTransaction());
    // The hook is removed before the last check, which shows the dropped table was not created.
    sqlite3_commit_hook(modDATABASE::DB->Handle(), nullptr, nullptr);
    EXPECT_FALSE(modDATABASE::DB_Table_Exists(QStringLiteral("JUST_NOTES")));
}

// A file or folder that refuses access is named in plain words, and the
// refused start leaves nothing beside the file: once the user has put the
// permissions right, the next start opens it.
TEST_F(StoreTest, RefusedPlacesAreNamedInPlainWordsAndLeaveNothingBehind)
{
    Create_Database();
    modDATABASE::DB->Close();
    using Refused = ReadOnlyPlace::Refused;
    struct Case
    {
        const char* name;
        QString place;
        Refused refused;
        QString text;
    };
    const Case cases[] = {
        {"read-only file", Database_File(), Refused::Writing,
         QStringLiteral("Database Error^The database file is read-only and cannot be changed:^")
             + QDir::toNativeSeparators(Database_File()) + QStringLiteral("^Please make it writable and restart.")},
        {"unreadable file", Database_File(), Refused::Reading,
         QStringLiteral("Database Error^The database file cannot be read:^") + QDir::toNativeSeparators(Database_File())
             + QStringLiteral("^Please make it readable and writable and restart.")},
        {"read-only folder", Folder(), Refused::Writing,
         QStringLiteral("Database Error^The database folder is read-only and the database cannot be opened:^")
             + QDir::toNativeSeparators(Folder()) + QStringLiteral("^Please make it writable and restart.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Clear();
        prompts = 0;
        App::Reset_Quit();
        {
            // The place refuses access only inside this scope and is restored when it ends.
            ReadOnlyPlace refused(c.place, c.refused);
            EXPECT_FALSE(modDATABASE::DB_Connect());
        }
        // A refused file gives no password prompt and exactly one message naming the place.
        EXPECT_EQ(prompts, 0);
        EXPECT_TRUE(App::Quit_Requested());
        ASSERT_EQ(messages.Messages().size(), 1);
        EXPECT_EQ(messages.Messages().first().text, c.text);
        EXPECT_EQ(messages.Messages().first().flags, 16);
        // Only the database file remains, so the refused start left no companion file.
        EXPECT_EQ(QDir(Folder()).entryList(QDir::Files), QStringList{QStringLiteral("QM_Holdvex.db")});

        messages.Clear();
        // Once access is back, the same file opens.
        EXPECT_TRUE(Reconnect()) << messages.Texts().join(QLatin1Char('|')).toStdString();
        modDATABASE::DB->Close();
    }
}

// An encrypted file that the right password cannot open for another reason:
// the reason is shown once, and the password is not asked again and again.
class EncryptedFileFault : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        Create_Database();
        Run(QStringLiteral("INSERT INTO contacts (id, name) VALUES (1, 'Ada')"));
        // The file is encrypted with kPassword and closed, and its bytes are kept so each case
        // starts from them.
        ASSERT_TRUE(modDATABASE::DB_Set_Encrypt(kPassword));
        modDATABASE::DB->Close();
        QFile file(Database_File());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        pristine = file.readAll();
        messages.Clear();
    }
    void TearDown() override
    {
        // A case may set the busy wait to 0, so it is restored even if that case fails.
        SQLiteDatabase::Set_Busy_Timeout(SQLiteDatabase::kBusyTimeoutMs);
        StoreTest::TearDown();
    }

    // The file as it was encrypted, without the journal a case left.
    void Restore()
    {
        // Removes the file with its companion files, so no journal left by the previous case is
        // replayed, then writes the kept bytes.
        SQLiteDatabase::Remove_Files(Database_File());
        QFile file(Database_File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pristine);
    }

    const QString kPassword = QStringLiteral("right one");
    QByteArray pristine;
};

TEST_F(EncryptedFileFault, OnlyAWrongKeyAsksAgain)
{
    // Cases cut the file at page boundaries, so its size must be whole 1024-byte pages.
    constexpr qint64 kPage = 1024;
    ASSERT_EQ(pristine.size() % kPage, 0);
    std::unique_ptr<OtherProgram> other;
    std::unique_ptr<ReadOnlyPlace> readOnly;
    struct Case
    {
        const char* name;
        std::function<void()> fault;
        // Done while the user types the password.
        std::function<void()> meanwhile;
        int prompts;
        QString shown;
    };
    // Cutting inside a page gives no prompt at all. Cutting to half the pages (e.g. 8 pages → 4096
    // bytes), damaged pages, read-only places and a lock each allow one prompt. The lock case sets
    // the busy wait to 0 and takes an exclusive lock from another connection during the first
    // prompt.
    const Case cases[] = {
        {"cut inside a page", [&] { Cut_File(Database_File(), pristine.size() - kPage / 3); }, {}, 0,
         QStringLiteral("Error Number : 26")},
        {"cut at a page end", [&] { Cut_File(Database_File(), pristine.size() / kPage / 2 * kPage); }, {}, 1,
         QStringLiteral("Error Number : 11")},
        {"damaged pages", [&] { Damage_Pages(Database_File(), kPage); }, {}, 1, QStringLiteral("Error Number : 11")},
        {"read-only folder", [&] { readOnly = std::make_unique<ReadOnlyPlace>(Folder()); }, {}, 1,
         QStringLiteral("The database folder is read-only")},
        {"read-only file", [&] { readOnly = std::make_unique<ReadOnlyPlace>(Database_File()); }, {}, 1,
         QStringLiteral("The database file is read-only")},
        {"locked by another program", [] { SQLiteDatabase::Set_Busy_Timeout(0); },
         [&] {
             other = std::make_unique<OtherProgram>(Database_File(), kPassword);
             ASSERT_TRUE(other->Run("PRAGMA locking_mode=EXCLUSIVE"));
             ASSERT_TRUE(other->Run("BEGIN EXCLUSIVE"));
         },
         1, QStringLiteral("Error Number : 5")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restore();
        c.fault();
        messages.Clear();
        App::Reset_Quit();
        prompts = 0;
        // The first prompt runs the case's meanwhile step. The right password is returned up to
        // the third prompt and an empty one after, so repeated asking would show in the count.
        modCRYPTO::DB_Password_Prompt().Install([&] {
            if (prompts++ == 0 && c.meanwhile)
                c.meanwhile();
            return prompts > 3 ? QString() : kPassword;
        });
        EXPECT_FALSE(modDATABASE::DB_Connect());
        EXPECT_EQ(prompts, c.prompts);
        EXPECT_TRUE(App::Quit_Requested());
        ASSERT_EQ(messages.Messages().size(), 1);
        EXPECT_TRUE(messages.Saw(c.shown)) << messages.Texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(messages.Messages().first().flags, 16);
        // The connection, the other program and the read-only place are dropped so the next case
        // starts free.
        modDATABASE::DB.reset();
        other.reset();
        readOnly.reset();
        SQLiteDatabase::Set_Busy_Timeout(SQLiteDatabase::kBusyTimeoutMs);
    }

    // Whole again, the file opens with the password at the first try.
    Restore();
    messages.Clear();
    prompts = 0;
    modCRYPTO::DB_Password_Prompt().Install([&] {
        ++prompts;
        return kPassword;
    });
    ASSERT_TRUE(modDATABASE::DB_Connect());
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(Value(QStringLiteral("SELECT name FROM contacts")), QStringLiteral("Ada"));
}
