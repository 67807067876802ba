#include "support/test_environment.h"

#include "fields/controls/entry_page_host.h"
#include "mainwindow/winMAIN.h"
#include "reports/engine/page_framework.h"
#include "reports/engine/report_routines.h"
#include "reports/lists/list_routines.h"
#include "shell/MenuBar1.h"
#include "shell/PrinterSetup.h"
#include "shell/ScriptingBridge.h"
#include "shell/UpdateCheck.h"

#include <QApplication>

// The test programs of the widget layers and the application.
int main(int argc, char** argv)
{
    TestEnvironment::Prepare();
    QApplication app(argc, argv);
    // As at start-up: the reports every category has stay for the program's life.
    modREPORTS::Register_List_Routines();
    TestEnvironment::Add_Reset([] {
        Set_Entry_Page_Host(nullptr);
        App::Reset_Scripting();
        modUPDATE::Reset();
        winMAIN::Reset();
        MenuBar1::Reset();
        Module1::Reset_Printer_Setup();
        Report_Routines::Reset();
        modREPORTS::Reset_Engine_State();
    });
    return TestEnvironment::Run(argc, argv);
}
