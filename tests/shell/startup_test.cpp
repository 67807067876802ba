/*
 * Checks how App::Derive_Program_Identity splits a long version text into PGM_Name and
 * PGM_Version, and how App::Initialize_App finds, creates or gives up on the database. Each
 * fixture test starts with no quit request and a fresh temporary folder as the database path. The
 * location question is answered by a recorder that keeps each message and returns a chosen button.
 * The tests follow a run to App::Close_Down and reload the settings file with Reset_Options and
 * Config_Load. This shows which path and options a later start would read. First-start cases
 * remove the documents folder to stand for a new account, then make it again at the end.
 */
#include "support/file_modes.h"
#include "support/test_environment.h"

#include "store/database_key.h"
#include "shell/core/App.h"
#include "shell/core/MenuBarItems.h"
#include "shell/core/ProgramIdentity.h"
#include "shell/core/version.h"
#include "shell/Startup.h"
#include "shell/core/modOPTIONS.h"
#include "store/location_dialogs.h"
#include "store/modDATABASE.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ProgramIdentity, FromTheLongVersionText)
{
    struct Case
    {
        const char* text;
        const char* name;
        const char* version;
    };
    const Case cases[] = {
        {"Holdvex [v2.3.4]", "Holdvex", "2.3.4"},
        {"  My Vault  [x1.0]", "My Vault", "1.0"},
        {"NoBrackets 1.0", "???", "NoBrackets 1.0"},
    };
    for (const Case& c : cases) {
        App::Derive_Program_Identity(QString::fromLatin1(c.text));
        EXPECT_EQ(PGM_Name, QString::fromLatin1(c.name));
        EXPECT_EQ(PGM_Version, QString::fromLatin1(c.version));
    }
    // Puts the program's own identity back for the tests that follow.
    App::Derive_Program_Identity(QStringLiteral(HOLDVEX_LONG_VERSION));
    EXPECT_EQ(PGM_Name, QStringLiteral("Holdvex"));
}

class Startup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Later checks of Quit_Requested need no quit left over from an earlier test.
        App::Reset_Quit();
        // The fresh folder holds no database, so Initialize_App asks whether to create one there.
        modOPTIONS::optionDatabasePath = m_folder.path();
        // Every question is recorded and answered with the current answer, Action unless a test
        // changes it.
        modDATABASE::Location_Question().Install([this](const modDATABASE::LocationQuestion& q) {
            questions << q.message;
            return answer;
        });
    }
    // A location chosen writes the settings at once.
    void TearDown() override { QFile::remove(modOPTIONS::Config_File()); }

    QTemporaryDir m_folder;
    MessageRecorder messages;
    QStringList questions;
    modDATABASE::LocationButton answer = modDATABASE::LocationButton::Action;
};

TEST_F(Startup, MissingDatabaseIsCreatedWhereTheUserAgrees)
{
    // Action creates the database in the folder and connects it; the program does not quit.
    ASSERT_TRUE(App::Initialize_App());
    EXPECT_EQ(questions, QStringList{QStringLiteral("Could not find database in specified directory")});
    EXPECT_TRUE(QFile::exists(QDir(m_folder.path()).filePath(QStringLiteral("QM_Holdvex.db"))));
    EXPECT_TRUE(modDATABASE::DB_IS_CONNECTED);
    EXPECT_EQ(MenuBarItems::Text(MenuBarItems::menu_EXPORT_Vcard_ALL), QStringLiteral("All records from 'Personal Contacts'"));
    EXPECT_FALSE(App::Quit_Requested());
    // The settings on disk name it before any exit.
    modOPTIONS::Reset_Options();
    modOPTIONS::Config_Load();
    EXPECT_EQ(modOPTIONS::optionDatabasePath, m_folder.path());
}

TEST_F(Startup, CancelledLocationEndsTheProgram)
{
    // Cancel makes Initialize_App fail, requests a quit and leaves no database file.
    answer = modDATABASE::LocationButton::Cancel;
    EXPECT_FALSE(App::Initialize_App());
    EXPECT_TRUE(App::Quit_Requested());
    EXPECT_FALSE(QFile::exists(QDir(m_folder.path()).filePath(QStringLiteral("QM_Holdvex.db"))));
}

TEST_F(Startup, ClosingWritesTheOptionsChangedDuringTheRun)
{
    ASSERT_TRUE(App::Initialize_App());
    // A value changed after start-up reaches the settings file only through Close_Down, and it
    // comes back after a reset and reload.
    modOPTIONS::optionLockDown = 5;
    App::Close_Down();
    EXPECT_FALSE(modDATABASE::DB_IS_CONNECTED);
    modOPTIONS::Reset_Options();
    modOPTIONS::Config_Load();
    EXPECT_EQ(modOPTIONS::optionLockDown, 5);
    EXPECT_EQ(modOPTIONS::optionDatabasePath, m_folder.path());
    QFile::remove(modOPTIONS::Config_File());
}

// The folder could not be reached and the user gave no other: the next
// start asks about the same folder again.
TEST_F(Startup, ClosingWithoutAConnectionStillWritesTheSettings)
{
    // This path is never created, so the database folder cannot be reached.
    const QString unplugged = QDir(m_folder.path()).filePath(QStringLiteral("unplugged"));
    modOPTIONS::optionDatabasePath = unplugged;
    answer = modDATABASE::LocationButton::Cancel;
    EXPECT_FALSE(App::Initialize_App());
    // Cancelling keeps the unreachable folder as the location rather than replacing it.
    EXPECT_EQ(modOPTIONS::optionDatabasePath, unplugged);
    App::Close_Down();
    QFile file(modOPTIONS::Config_File());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Close_Down writes the file even without a connection; it holds the lock-down value of 15.
    EXPECT_TRUE(file.readAll().contains("lockdown=15"));
    modOPTIONS::Reset_Options();
    modOPTIONS::Config_Load();
    EXPECT_EQ(modOPTIONS::optionDatabasePath, unplugged);
    file.remove();
}

// A first start on a new account without a documents folder: a folder
// chooser left without a choice decides nothing, the question comes back,
// and the start goes on only with a database.
TEST_F(Startup, FirstStartGoesOnOnlyWithADatabase)
{
    using modDATABASE::LocationButton;
    const QString documents = modOPTIONS::Documents_Folder();
    const QString folder = m_folder.path();
    const QString gone = QDir(folder).filePath(QStringLiteral("gone"));
    struct Case
    {
        const char* what;
        QList<LocationButton> answers;
        QStringList choices; // an empty choice is the chooser left
        bool connected;
        QString location;
        const char* message;
    };
    // Traced: Alternate with an empty choice asks again, and the second Alternate picks the
    // folder, giving two questions. Action then means the documents folder, and Cancel means no
    // database. A chosen folder that is gone fails at once after a single question, with a
    // message.
    const Case cases[] = {
        {"chooser left, then another folder", {LocationButton::Alternate, LocationButton::Alternate}, {QString(), folder},
         true, folder, nullptr},
        {"chooser left, then the default folder", {LocationButton::Alternate, LocationButton::Action}, {QString()}, true,
         documents, nullptr},
        {"chooser left, then cancelled", {LocationButton::Alternate, LocationButton::Cancel}, {QString()}, false, documents,
         nullptr},
        {"a chosen folder gone before it is opened", {LocationButton::Alternate}, {gone}, false, gone,
         "The database folder is not available"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        App::Reset_Quit();
        questions.clear();
        messages.Clear();
        // A missing settings file plus Set_Defaults gives a brand-new start, and removing the
        // documents folder stands for a new account.
        QFile::remove(modOPTIONS::Config_File());
        modOPTIONS::Set_Defaults();
        ASSERT_TRUE(modOPTIONS::Brand_New);
        ASSERT_TRUE(QDir(documents).removeRecursively());
        QList<LocationButton> answers = c.answers;
        // Answers are given in order; once they run out, each further question is cancelled.
        Scoped_Seam<LocationButton(const modDATABASE::LocationQuestion&)> question(
            modDATABASE::Location_Question(), [&](const modDATABASE::LocationQuestion& q) {
                questions << q.message;
                return answers.isEmpty() ? LocationButton::Cancel : answers.takeFirst();
            });
        QStringList choices = c.choices;
        // Choices are given in order; once they run out, the chooser returns empty, as if it were
        // left.
        Scoped_Seam<QString(const modDATABASE::FolderRequest&)> chooser(
            modDATABASE::Folder_Chooser(),
            [&](const modDATABASE::FolderRequest&) { return choices.isEmpty() ? QString() : choices.takeFirst(); });

        EXPECT_EQ(App::Initialize_App(), c.connected);
        EXPECT_EQ(App::Quit_Requested(), !c.connected);
        EXPECT_EQ(modDATABASE::DB_IS_CONNECTED, c.connected);
        // Every scripted answer and choice is used, so no question or chooser went missing and
        // none came extra.
        EXPECT_TRUE(answers.isEmpty());
        EXPECT_TRUE(choices.isEmpty());
        EXPECT_EQ(questions.value(0), QStringLiteral("Looks like you are just getting started"));
        EXPECT_EQ(questions.size(), c.answers.size());
        // Nothing the user left or cancelled becomes the location.
        EXPECT_EQ(modOPTIONS::optionDatabasePath, c.location);
        EXPECT_EQ(QFile::exists(QDir(c.location).filePath(QStringLiteral("QM_Holdvex.db"))), c.connected);
        if (!c.connected) {
            // A start given up never makes the documents folder.
            EXPECT_FALSE(QFileInfo::exists(documents));
        }
        if (c.message != nullptr) {
            EXPECT_TRUE(messages.Saw(QString::fromLatin1(c.message)));
        }
        // The settings on disk, as a start after a crash reads them, name
        // the database in use; a start given up leaves the defaults.
        modOPTIONS::Reset_Options();
        modOPTIONS::Config_Load();
        // A connected start has already saved its location; a start given up saves nothing, so a
        // reload gives the default documents folder, even when the location in memory is the gone
        // folder.
        EXPECT_EQ(modOPTIONS::optionDatabasePath, c.connected ? c.location : documents);
        // Closes the connection and removes this case's database so the next case starts clean.
        modDATABASE::Reset();
        SQLiteDatabase::Remove_Files(QDir(c.location).filePath(QStringLiteral("QM_Holdvex.db")));
    }
    // Makes the documents folder again for the tests that follow.
    QDir().mkpath(documents);
    QFile::remove(modOPTIONS::Config_File());
}

// A new account may have no documents folder yet: it is made for the
// first database, its owner's only whatever the umask.
TEST_F(Startup, FirstStartOffersANewDatabaseInTheDefaultFolder)
{
    QFile::remove(modOPTIONS::Config_File());
    modOPTIONS::Set_Defaults();
    ASSERT_TRUE(modOPTIONS::Brand_New);
    ASSERT_TRUE(QDir(modOPTIONS::Documents_Folder()).removeRecursively());
    {
        // Umask 022 would usually allow 0755, so a mode of 0700 shows that the folder's mode is
        // set on purpose.
        const Scoped_Umask umask(022);
        ASSERT_TRUE(App::Initialize_App());
    }
    EXPECT_EQ(Mode_Of(modOPTIONS::Documents_Folder()), 0700);
    EXPECT_EQ(questions, QStringList{QStringLiteral("Looks like you are just getting started")});
    const QString created = QDir(modOPTIONS::Documents_Folder()).filePath(QStringLiteral("QM_Holdvex.db"));
    EXPECT_TRUE(QFile::exists(created));
    EXPECT_TRUE(modDATABASE::DB_IS_CONNECTED);
    modDATABASE::Reset();
    SQLiteDatabase::Remove_Files(created);
    QFile::remove(modOPTIONS::Config_File());
}

// The documents folder is made only for a database created there: a first
// start that is cancelled, or that goes elsewhere, leaves none behind.
TEST_F(Startup, FirstStartMakesTheDefaultFolderOnlyForItsDatabase)
{
    struct Case
    {
        const char* what;
        modDATABASE::LocationButton answer;
        bool connected;
    };
    const Case cases[] = {
        {"cancelled", modDATABASE::LocationButton::Cancel, false},
        {"another folder", modDATABASE::LocationButton::Alternate, true},
    };
    const QString documents = modOPTIONS::Documents_Folder();
    // The chooser always returns the temporary folder, so Alternate creates the database there and
    // not in the documents folder.
    modDATABASE::Folder_Chooser().Install([this](const modDATABASE::FolderRequest&) { return m_folder.path(); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        App::Reset_Quit();
        questions.clear();
        QFile::remove(modOPTIONS::Config_File());
        modOPTIONS::Set_Defaults();
        ASSERT_TRUE(modOPTIONS::Brand_New);
        ASSERT_TRUE(QDir(documents).removeRecursively());
        answer = c.answer;
        EXPECT_EQ(App::Initialize_App(), c.connected);
        EXPECT_EQ(questions, QStringList{QStringLiteral("Looks like you are just getting started")});
        EXPECT_EQ(modDATABASE::DB_IS_CONNECTED, c.connected);
        // Neither a cancelled start nor one that chose another folder makes the documents folder.
        EXPECT_FALSE(QFileInfo::exists(documents));
    }
    // Closes the last connection and makes the documents folder again for later tests.
    modDATABASE::Reset();
    QDir().mkpath(documents);
    QFile::remove(modOPTIONS::Config_File());
}
