#pragma once

#include <QString>
#include <functional>

// The database key in force and the questions that supply it.
namespace modCRYPTO {

// What the lock panel answers for a database without a password.
inline const QString kPlainDatabaseAnswer = QStringLiteral("KWV!");

extern QString Cypher_Key;
extern QString Temp_Cypher_Key;

// The password that opens the database: for a plain database the fixed
// plain-database answer; for an encrypted one what the user typed, or the
// empty text when the user gave up.
QString Get_DB_Password();
// A new password for the database, or the empty text when cancelled.
QString Get_New_Password();

// The prompts behind the two questions; the lock panel and the
// new-password dialog install theirs, tests install scripted ones.
using PasswordPrompt = std::function<QString()>;
void Set_DB_Password_Prompt(PasswordPrompt prompt);
void Set_New_Password_Prompt(PasswordPrompt prompt);

} // namespace modCRYPTO
