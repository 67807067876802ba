/*
 * Holds the database key and the last password answer. Get_DB_Password clears Temp_Cypher_Key,
 * then fills it from the database prompt, whose default gives the plain-database answer only while
 * the database is not marked encrypted, and the empty text otherwise.
 */
#include "store/database_key.h"

#include "fields/module_state.h"
#include "store/modDATABASE.h"

namespace modCRYPTO {

QString Cypher_Key;
QString Temp_Cypher_Key;

namespace {

QString plainDatabaseOnly()
{
    return modDATABASE::Database_Is_Encrypted ? QString() : kPlainDatabaseAnswer;
}

} // namespace

Password_Prompt& DB_Password_Prompt()
{
    static Password_Prompt seam(plainDatabaseOnly);
    return seam;
}

Password_Prompt& New_Password_Prompt()
{
    static Password_Prompt seam([] { return QString(); });
    return seam;
}

QString Get_DB_Password()
{
    Temp_Cypher_Key.clear();
    Temp_Cypher_Key = DB_Password_Prompt()();
    return Temp_Cypher_Key;
}

QString Get_New_Password()
{
    return New_Password_Prompt()();
}

void Reset()
{
    Cypher_Key.clear();
    Temp_Cypher_Key.clear();
}

namespace {
const Module_State::Joined database_key_joined(&Reset);
} // namespace

} // namespace modCRYPTO
