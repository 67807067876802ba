#include "support/test_environment.h"
#include "support/widgets/widget_snapshots.h"

#include "fields/controls/RecordGate.h"
#include "fields/messages.h"
#include "mainwindow/winMAIN.h"
#include "shell/MenuBar1.h"
#include "shell/core/App.h"
#include "shell/core/InterfacePictures.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Hidden while the program is locked (the File menu's items but Quit),
// shown again when it opens.
const QStringList kLockedMenus = {
    QStringLiteral("menuFILE"),   QStringLiteral("EditMenu"),   QStringLiteral("RecordsMenu"),
    QStringLiteral("menu_Lists"), QStringLiteral("menu_TOOLS"), QStringLiteral("menu_UPDATES"),
    QStringLiteral("HelpMenu"),   QStringLiteral("menu_ABOUT"), QStringLiteral("menu_PREF"),
};
// Hidden from the first lock on, whatever follows.
const QStringList kHiddenForGood = {
    QStringLiteral("menu_WIN_ABOUT"), QStringLiteral("menu_WIN_OPTIONS"), QStringLiteral("WinSep1"),
    QStringLiteral("WinSep2"),        QStringLiteral("WinSep3"),
};

bool visible(const QString& code_name)
{
    return MenuBar1::Item(code_name)->isVisible();
}

class MainWindow : public ::testing::Test
{
protected:
    void TearDown() override { QFile::remove(modOPTIONS::Config_File()); }

    winMAIN* window = winMAIN::Instance();
};

} // namespace

TEST_F(MainWindow, IsOneWindowOfTheDesignedSizeCarryingTheMenuBar)
{
    EXPECT_EQ(winMAIN::Instance(), window);
    EXPECT_EQ(window->menuBar(), MenuBar1::Bar());
    EXPECT_EQ(window->centralWidget()->size(), QSize(1000, 697));
    // Titled for the category list it opened on.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Select a Category [List View]"));
}

TEST_F(MainWindow, ClosedDoorsHideTheMenusAndOpenDoorsBringThemBack)
{
    window->Door_CLOSE();
    EXPECT_TRUE(window->Doors_Closed());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Program is Locked"));
    EXPECT_FALSE(window->allowed_to_change_menus);
    for (const QString& name : kLockedMenus + kHiddenForGood) {
        if (name != QLatin1String("menuFILE")) {
            EXPECT_FALSE(visible(name)) << name.toStdString();
        }
    }
    // The File menu stays, with Quit alone.
    EXPECT_TRUE(visible(QStringLiteral("menuFILE")));
    QStringList file_items;
    for (const QAction* item : MenuBar1::Item(QStringLiteral("menuFILE"))->menu()->actions())
        if (item->isVisible())
            file_items << item->objectName();
    EXPECT_EQ(file_items, QStringList{QStringLiteral("FileQuit")});

    window->Door_OPEN();
    EXPECT_FALSE(window->Doors_Closed());
    // The shown page's title comes back (page 0, the category list).
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Select a Category [List View]"));
    EXPECT_TRUE(window->allowed_to_change_menus);
    for (const QString& name : kLockedMenus)
        EXPECT_TRUE(visible(name)) << name.toStdString();
    for (const QString& name : kHiddenForGood)
        EXPECT_FALSE(visible(name)) << name.toStdString();
}

// A lock that comes while locked still gives back the page's title.
TEST_F(MainWindow, ASecondLockKeepsTheOpenTitle)
{
    window->Door_CLOSE();
    window->Door_CLOSE();
    window->Door_OPEN();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Select a Category [List View]"));
}

TEST_F(MainWindow, TheIdleLockComesDueTheChosenMinutesFromNow)
{
    Test_Clock clock;
    modOPTIONS::optionLockDown = 5;
    window->Reset_Lockdown();
    EXPECT_EQ(window->Lockdown_Time(), clock.Now().addSecs(300));

    clock.Advance(60 * 1000);
    window->Door_CLOSE();
    window->Door_OPEN();
    EXPECT_EQ(window->Lockdown_Time(), clock.Now().addSecs(300));
}

TEST_F(MainWindow, TheRecordsMenuServesOnlyTheRecordPages)
{
    const bool records_menu_enabled[] = {false, true, true, false, false};
    for (int page = 0; page < 5; ++page) {
        window->Switch_Panel(static_cast<Page>(page), true);
        EXPECT_EQ(window->Current_Page(), static_cast<Page>(page));
        EXPECT_EQ(MenuBar1::Item(QStringLiteral("RecordsMenu"))->isEnabled(), records_menu_enabled[page]) << page;
    }
}

TEST_F(MainWindow, ClosingSavesTheRecordThenClosesTheDatabaseAndWritesTheSettings)
{
    QTemporaryDir folder;
    MessageRecorder messages;
    modOPTIONS::optionDatabasePath = folder.path();
    ASSERT_TRUE(modDATABASE::DB_Connect());
    ASSERT_TRUE(messages.Saw(QStringLiteral("New Database File has been created")));
    modOPTIONS::optionLockDown = 10;
    bool connected_while_saving = false;
    Record_Gate::Saver().Install([&] {
        connected_while_saving = modDATABASE::DB_IS_CONNECTED;
        return true;
    });
    window->show();

    EXPECT_TRUE(window->close());
    EXPECT_TRUE(connected_while_saving);
    EXPECT_FALSE(modDATABASE::DB_IS_CONNECTED);
    EXPECT_TRUE(App::Quit_Requested());
    modOPTIONS::Reset_Options();
    modOPTIONS::Config_Load();
    EXPECT_EQ(modOPTIONS::optionLockDown, 10);
    EXPECT_EQ(modOPTIONS::optionDatabasePath, folder.path());
}

// A record that cannot be saved keeps the window open unless the user
// chooses to close anyway.
TEST_F(MainWindow, AFailedSaveAsksBeforeTheWindowCloses)
{
    MessageRecorder messages;
    Record_Gate::Saver().Install([] { return false; });
    window->show();

    messages.Answer({Module1::kNo});
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(messages.Saw(QStringLiteral("The record could not be saved")));
    EXPECT_FALSE(App::Quit_Requested());

    messages.Answer({Module1::kYes});
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(App::Quit_Requested());
}

// The window manager's close button pressed while Quit asks about a record
// that could not be saved is no answer: No keeps the program open with the
// record unsaved, and only the one question is asked.
TEST_F(MainWindow, ACloseRequestedWhileQuitAsksIsRefused)
{
    int saves = 0;
    Record_Gate::Saver().Install([&saves] {
        ++saves;
        return false;
    });
    window->show();
    QStringList asked;
    bool second_accepted = true;
    Scoped_Seam<int(const Module1::Message&, int)> answers(Module1::Message_Presenter(), [&](const Module1::Message& message, int) {
        asked << message.text;
        QCloseEvent request;
        QCoreApplication::sendEvent(window->windowHandle(), &request);
        second_accepted = request.isAccepted();
        return Module1::kNo;
    });

    MenuBar1::Item(QStringLiteral("FileQuit"))->trigger();
    EXPECT_EQ(asked, QStringList{QStringLiteral("The record could not be saved^Close the program anyway? The changes will be lost.")});
    EXPECT_FALSE(second_accepted);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_NE(window->windowHandle()->handle(), nullptr);
    EXPECT_FALSE(App::Quit_Requested());
}

// The database location was left without a folder: nothing to close, but
// the settings are still written and the program ends.
TEST_F(MainWindow, TheQuitItemClosesTheWindowWithoutAConnection)
{
    window->show();
    window->Door_CLOSE();
    MenuBar1::Item(QStringLiteral("FileQuit"))->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(App::Quit_Requested());
    EXPECT_TRUE(QFile::exists(modOPTIONS::Config_File()));
}

TEST_F(MainWindow, LooksLockedAtStart)
{
    window->show();
    window->Door_CLOSE();
    const QImage picture = Snapshot(*window, QStringLiteral("main_window_locked"));
    // The doors cover the window, top strip included, with their picture.
    const QPoint content = window->centralWidget()->geometry().topLeft();
    const QImage doors = Pictures::blast_doors();
    for (const QPoint at : {QPoint(100, 20), QPoint(500, 200), QPoint(900, 600)})
        EXPECT_EQ(picture.pixel(content + at), doors.pixel(at)) << at.x() << "," << at.y();
}

// The locked program hides every menu; the bar keeps its place.
TEST_F(MainWindow, KeepsItsSizeWhenLocked)
{
    window->show();
    const QSize open = window->size();
    window->Door_CLOSE();
    window->layout()->activate();
    EXPECT_EQ(window->size(), open);
}
