/*
 * Installs the failure handlers before the application object is built, then desktop services,
 * platform dialogs, report routines, entry page dialogs and password questions, and returns
 * App::Run's exit code.
 */
#include "recordscreen/EntryPageDialogs.h"
#include "reports/printing/report_registration.h"
#include "shell/Application.h"
#include "shell/DesktopServices.h"
#include "shell/FailureLog.h"
#include "shell/PlatformDialogs.h"
#include "shell/Startup.h"

int main(int argc, char** argv)
{
    App::Install_Failure_Handlers();
    App::Application app(argc, argv);
    App::Install_Desktop_Services();
    App::Install_Platform_Dialogs();
    modREPORTS::Register_Report_Routines();
    EntryPageDialogs::Install_Entry_Page_Dialogs();
    App::Install_Password_Questions();
    return App::Run(app);
}
