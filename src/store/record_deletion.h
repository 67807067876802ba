#pragma once

#include "store/record_writer.h"

#include <QString>

namespace modDATABASE {

// Deletes one record of a category with everything that hangs on it: its
// sub-record rows, its favourites and its mailing-list or cookbook
// memberships, in one transaction. False, with nothing deleted and the
// error shown, when any statement fails or the record is no longer there.
bool Delete_Record(const QString& table, int id);

// Deletes every record of a category the same way.
bool Delete_All_Records(const QString& table);

// Deletes every record of a category with what names it, but keeps the
// mailing lists and cookbooks themselves (their marker rows), for records
// about to be replaced: it shows nothing and runs inside the caller's
// Transaction, so the old records come back when the new ones fail.
Write_Result Delete_Records_For_Replacement(const QString& table);

} // namespace modDATABASE
