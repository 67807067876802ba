#pragma once

#include <QString>

// Writing the database, one category or one record into a transfer file on
// the Desktop. A file is written whole or not at all: an existing file of
// that name stays as it was when anything fails, and the user is told.
namespace modTOOLS {

void Export_Database();
// table: a category; id above 0: that record only.
void Export_Table(const QString& table, int id);

} // namespace modTOOLS
