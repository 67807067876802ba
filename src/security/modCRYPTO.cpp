/*
 * Keeps the database key in force and the latest database answer, and routes both password
 * questions through replaceable prompts. Until replaced, the database question answers a plain
 * database without asking.
 */
#include "security/modCRYPTO.h"

#include "store/modDATABASE.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

namespace modCRYPTO {

QString Cypher_Key;
QString Temp_Cypher_Key;

namespace {

QString askPassword(const QString& label)
{
    // Without a QApplication no dialog can be shown, so the answer is empty, as for a cancel.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return QString();
    return QInputDialog::getText(nullptr, QStringLiteral("Holdvex"), label, QLineEdit::Password);
}

// Stands in for the lock panel until the main window provides it.
QString defaultDatabasePrompt()
{
    if (!modDATABASE::Database_Is_Encrypted)
        return kPlainDatabaseAnswer;
    return askPassword(QStringLiteral("Enter Your Password"));
}

PasswordPrompt g_dbPrompt = defaultDatabasePrompt;
PasswordPrompt g_newPrompt = [] { return askPassword(QStringLiteral("New Password")); };

} // namespace

QString Get_DB_Password()
{
    Temp_Cypher_Key.clear();
    Temp_Cypher_Key = g_dbPrompt ? g_dbPrompt() : QString();
    return Temp_Cypher_Key;
}

QString Get_New_Password()
{
    return g_newPrompt ? g_newPrompt() : QString();
}

void Set_DB_Password_Prompt(PasswordPrompt prompt)
{
    // An empty prompt brings back the default, while an empty new-password prompt stays and makes
    // that question answer empty.
    g_dbPrompt = prompt ? std::move(prompt) : PasswordPrompt(defaultDatabasePrompt);
}

void Set_New_Password_Prompt(PasswordPrompt prompt)
{
    g_newPrompt = std::move(prompt);
}

} // namespace modCRYPTO
