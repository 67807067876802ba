#include "security/PasswordDialogs.h"

#include "mainwindow/winMAIN.h"
#include "security/ProgramLock.h"
#include "security/winPASSWORD1.h"
#include "store/database_key.h"

namespace modCRYPTO {

void Install_Password_Dialogs()
{
    // The database password is asked on the main window's lock panel.
    DB_Password_Prompt().Install([] { return winMAIN::Instance()->Lock().Get_DB_Password(); });
    New_Password_Prompt().Install(Ask_New_Password);
}

} // namespace modCRYPTO
