#include "support/test_environment.h"

#include "fields/module_state.h"
#include "fields/run_state.h"
#include "mainwindow/winMAIN.h"
#include "shell/MenuBar1.h"
#include "shell/PrinterSetup.h"
#include "shell/Startup.h"
#include "shell/FailureLog.h"
#include "shell/core/App.h"
#include "shell/core/ProgramIdentity.h"
#include "shell/core/modOPTIONS.h"
#include "store/SQLiteDatabase.h"
#include "store/location_dialogs.h"
#include "store/modDATABASE.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

TEST(ProgramIdentity, LongVersionEdgeCases)
{
    struct Case
    {
        const char* text;
        const char* name;
        const char* version;
    };
    const Case cases[] = {
        {"Alpha [r2.4.1]", "Alpha", "2.4.1"},
        {"   Alpha   [r2.4.1]", "Alpha", "2.4.1"},
        {"Alpha 2.4]1", "???", "Alpha 2.4"},
        {"[r2.4.1]", "", "2.4.1"},
        {"Alpha [1.2]", "Alpha", ".2"},
        {"Alpha [r2.4.1", "Alpha", "2.4.1"},
        {"Alpha []2.4]", "Alpha", "2.4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        App::Derive_Program_Identity(QString::fromLatin1(c.text));
        EXPECT_EQ(PGM_Name, QString::fromLatin1(c.name));
        EXPECT_EQ(PGM_Version, QString::fromLatin1(c.version));
    }
}

namespace {

// Runs the whole start-up against scripted answers. The event loop, when
// start-up gets that far, ends as soon as it starts: the main window's
// close is waiting for it.
class StartupRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QFile::remove(modOPTIONS::Config_File());
        modDATABASE::Location_Question().Install([this](const modDATABASE::LocationQuestion& q) {
            questions << q.message;
            steps << QStringLiteral("question");
            return answers.isEmpty() ? answer : answers.takeFirst();
        });
        App::Startup_Step().Install([this](const QString& step) {
            steps << step;
            if (step == QLatin1String("event loop"))
                QTimer::singleShot(0, winMAIN::Instance(), &QWidget::close);
            if (step == QLatin1String("DB_Connect"))
                locked_while_connecting = winMAIN::Instance()->Doors_Closed()
                                          && winMAIN::Instance()->isVisible()
                                          && !MenuBar1::Item(QStringLiteral("menu_TOOLS"))->isVisible();
        });
        // The window's close ends the event loop, as in the program.
        App::Quit_Handler().Restore_Default();
    }

    void TearDown() override
    {
        modDATABASE::Reset();
        SQLiteDatabase::Remove_Files(QDir(modOPTIONS::Documents_Folder()).filePath(QStringLiteral("QM_Holdvex.db")));
        QFile::remove(modOPTIONS::Config_File());
    }

    int run() { return App::Run(*qApp); }

    MessageRecorder messages;
    QStringList steps;
    QStringList questions;
    bool locked_while_connecting = false;
    modDATABASE::LocationButton answer = modDATABASE::LocationButton::Action;
    // The first answers, before answer.
    QList<modDATABASE::LocationButton> answers;
};

// What the next start of the program starts from: the files, and nothing
// of this run.
void restart()
{
    Module_State::Reset_All();
}

QString caption(const char* code_name)
{
    return MenuBar1::Item(QString::fromLatin1(code_name))->text();
}

} // namespace

TEST_F(StartupRun, FirstStartRunsEveryStepInOrderUntilTheWindowCloses)
{
    EXPECT_EQ(run(), 0);

    const char* const order[] = {
        "auto-quit", "identity", "trace log", "separators", "splash", "printer description",
        "hide recipe import", "printer setup", "random numbers", "captions", "Image_Extensions",
        "Set_Defaults", "show main window", "Reset_Lockdown", "Door_CLOSE", "repaint", "Initialize_App",
        "pending events", "OSXVersion", "database location", "question", "DB_Connect", "Switch_Panel",
        "Door_OPEN", "Update_STOCK_Values", "Update_Menu_Descriptions", "pending events", "event loop",
    };
    QStringList expected;
    for (const char* step : order)
        expected << QString::fromLatin1(step);
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(questions, QStringList{QStringLiteral("Looks like you are just getting started")});
    EXPECT_TRUE(locked_while_connecting);
    EXPECT_TRUE(messages.Saw(QStringLiteral("New Database File has been created")));
    EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed());
}

TEST_F(StartupRun, LeavesTheRunWideObjectsAndCaptionsInPlace)
{
    run();

    EXPECT_EQ(PGM_Name, QStringLiteral("Holdvex"));
    EXPECT_EQ(caption("menu_ABOUT"), QStringLiteral("About Holdvex"));
    EXPECT_EQ(caption("menu_WIN_ABOUT"), QStringLiteral("About Holdvex"));
    EXPECT_EQ(caption("menu_TUTORIAL"), QStringLiteral("Holdvex Help"));
    EXPECT_EQ(caption("menu_EXPORT_Vcard_ALL"), QStringLiteral("All records from 'Personal Contacts'"));
    EXPECT_EQ(caption("menu_EXPORT_Vcard_Single"), QStringLiteral("Selected Record only"));
    EXPECT_FALSE(MenuBar1::Item(QStringLiteral("ImportDataMarbeth_RECIPE"))->isVisible());
    EXPECT_EQ(Module1::Image_Extensions, QStringLiteral("jfif|jpe|jpeg|jpg|png|"));
    // The category page shown after the connection has loaded its list.
    EXPECT_FALSE(Module1::reload_category_screen);
    EXPECT_TRUE(Module1::reload_favorites);
    EXPECT_NE(Module1::myPrinterSetup, nullptr);
    EXPECT_TRUE(Module1::mySettings.isEmpty());
    EXPECT_EQ(winMAIN::Instance()->Current_Page(), Page::Category_List);
    EXPECT_FALSE(winMAIN::Instance()->Doors_Closed());
}

TEST_F(StartupRun, ClosingTheWindowClosesTheDatabaseAndWritesTheSettings)
{
    run();

    EXPECT_FALSE(winMAIN::Instance()->isVisible());
    EXPECT_FALSE(modDATABASE::DB_IS_CONNECTED);
    modOPTIONS::Reset_Options();
    modOPTIONS::Config_Load();
    EXPECT_EQ(modOPTIONS::optionDatabasePath, modOPTIONS::Documents_Folder());
}

// A stop during start-up ends it at once: no event loop, but the window
// still closes. A first start given up leaves no settings behind.
TEST_F(StartupRun, CancellingTheDatabaseLocationEndsWithoutAConnection)
{
    App::Quit_Handler().Install([](int) {});
    answer = modDATABASE::LocationButton::Cancel;
    run();

    EXPECT_EQ(steps.mid(steps.indexOf(QStringLiteral("question"))), QStringList{QStringLiteral("question")});
    EXPECT_TRUE(App::Quit_Requested());
    EXPECT_FALSE(winMAIN::Instance()->isVisible());
    EXPECT_FALSE(QFile::exists(modOPTIONS::Config_File()));
    EXPECT_FALSE(QFile::exists(QDir(modOPTIONS::Documents_Folder()).filePath(QStringLiteral("QM_Holdvex.db"))));
}

// A new account without a documents folder: a first start given up, by the
// question's Cancel or after leaving the folder chooser, makes nothing and
// claims no folder; the next start asks the first start's question again
// and makes the database where the user agrees.
TEST_F(StartupRun, AFirstStartGivenUpIsAFirstStartAgain)
{
    using modDATABASE::LocationButton;
    struct Case
    {
        const char* what;
        QList<LocationButton> answers;
    };
    const Case cases[] = {
        {"cancelled", {LocationButton::Cancel}},
        {"chooser left, then cancelled", {LocationButton::Alternate, LocationButton::Cancel}},
        {"chooser left twice, then cancelled", {LocationButton::Alternate, LocationButton::Alternate, LocationButton::Cancel}},
    };
    const QString documents = modOPTIONS::Documents_Folder();
    const QString first = QStringLiteral("Looks like you are just getting started");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        ASSERT_TRUE(QDir(documents).removeRecursively());
        questions.clear();
        steps.clear();
        answers = c.answers;
        App::Quit_Handler().Install([](int) {});
        run();
        EXPECT_EQ(questions, QStringList(c.answers.size(), first));
        EXPECT_FALSE(steps.contains(QStringLiteral("DB_Connect")));
        EXPECT_FALSE(steps.contains(QStringLiteral("event loop")));
        EXPECT_TRUE(App::Quit_Requested());
        EXPECT_FALSE(QFileInfo::exists(documents));

        restart();
        questions.clear();
        answers = {LocationButton::Action};
        App::Quit_Handler().Restore_Default();
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(questions, QStringList{first});
        EXPECT_TRUE(QFile::exists(QDir(documents).filePath(QStringLiteral("QM_Holdvex.db"))));
        modOPTIONS::Reset_Options();
        modOPTIONS::Config_Load();
        EXPECT_EQ(modOPTIONS::optionDatabasePath, documents);
        TearDown();
    }
}

TEST_F(StartupRun, AnOldSystemStopsBeforeAnyDatabaseQuestion)
{
    App::Quit_Handler().Install([](int) {});
    Scoped_Seam<int()> snow_leopard(Module1::System_Version(), [] { return 0x1068; });
    run();

    ASSERT_EQ(messages.Messages().size(), 1);
    EXPECT_EQ(messages.Messages()[0].text,
              QStringLiteral("Error^Sorry but this program requires a^minimum of Mac OSX Lion 10.7"
                             "^and you are currently running^Mac OSX Snow Leopard 10.6.8"));
    EXPECT_EQ(messages.Messages()[0].flags, 16);
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_FALSE(steps.contains(QStringLiteral("event loop")));
    EXPECT_FALSE(winMAIN::Instance()->isVisible());
}

// A failure handled in the event loop ends the program with its own status,
// although the main window's close that follows asks for an ordinary end.
TEST_F(StartupRun, AFailureKeepsItsExitStatusThroughTheClose)
{
    App::Startup_Step().Install([](const QString& step) {
        if (step == QLatin1String("event loop")) {
            QTimer::singleShot(0, winMAIN::Instance(), [] {
                App::Event_UnhandledException({QStringLiteral("RuntimeException"), {}});
                winMAIN::Instance()->close();
            });
        }
    });
    EXPECT_EQ(run(), 1);
    EXPECT_TRUE(messages.Saw(QStringLiteral("An error occured RuntimeException")));
    QFile::remove(App::Error_Log_Path());
}

// The question about a folder that cannot be reached names it by its path.
TEST_F(StartupRun, AFolderThatCannotBeReachedIsNamedByItsPath)
{
    App::Quit_Handler().Install([](int) {});
    const QString gone = QStringLiteral("/nonexistent/folder");
    {
        QDir().mkpath(QFileInfo(modOPTIONS::Config_File()).path());
        QFile settings(modOPTIONS::Config_File());
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[OPTION]\ndatabasepath=" + gone.toUtf8().toBase64() + "\n");
    }
    answer = modDATABASE::LocationButton::Cancel;
    const QStringList asked{QStringLiteral("DATABASE LOCATION NOT FOUND\n") + gone + QStringLiteral(" is not available")};
    run();
    EXPECT_EQ(questions, asked);

    // Cancelled, it stays the user's folder: the next start asks about it
    // again.
    restart();
    questions.clear();
    run();
    EXPECT_EQ(questions, asked);
}
