#pragma once

#include "fields/seam.h"

#include <QString>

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

// The prompts behind the two questions, installed by the program at start
// (tests install scripted ones). Without them an encrypted database gets no
// password and no new password is given.
using Password_Prompt = Seam<QString()>;
Password_Prompt& DB_Password_Prompt();
Password_Prompt& New_Password_Prompt();

// Forgets the keys.
void Reset();

} // namespace modCRYPTO
