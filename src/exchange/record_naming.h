#pragma once

#include "exchange/core/left_out.h"

#include <QString>

// What names a category's records in the summaries of imports and exports,
// read from the database.
namespace modTOOLS {

// The category's title as the category list shows it (its table name when
// it has none) and its record list's first column.
Record_Naming Read_Record_Naming(const QString& table);

} // namespace modTOOLS
