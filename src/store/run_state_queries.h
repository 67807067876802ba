#pragma once

#include <QString>

// The parts of the shared run state that are read from the database.
namespace Module1 {

// The ORDER BY clause of a category's sort fields (from the system table
// named by src_table), or the empty text when it has none.
QString Get_Sort_Order(const QString& table);
// Refills personal_docs: one "table<TAB>title<TAB>record count" line for
// each personal-document category.
void update_personal_documents();

} // namespace Module1
