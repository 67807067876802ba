#pragma once

#include "store/SQLiteDatabase.h"
#include "store/record_writer.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// What the transfer files read of the database: which tables travel, their
// columns and field types, and their rows in id order. Nothing here shows a
// message: a query that fails says why in its result (Show_Write_Error shows
// it), and the caller decides what the user sees.
namespace modDATABASE {

// The tables a transfer file holds at its top level, in name order: every
// table but the program's system tables (ZSYS), the sub-record tables
// (ZREF) and the engine's own.
Write_Result Transfer_Tables(QStringList& tables);

// The table's columns in their order, as the table defines them; a table
// that does not exist has none.
Write_Result Table_Columns(const QString& table, QStringList& columns);

// The yes/no columns of a sub-record table, which hold "True" or "False"
// (every column is stored as text); none for any other table.
QStringList Yes_No_Columns(const QString& table);

// The field-type code of each column of the table that has a layout row,
// by the column's name in capitals.
Write_Result Field_Kinds(const QString& table, QHash<QString, int>& kinds);

// The caption the user sees for each column of the table, by the column's
// name in capitals: a category's on its entry page (its layout rows), a
// sub-record table's in its editor. A column shown without a caption (a
// photo, say) or not shown at all has none here.
QHash<QString, QString> Field_Labels(const QString& table);

// The rows of the table, or with an id above 0 only that record's.
Write_Result Count_Rows(const QString& table, int id, qint64& count);

// Hands the rows of the table (with an id above 0 only that record's) to
// each_row in id order, a page at a time, so that a table of any size is
// read in little memory. The row set stands on the row handed over; each_row
// answers false to stop the reading, which is then no failure.
Write_Result Read_Rows(const QString& table, int id, const std::function<bool(const RecordSet&)>& each_row);

// The sub-record rows of one parent record, in id order.
Write_Result Read_Sub_Rows(const QString& table, int parent_id, std::unique_ptr<RecordSet>& rows);

} // namespace modDATABASE
