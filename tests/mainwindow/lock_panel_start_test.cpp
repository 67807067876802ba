/*
 * Tests that the lock panel asks for the database password at start-up while the main window
 * stands behind its closed doors. The fixture points the database folder at a temporary directory,
 * installs the password questions, shows the shared window and closes its doors. Each test writes
 * a database file, encrypted or plain, then clears the key so that DB_Connect has to ask again. A
 * Lock_Panel_Script answers the panel and records each cue it shows. The tests check the key left
 * in force, the encryption flag, the doors, and what happens when the answers run out or the
 * lockdown menu item is chosen.
 */
#include "support/test_environment.h"
#include "support/widgets/lock_panel_script.h"
#include "support/widgets/widget_snapshots.h"

#include "mainwindow/winMAIN.h"
#include "security/ProgramLock.h"
#include "shell/MenuBar1.h"
#include "shell/Startup.h"
#include "shell/core/App.h"
#include "shell/core/modOPTIONS.h"
#include "store/database_key.h"
#include "store/modDATABASE.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

using Script = Lock_Panel_Script;

// The main window as start-up leaves it before the database question:
// shown behind its closed doors, the panel asking for the password.
class LockPanelAtStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The empty temporary folder holds the database, so every test starts with no file from an
        // earlier run.
        modOPTIONS::optionDatabasePath = folder.path();
        App::Install_Password_Questions();
        window->show();
        // Closed doors as at start-up; the encrypted test later checks they stay closed after
        // connecting.
        window->Door_CLOSE();
    }

    void TearDown() override
    {
        // The window is one shared instance, so the database module and the config file are reset
        // here for the next test.
        modDATABASE::Reset();
        QFile::remove(modOPTIONS::Config_File());
    }

    // A database file left by an earlier run, encrypted with the key or plain.
    void Database_On_Disk(const QString& key)
    {
        ASSERT_TRUE(modDATABASE::DB_Connect());
        if (!key.isEmpty())
            modDATABASE::DB_Set_Encrypt(key);
        modDATABASE::DB->Close();
        // Clearing the key and the flag that DB_Set_Encrypt left means the next DB_Connect can
        // only learn them from the panel; without this a test could pass without being asked.
        modCRYPTO::Cypher_Key.clear();
        modDATABASE::Database_Is_Encrypted = false;
    }

    Program_Lock& Lock() const { return window->Lock(); }

    QTemporaryDir folder;
    MessageRecorder messages;
    winMAIN* window = winMAIN::Instance();
};

} // namespace

TEST_F(LockPanelAtStart, AnEncryptedFileAsksUntilThePasswordOpensIt)
{
    Database_On_Disk(QStringLiteral("Secret"));
    // The first answer differs from the key only in case and is refused, so the panel asks again;
    // the second matches, which gives the two identical cues checked below.
    Script script(Lock(), {Script::Type(QStringLiteral("secret")), Script::Type(QStringLiteral("Secret"))});

    ASSERT_TRUE(modDATABASE::DB_Connect());
    EXPECT_EQ(script.cues, QStringList(2, QStringLiteral("Enter Your Password")));
    EXPECT_EQ(modCRYPTO::Cypher_Key, QStringLiteral("Secret"));
    EXPECT_TRUE(modDATABASE::Database_Is_Encrypted);
    // The panel hides on success, but opening the doors is left to the caller.
    EXPECT_FALSE(Lock().Panel_Lock1().isVisible());
    // The caller opens the doors once connected.
    EXPECT_TRUE(window->Doors_Closed());
}

TEST_F(LockPanelAtStart, APlainFileOpensOnOneClick)
{
    Database_On_Disk(QString());
    Script script(Lock(), {Script::Click()});

    ASSERT_TRUE(modDATABASE::DB_Connect());
    EXPECT_EQ(script.cues, QStringList{QStringLiteral("Click Button to Open")});
    // A plain file answered by a click leaves kPlainDatabaseAnswer as the key.
    EXPECT_EQ(modCRYPTO::Cypher_Key, modCRYPTO::kPlainDatabaseAnswer);
    EXPECT_FALSE(modDATABASE::Database_Is_Encrypted);
}

// Closing the window is the one way out of the question: the program ends
// as it does for a password not given, and no wait is left running.
TEST_F(LockPanelAtStart, ClosingTheWindowWhileAskedEndsTheProgram)
{
    Database_On_Disk(QStringLiteral("Secret"));
    // A single wrong answer, so the script runs out before the panel is satisfied.
    Script script(Lock(), {Script::Type(QStringLiteral("wrong"))});

    EXPECT_FALSE(modDATABASE::DB_Connect());
    EXPECT_TRUE(script.ran_out);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(App::Quit_Requested());
    EXPECT_FALSE(modDATABASE::DB_IS_CONNECTED);
    // Loop level 0 means no local event loop from the question is still running.
    EXPECT_FALSE(Lock().Prompt_Waiting());
    EXPECT_EQ(QThread::currentThread()->loopLevel(), 0);
}

TEST_F(LockPanelAtStart, LockProgramLocksTheOpenWindowUntilThePasswordIsGiven)
{
    Database_On_Disk(QStringLiteral("Secret"));
    {
        // Scoped so this script is gone before the next one attaches to the same lock.
        Script start(Lock(), {Script::Type(QStringLiteral("Secret"))});
        ASSERT_TRUE(modDATABASE::DB_Connect());
    }
    window->Door_OPEN();
    QImage locked;
    // The step runs while the panel asks: it checks the locked title and hidden menu, takes a
    // picture with part of the password typed, then finishes it and presses Return.
    Script script(Lock(), {[&](Panel_Lock& panel) {
                      EXPECT_EQ(window->windowTitle(), QStringLiteral("Program is Locked"));
                      EXPECT_FALSE(MenuBar1::Item(QStringLiteral("menu_TOOLS"))->isVisible());
                      QTest::keyClicks(panel.inpPW(), QStringLiteral("Secr"));
                      locked = Snapshot(*window, QStringLiteral("main_window_locked_asking"));
                      QTest::keyClicks(panel.inpPW(), QStringLiteral("et"));
                      QTest::keyClick(panel.inpPW(), Qt::Key_Return);
                  }});

    // The script's step runs within this call, so its cues are ready when it returns.
    MenuBar1::Item(QStringLiteral("menu_LOCKDOWN"))->trigger();
    EXPECT_EQ(script.cues, QStringList{QStringLiteral("Enter Your Password")});
    EXPECT_FALSE(locked.isNull());
    EXPECT_FALSE(window->Doors_Closed());
    // Unlocking brings back the menus and lets the window change them again.
    EXPECT_TRUE(MenuBar1::Item(QStringLiteral("menu_TOOLS"))->isVisible());
    EXPECT_TRUE(window->allowed_to_change_menus);
}
