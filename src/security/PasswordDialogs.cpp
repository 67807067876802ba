#include "security/PasswordDialogs.h"

#include "shell/core/ProgramIdentity.h"
#include "store/database_key.h"
#include "store/modDATABASE.h"

#include <QInputDialog>
#include <QLineEdit>

namespace modCRYPTO {

namespace {

QString askPassword(const QString& label)
{
    return QInputDialog::getText(nullptr, PGM_Name, label, QLineEdit::Password);
}

QString databasePassword()
{
    if (!modDATABASE::Database_Is_Encrypted)
        return kPlainDatabaseAnswer;
    return askPassword(QStringLiteral("Enter Your Password"));
}

} // namespace

void Install_Password_Dialogs()
{
    DB_Password_Prompt().Install(databasePassword);
    New_Password_Prompt().Install([] { return askPassword(QStringLiteral("New Password")); });
}

} // namespace modCRYPTO
