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
    App::Derive_Program_Identity(QStringLiteral(HOLDVEX_LONG_VERSION));
    EXPECT_EQ(PGM_Name, QStringLiteral("Holdvex"));
}

class Startup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        App::Reset_Quit();
        modOPTIONS::optionDatabasePath = m_folder.path();
        modDATABASE::Location_Question().Install([this](const modDATABASE::LocationQuestion& q) {
            questions << q.message;
            return answer;
        });
    }

    QTemporaryDir m_folder;
    MessageRecorder messages;
    QStringList questions;
    modDATABASE::LocationButton answer = modDATABASE::LocationButton::Action;
};

TEST_F(Startup, MissingDatabaseIsCreatedWhereTheUserAgrees)
{
    ASSERT_TRUE(App::Initialize_App());
    EXPECT_EQ(questions, QStringList{QStringLiteral("Could not find database in specified directory")});
    EXPECT_TRUE(QFile::exists(QDir(m_folder.path()).filePath(QStringLiteral("QM_Holdvex.db"))));
    EXPECT_TRUE(modDATABASE::DB_IS_CONNECTED);
    EXPECT_EQ(MenuBarItems::Text(MenuBarItems::menu_EXPORT_Vcard_ALL), QStringLiteral("All records from 'Personal Contacts'"));
    EXPECT_FALSE(App::Quit_Requested());
}

TEST_F(Startup, CancelledLocationEndsTheProgram)
{
    answer = modDATABASE::LocationButton::Cancel;
    EXPECT_FALSE(App::Initialize_App());
    EXPECT_TRUE(App::Quit_Requested());
    EXPECT_FALSE(QFile::exists(QDir(m_folder.path()).filePath(QStringLiteral("QM_Holdvex.db"))));
}

TEST_F(Startup, ClosingWritesTheOptionsChangedDuringTheRun)
{
    ASSERT_TRUE(App::Initialize_App());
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
// start looks in the default folder again.
TEST_F(Startup, ClosingWithoutAConnectionStillWritesTheSettings)
{
    modOPTIONS::optionDatabasePath = QDir(m_folder.path()).filePath(QStringLiteral("unplugged"));
    answer = modDATABASE::LocationButton::Cancel;
    EXPECT_FALSE(App::Initialize_App());
    EXPECT_TRUE(modOPTIONS::optionDatabasePath.isEmpty());
    App::Close_Down();
    QFile file(modOPTIONS::Config_File());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_TRUE(written.contains("lockdown=15"));
    EXPECT_FALSE(written.contains("databasepath="));
    file.remove();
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
        EXPECT_FALSE(QFileInfo::exists(documents));
    }
    modDATABASE::Reset();
    QDir().mkpath(documents);
    QFile::remove(modOPTIONS::Config_File());
}
