/*
 * Links the two password questions to the program's windows: the database question to a lock
 * panel, the new-password question to Ask_New_Password.
 */
#include "security/PasswordDialogs.h"

#include "security/ProgramLock.h"
#include "security/winPASSWORD1.h"
#include "store/database_key.h"

namespace modCRYPTO {

void Install_Password_Dialogs(std::function<Program_Lock&()> lock_panel)
{
    // The panel is fetched anew at each question, not once at install.
    DB_Password_Prompt().Install([lock_panel = std::move(lock_panel)] { return lock_panel().Get_DB_Password(); });
    New_Password_Prompt().Install(Ask_New_Password);
}

} // namespace modCRYPTO
