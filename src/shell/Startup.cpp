#include "shell/Startup.h"

#include "fields/controls/photo_field.h"
#include "fields/picture_drawing.h"
#include "fields/run_state.h"
#include "mainwindow/winMAIN.h"
#include "security/PasswordDialogs.h"
#include "security/ProgramLock.h"
#include "shell/MenuBar1.h"
#include "shell/PrinterSetup.h"
#include "shell/core/App.h"
#include "shell/core/ProgramIdentity.h"
#include "shell/core/StartupObjects.h"
#include "shell/core/modOPTIONS.h"
#include "shell/core/version.h"
#include "shell/winSPLASH.h"
#include "store/modDATABASE.h"

#include <QApplication>
#include <QAction>
#include <QFile>
#include <QFileInfo>

namespace App {
namespace {

void step(const char* name)
{
    Startup_Step()(QString::fromLatin1(name));
}

void setStartupCaptions()
{
    const QString about = QStringLiteral("About ") + PGM_Name;
    MenuBar1::Item(QStringLiteral("menu_ABOUT"))->setText(about);
    MenuBar1::Item(QStringLiteral("menu_WIN_ABOUT"))->setText(about);
    MenuBar1::Item(QStringLiteral("menu_TUTORIAL"))->setText(PGM_Name + QStringLiteral(" Help"));
}

// The main window appears behind its closed doors before any question
// about the database.
void showLockedMainWindow()
{
    winMAIN* window = winMAIN::Instance();
    step("show main window");
    window->show();
    step("Reset_Lockdown");
    window->Reset_Lockdown();
    step("Door_CLOSE");
    window->Door_CLOSE();
    step("repaint");
    window->repaint();
}

void letPendingEventsRun()
{
    step("pending events");
    QCoreApplication::processEvents();
}

// A quit that did not come through the main window still closes it, so that
// the settings are written.
void closeMainWindow()
{
    winMAIN* window = winMAIN::Instance();
    if (window->isVisible())
        window->close();
}

} // namespace

void Install_Password_Questions()
{
    modCRYPTO::Install_Password_Dialogs([]() -> Program_Lock& { return winMAIN::Instance()->Lock(); });
}

Seam<void(const QString& step)>& Startup_Step()
{
    static Seam<void(const QString& step)> seam([](const QString&) {});
    return seam;
}

bool Initialize_App()
{
    letPendingEventsRun();
    step("OSXVersion");
    Module1::OSXVersion();
    if (Quit_Requested())
        return false;

    step("database location");
    const QString path = modDATABASE::Path_to_Database();
    const bool asked = path.isEmpty() || !QFileInfo::exists(path);
    if (asked) {
        bool cancelled = false;
        const QString folder = modDATABASE::MOVE_DATABASE(cancelled);
        // A cancel keeps the location the user had.
        if (cancelled) {
            Quit(0);
            return false;
        }
        modOPTIONS::optionDatabasePath = folder;
    }
    // The program never goes on without its database: a folder that is not
    // there is told, and ends it, by the connection.
    step("DB_Connect");
    if (!modDATABASE::DB_Connect())
        return false;
    // A location chosen now is in the settings at once: a start after a
    // crash must not look for the database where it no longer is.
    if (asked)
        modOPTIONS::Config_Save();
    step("Switch_Panel");
    winMAIN::Instance()->Switch_Panel(Page::Category_List, true);
    step("Door_OPEN");
    winMAIN::Instance()->Door_OPEN();
    step("Update_STOCK_Values");
    modDATABASE::Update_STOCK_Values();
    step("Update_Menu_Descriptions");
    modDATABASE::Update_Menu_Descriptions();
    letPendingEventsRun();
    return true;
}

int Run(QApplication& app)
{
    MenuBar1::Bar();
    step("auto-quit");
    QGuiApplication::setQuitOnLastWindowClosed(true);
    step("identity");
    Derive_Program_Identity(QStringLiteral(HOLDVEX_LONG_VERSION));
    QApplication::setApplicationName(PGM_Name);
    step("trace log");
    Module1::Debug(QStringLiteral("!!!"));
    step("separators");
    Module1::Set_Number_Separators();
    Module1::reload_category_screen = true;
    step("splash");
    Show_Splash();
    Module1::reload_favorites = true;
    step("printer description");
    modREPORTS::printer = modREPORTS::classPrinterInfo();
    step("hide recipe import");
    MenuBar1::Item(QStringLiteral("ImportDataMarbeth_RECIPE"))->setVisible(false);
    step("printer setup");
    Module1::Create_Printer_Setup();
    step("random numbers");
    Module1::rnd_num = QRandomGenerator();
    step("captions");
    setStartupCaptions();
    step("Image_Extensions");
    Module1::Image_Extensions = Module1::Get_FileType_Info(1);
    step("Set_Defaults");
    modOPTIONS::Set_Defaults();
    modDATABASE::Db_Path_String = modOPTIONS::Stored_Database_Path;
    // Stored photos are decoded long before any is chosen anew.
    Module1::Allow_Large_Pictures();
    showLockedMainWindow();
    step("Initialize_App");
    Initialize_App();

    if (!Quit_Requested()) {
        step("event loop");
        app.exec();
    }
    closeMainWindow();
    return Quit_Status();
}

void Close_Down()
{
    if (modDATABASE::DB)
        modDATABASE::DB->Close();
    modDATABASE::DB_IS_CONNECTED = false;
    // A first start given up before its database was made leaves no
    // settings behind: the next start is a first start again, rather than
    // a search for a database in a folder the user never chose.
    if (modOPTIONS::Brand_New && !QFileInfo::exists(modDATABASE::Path_to_Database()))
        QFile::remove(modOPTIONS::Config_File());
    else
        modOPTIONS::Config_Save();
}

} // namespace App
