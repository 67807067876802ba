/*
 * Tests how the store finds, creates and moves its database folder by driving MOVE_DATABASE with
 * scripted answers. The fixture installs a question handler that records each message and hands
 * out queued buttons, and a folder chooser that records where it starts and hands out queued
 * choices before the fixed answer in chosen. A second temporary folder serves as the place to move
 * to. The cases cover a first start, a missing file, an offline or unwritable folder, moving a
 * database, a refused or failed copy, and copying while another connection holds a read.
 */
#include "store_fixture.h"

#include "store/location_dialogs.h"

#include "file_faults.h"
#include "support/read_only_place.h"

#include <QFile>

using modDATABASE::LocationButton;

// Scripted answers for the location questions and the folder chooser.
class Location : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // Once the queued buttons run out the answer is Cancel, so a question that keeps coming
        // back ends the call instead of looping.
        modDATABASE::Location_Question().Install([this](const modDATABASE::LocationQuestion& q) {
            questions << q.message;
            return buttons.isEmpty() ? LocationButton::Cancel : buttons.takeFirst();
        });
        // An empty chosen, the default, is the chooser left without a choice.
        modDATABASE::Folder_Chooser().Install([this](const modDATABASE::FolderRequest& r) {
            chooserStart = r.start_in;
            return choices.isEmpty() ? chosen : choices.takeFirst();
        });
        // Asserted here so no test runs without a second folder to move to.
        ASSERT_TRUE(m_other.isValid());
    }

    QString Other() const { return m_other.path(); }

    // Returns the folder the store should use from now on; cancelled tells whether the user backed
    // out.
    QString Move(bool& cancelled) { return modDATABASE::MOVE_DATABASE(cancelled); }

    QList<LocationButton> buttons;
    QStringList questions;
    QString chosen;
    // What the chooser answers first, before it answers chosen; an empty
    // text is the chooser left without a choice.
    QStringList choices;
    QString chooserStart;

private:
    // A second temporary folder, removed again when the fixture is destroyed.
    QTemporaryDir m_other;
};

TEST_F(Location, PathNeedsAnAvailableFolder)
{
    // The file path is given only while the option folder exists: a missing folder or an empty
    // option both give an empty path.
    EXPECT_EQ(modDATABASE::Path_to_Database(), Database_File());
    modOPTIONS::optionDatabasePath = Folder() + QStringLiteral("/gone");
    EXPECT_TRUE(modDATABASE::Path_to_Database().isEmpty());
    modOPTIONS::optionDatabasePath.clear();
    EXPECT_TRUE(modDATABASE::Path_to_Database().isEmpty());
}

// Without a database file a chooser left without a choice decides
// nothing: the question comes back until a folder is chosen, the database
// made, or the whole question cancelled.
TEST_F(Location, OutcomesWithoutAFile)
{
    // Place says how the folder option is set for a case; Answer says which path MOVE_DATABASE
    // should return.
    enum class Place { Folder, NeverMade, Offline, Unwritable };
    enum class Answer { Folder, Other, Nothing };
    struct Case
    {
        const char* what;
        bool brand_new;
        Place place;
        QList<LocationButton> buttons;
        QStringList choices; // an empty choice is the chooser left
        Answer answer;
        bool cancelled;
        int questions;
        const char* first_question;
    };
    const char* const first = "Looks like you are just getting started";
    const char* const missing = "Could not find database in specified directory";
    // Names the volume from Db_Path_String, which is set to "offline" before the cases run.
    const char* const offline = "DATABASE LOCATION NOT FOUND\noffline is not available";
    const QString other = Other();
    // Example: the case with three Alternate presses gets two empty choices and then other, so the
    // first question is asked three times and other is returned.
    const Case cases[] = {
        {"first start, create", true, Place::Folder, {LocationButton::Action}, {}, Answer::Folder, false, 1, first},
        {"file missing, create", false, Place::Folder, {LocationButton::Action}, {}, Answer::Folder, false, 1, missing},
        {"file missing, cancel", false, Place::Folder, {LocationButton::Cancel}, {}, Answer::Folder, true, 1, missing},
        {"file missing, another folder", false, Place::Folder, {LocationButton::Alternate}, {other}, Answer::Other,
         false, 1, missing},
        {"file missing, chooser left, then create", false, Place::Folder,
         {LocationButton::Alternate, LocationButton::Action}, {QString()}, Answer::Folder, false, 2, missing},
        {"first start without the folder, chooser left, then cancel", true, Place::NeverMade,
         {LocationButton::Alternate, LocationButton::Cancel}, {QString()}, Answer::Folder, true, 2, first},
        {"first start without the folder, chooser left twice, then another folder", true, Place::NeverMade,
         {LocationButton::Alternate, LocationButton::Alternate, LocationButton::Alternate}, {QString(), QString(), other},
         Answer::Other, false, 3, first},
        {"first start, the folder cannot be made, then cancel", true, Place::Unwritable,
         {LocationButton::Action, LocationButton::Cancel}, {}, Answer::Folder, true, 2, first},
        {"folder offline, chooser left, then no", false, Place::Offline,
         {LocationButton::Action, LocationButton::Cancel}, {QString()}, Answer::Nothing, true, 2, offline},
        {"folder offline, chooser left, then another folder", false, Place::Offline,
         {LocationButton::Action, LocationButton::Action}, {QString(), other}, Answer::Other, false, 2, offline},
    };
    // Set once for all cases; only the offline question shows it.
    modDATABASE::Db_Path_String = QStringLiteral("offline");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        modOPTIONS::Brand_New = c.brand_new;
        switch (c.place) {
        case Place::Folder: modOPTIONS::optionDatabasePath = Folder(); break;
        case Place::NeverMade: modOPTIONS::optionDatabasePath = Folder() + QStringLiteral("/Documents"); break;
        case Place::Offline: modOPTIONS::optionDatabasePath = Folder() + QStringLiteral("/offline"); break;
        case Place::Unwritable: modOPTIONS::optionDatabasePath = Folder() + QStringLiteral("/locked/Documents"); break;
        }
        const QString folder = modOPTIONS::optionDatabasePath;
        // Made before every case, so the Unwritable cases point at a Documents folder under
        // locked.
        QDir(Folder()).mkdir(QStringLiteral("locked"));
        const ReadOnlyPlace locked(Folder() + QStringLiteral("/locked"));
        buttons = c.buttons;
        choices = c.choices;
        questions.clear();
        messages.Clear();
        bool cancelled = false;
        const QString answer = Move(cancelled);
        // Answer::Folder expects the folder the option named, Answer::Other the second folder, and
        // Answer::Nothing an empty path.
        EXPECT_EQ(answer, c.answer == Answer::Other ? Other() : c.answer == Answer::Folder ? folder : QString());
        EXPECT_EQ(cancelled, c.cancelled);
        EXPECT_EQ(questions.size(), c.questions);
        EXPECT_EQ(questions.value(0), QString::fromLatin1(c.first_question));
        // Only the folder that cannot be made reports "could not be made".
        EXPECT_EQ(messages.Saw(QStringLiteral("could not be made")), c.place == Place::Unwritable);
        // Nothing is made for a database that is not made there.
        if (c.place == Place::NeverMade) {
            EXPECT_FALSE(QFileInfo::exists(folder));
        }
        // Every scripted choice must have been used, so no case passes on fewer chooser calls than
        // it scripted.
        EXPECT_TRUE(choices.isEmpty());
    }
}

TEST_F(Location, UnavailableFolder)
{
    modOPTIONS::optionDatabasePath = Folder() + QStringLiteral("/offline");
    modDATABASE::Db_Path_String = QStringLiteral("offline-volume");
    buttons = {LocationButton::Action};
    chosen = Other();
    bool cancelled = false;
    EXPECT_EQ(Move(cancelled), Other());
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(questions, QStringList{QStringLiteral("DATABASE LOCATION NOT FOUND\noffline-volume is not available")});
    // With the folder offline, the chooser starts in the Documents folder.
    EXPECT_EQ(chooserStart, modOPTIONS::Documents_Folder());

    buttons = {LocationButton::Cancel};
    // Cancelling the offline question gives an empty path and sets cancelled.
    EXPECT_TRUE(Move(cancelled).isEmpty());
    EXPECT_TRUE(cancelled);
}

// The file copied stays open until the caller, done with what it shows
// of it, closes it and opens the copy.
TEST_F(Location, MoveCopiesTheFileAndTheCallerOpensTheCopy)
{
    Create_Database();
    Run(QStringLiteral("INSERT INTO contacts (id, name) VALUES (7, 'Moved')"));
    buttons = {LocationButton::Alternate, LocationButton::Action};
    chosen = Other();
    bool cancelled = false;
    EXPECT_EQ(Move(cancelled), Other());
    EXPECT_FALSE(cancelled);
    // An existing file brings two questions: Alternate on the first opens the chooser, and Action
    // on the second agrees to the move.
    EXPECT_EQ(questions, (QStringList{QStringLiteral("Database already exists \nat '") + Folder() + QStringLiteral("'"),
                                      QStringLiteral("Move Existing Database?")}));
    // After the move the store is still connected to the old file.
    EXPECT_TRUE(modDATABASE::DB_Connected());
    EXPECT_EQ(modDATABASE::DB->DatabaseFile, Database_File());
    EXPECT_TRUE(QFile::exists(Database_File()));

    modDATABASE::DB->Close();
    // The caller's part: close, point the option at the new folder and connect, which must find
    // the moved row.
    modOPTIONS::optionDatabasePath = Other();
    ASSERT_TRUE(modDATABASE::DB_Connect());
    EXPECT_EQ(Value(QStringLiteral("SELECT name FROM contacts WHERE id=7")), QStringLiteral("Moved"));
}

TEST_F(Location, SameFolderOrAFolderWithAFileAsksNoSecondQuestion)
{
    Create_Database();
    bool cancelled = false;
    buttons = {LocationButton::Alternate};
    // The current folder again, spelled in other letter case, is no change.
    chosen = Folder().toUpper();
    // The folder comes back as stored, not in the upper-case spelling chosen.
    EXPECT_EQ(Move(cancelled), Folder());
    EXPECT_EQ(questions.size(), 1);

    // The second folder now holds a database, so choosing it needs no move question and the
    // connection stays open.
    QFile::copy(Database_File(), QDir(Other()).filePath(QStringLiteral("QM_Holdvex.db")));
    buttons = {LocationButton::Alternate};
    chosen = Other();
    questions.clear();
    EXPECT_EQ(Move(cancelled), Other());
    EXPECT_EQ(questions.size(), 1);
    EXPECT_TRUE(modDATABASE::DB_IS_CONNECTED);
}

TEST_F(Location, CancelledSecondQuestionKeepsEverything)
{
    Create_Database();
    buttons = {LocationButton::Alternate, LocationButton::Cancel};
    chosen = Other();
    bool cancelled = false;
    // Cancelling the move question keeps the current folder and copies nothing.
    EXPECT_EQ(Move(cancelled), Folder());
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(modDATABASE::DB_IS_CONNECTED);
    EXPECT_FALSE(QFile::exists(QDir(Other()).filePath(QStringLiteral("QM_Holdvex.db"))));
}

TEST_F(Location, FailedCopyKeepsTheOldDatabaseOpen)
{
    Create_Database();
    // A folder standing where the copy is written makes the copy fail.
    const QString target = Other();
    QDir(target).mkdir(QStringLiteral("QM_Holdvex.db.copying"));
    // A file inside keeps the folder from being empty.
    QFile(target + QStringLiteral("/QM_Holdvex.db.copying/x")).open(QIODevice::WriteOnly);

    buttons = {LocationButton::Alternate, LocationButton::Action};
    chosen = target;
    bool cancelled = false;
    // The failed copy counts as cancelled, reports the failure and keeps the old database open
    // with its 33 categories.
    EXPECT_EQ(Move(cancelled), Folder());
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(messages.Saw(QStringLiteral("could not be copied")));
    EXPECT_TRUE(modDATABASE::DB_IS_CONNECTED);
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM zsys_categories")), QStringLiteral("33"));
    EXPECT_FALSE(QFile::exists(target + QStringLiteral("/QM_Holdvex.db")));
}

TEST_F(Location, MoveWhileAnotherProgramReadsCopiesEveryCommittedRow)
{
    struct Case
    {
        const char* name;
        QString key;
    };
    // Run once on a plain file and once on an encrypted one.
    const Case cases[] = {{"plain", QString()}, {"encrypted", QStringLiteral("pw")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        modOPTIONS::optionDatabasePath = Folder();
        // Files left by the previous case are removed from both folders first.
        SQLiteDatabase::Remove_Files(QDir(Other()).filePath(QStringLiteral("QM_Holdvex.db")));
        SQLiteDatabase::Remove_Files(Database_File());
        Create_Database();
        if (!c.key.isEmpty()) {
            ASSERT_TRUE(modDATABASE::DB_Set_Encrypt(c.key));
        }
        Run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<500) "
                           "INSERT INTO contacts (id, name) SELECT i, 'row ' || i FROM n"));
        // Moves every committed row into the main file and empties the write-ahead log, so the
        // next 300 rows are the only ones in the log.
        Run(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        // The other program's read keeps the next rows in the journal.
        OtherProgram other(Database_File(), c.key);
        // BEGIN followed by a read holds that connection's snapshot until its COMMIT at the end.
        ASSERT_TRUE(other.Run("BEGIN"));
        ASSERT_EQ(other.Value("SELECT count(*) FROM contacts"), QStringLiteral("500"));
        Run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 501 UNION ALL SELECT i+1 FROM n WHERE i<800) "
                           "INSERT INTO contacts (id, name) SELECT i, 'row ' || i FROM n"));

        buttons = {LocationButton::Alternate, LocationButton::Action};
        chosen = Other();
        bool cancelled = false;
        ASSERT_EQ(Move(cancelled), Other());
        EXPECT_FALSE(cancelled);
        EXPECT_FALSE(messages.Saw(QStringLiteral("could not be copied")));

        SQLiteDatabase copy;
        copy.DatabaseFile = QDir(Other()).filePath(QStringLiteral("QM_Holdvex.db"));
        copy.EncryptionKey = c.key;
        ASSERT_TRUE(copy.Connect());
        // 800 rows, including row 800, show that the copy took the rows still waiting in the log
        // and not just the main file.
        auto rs = copy.SQLSelect(QStringLiteral("SELECT count(*), (SELECT name FROM contacts WHERE id=800) FROM contacts"));
        ASSERT_TRUE(rs);
        EXPECT_EQ(rs->IdxField(0).IntegerValue(), 800);
        EXPECT_EQ(rs->IdxField(1).StringValue(), QStringLiteral("row 800"));
        copy.EncryptionKey.clear();
        // Without the key, the copy opens only in the plain case, so an encrypted database stays
        // encrypted after the move.
        EXPECT_EQ(copy.Connect(), c.key.isEmpty());
        // The temporary copying file is gone once the move succeeds.
        EXPECT_FALSE(QFile::exists(copy.DatabaseFile + QStringLiteral(".copying")));
        EXPECT_TRUE(other.Run("COMMIT"));
    }
}
