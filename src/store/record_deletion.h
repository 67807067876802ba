#pragma once

#include "store/record_writer.h"

#include <QString>

namespace modDATABASE {

// What became of a record asked to be deleted.
enum class Deletion
{
    Deleted,
    // It was no longer there (deleted meanwhile); the user has been told.
    Gone,
    // A statement failed (the error has been shown), or there is no such
    // category or saved record.
    Refused,
};

// Deletes one record of a category with everything that hangs on it: its
// sub-record rows, its favourites and its mailing-list or cookbook
// memberships, in one transaction. Unless it is Deleted, nothing is.
Deletion Delete_Record(const QString& table, int id);

// Deletes every record of a category the same way.
bool Delete_All_Records(const QString& table);

// Deletes every record of a category with what names it, but keeps the
// mailing lists and cookbooks themselves (their marker rows), for records
// about to be replaced: it shows nothing and runs inside the caller's
// Transaction, so the old records come back when the new ones fail.
Write_Result Delete_Records_For_Replacement(const QString& table);

} // namespace modDATABASE
