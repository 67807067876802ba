#include "support/test_environment.h"

#include "fields/controls/entry_page_host.h"
#include "fields/controls/photo_field.h"
#include "mainwindow/winMAIN.h"
#include "shell/DesktopServices.h"
#include "shell/MenuBar1.h"
#include "shell/PrinterSetup.h"
#include "shell/Startup.h"
#include "shell/FailureLog.h"
#include "shell/ScriptingBridge.h"
#include "shell/UpdateCheck.h"

#include <QApplication>

// The test programs of the widget layers and the application.
int main(int argc, char** argv)
{
    TestEnvironment::Prepare();
    QApplication app(argc, argv);
    TestEnvironment::Add_Reset([] {
        Set_Entry_Page_Host(nullptr);
        Module1::Photo_File_Chooser().Restore_Default();
        App::Error_Log_Opener().Restore_Default();
        App::Reset_Scripting();
        App::Reset_Desktop_Services();
        modUPDATE::Reset();
        winMAIN::Reset();
        MenuBar1::Reset();
        Module1::Reset_Printer_Setup();
        App::Startup_Step().Restore_Default();
    });
    return TestEnvironment::Run(argc, argv);
}
