#pragma once

#include <QString>

// Writing the database, one category or one record into a transfer file on
// the Desktop. A file is written whole or not at all: an existing file of
// that name stays as it was when anything fails, and the user is told.
namespace modTOOLS {

// Each answers whether the file was written (false also when the user
// answered No to the question before exporting from an encrypted database).
bool Export_Database();
// table: a category; id above 0: that record only.
bool Export_Table(const QString& table, int id);

// Where the export of the table (id above 0: of that record; the table
// "ALL": of the whole database) is written.
QString Export_File_Path(const QString& table, int id);

// Whether the export may go ahead: from an encrypted database only when the
// user says so, as the file's lines are at most hidden, never encrypted.
bool Export_Warning();

} // namespace modTOOLS
