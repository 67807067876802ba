#pragma once

#include <QString>

namespace modDATABASE {

// Deletes one record of a category with everything that hangs on it: its
// sub-record rows, its favourites and its mailing-list or cookbook
// memberships, in one transaction. False, with nothing deleted and the
// error shown, when any statement fails.
bool Delete_Record(const QString& table, int id);

// Deletes every record of a category the same way.
bool Delete_All_Records(const QString& table);

} // namespace modDATABASE
