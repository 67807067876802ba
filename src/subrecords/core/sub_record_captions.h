#pragma once

#include <QString>
#include <QStringView>

// The captions of the sub-record tables' columns, as their editors label
// them and as a summary names them; a yes/no column, which no editor shows,
// by the tab that lists the rows where it is yes.
namespace SubRecords {

// Empty for a column of no sub-record table.
QString Caption(QStringView table, QStringView column);

} // namespace SubRecords
