#include "security/PasswordDialogs.h"

#include "mainwindow/winMAIN.h"
#include "security/ProgramLock.h"
#include "shell/core/ProgramIdentity.h"
#include "store/database_key.h"

#include <QInputDialog>
#include <QLineEdit>

namespace modCRYPTO {

void Install_Password_Dialogs()
{
    // The database password is asked on the main window's lock panel.
    DB_Password_Prompt().Install([] { return winMAIN::Instance()->Lock().Get_DB_Password(); });
    New_Password_Prompt().Install([] {
        return QInputDialog::getText(nullptr, PGM_Name, QStringLiteral("New Password"), QLineEdit::Password);
    });
}

} // namespace modCRYPTO
