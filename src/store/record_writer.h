#pragma once

#include "fields/stored_value.h"

#include <QString>
#include <QVector>
#include <utility>

class QDateTime;

// Writing records, their sub-record rows and favourites, for every part of
// the program that writes them, with or without a window. Nothing here shows
// a message: a write that fails says why in its result, and the caller
// decides what the user sees. Statements run inside the caller's
// modDATABASE::Transaction when one is open, else each on its own.
namespace modDATABASE {

// Columns with the values written into them, in statement order.
using Column_Values = QVector<std::pair<QString, StoredValue>>;

// What became of one write, or of the query for a next id.
struct Write_Result
{
    enum class Status
    {
        Written,
        Failed,          // the database refused a statement: code, message and statement say why
        No_Row,          // an update found no row to change
        Not_Connected,   // no database is open: nothing ran
    };

    Status status = Status::Written;
    // The id a next-id query found, or the id a new row was given.
    qint64 id = 0;
    int code = 0;
    QString message;
    QString statement;

    bool Ok() const { return status == Status::Written; }

    // Nothing ran: no database is open.
    static Write_Result Not_Connected_Result();
    // The statement was refused, as the connection's error state tells it.
    static Write_Result Failed_Result(const QString& statement);
};

// Shows a refused statement in the database error box, as the store shows
// a failure of its own statements; any other result shows nothing.
void Show_Write_Error(const Write_Result& result);

// ---- category records (table and column names are quoted)

// One more than the highest id of the table; an empty table starts at 1.
Write_Result Next_Record_ID(const QString& table);
Write_Result Insert_Record(const QString& table, int id, const Column_Values& values);
// An update that changes no row (the record was deleted meanwhile) is
// No_Row: the edits would otherwise vanish unnoticed. No values: nothing to
// write.
Write_Result Update_Record(const QString& table, int id, const Column_Values& values);
// The database's time of its last change.
Write_Result Stamp_Database(const QDateTime& moment);

// ---- sub-record rows (the program's own table and column names, as they stand)

// Row ids stay above SubRecords::kLowestRowID.
Write_Result Next_Sub_Row_ID(const QString& table);
// A new row under the parent record, with the next row id (given back as id).
Write_Result Insert_Sub_Row(const QString& table, int parent_id, const Column_Values& values);
// Only that row, and only under its parent; a row not found there is no
// failure. No values: nothing to write.
Write_Result Update_Sub_Row(const QString& table, int row_id, int parent_id, const Column_Values& values);
// Likewise deletes only a row of that parent.
Write_Result Delete_Sub_Row(const QString& table, int row_id, int parent_id);

// ---- favourites

// Adds the record after the last favourite.
Write_Result Add_Favorite(const QString& table, int record_id);

} // namespace modDATABASE
