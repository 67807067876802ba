#include "mainwindow/winMAIN.h"
#include "recordscreen/EntryPageDialogs.h"
#include "security/PasswordDialogs.h"
#include "security/ProgramLock.h"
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
    EntryPageDialogs::Install_Entry_Page_Dialogs();
    // The database password is asked on the main window's lock panel.
    modCRYPTO::Install_Password_Dialogs([]() -> Program_Lock& { return winMAIN::Instance()->Lock(); });
    return App::Run(app);
}
