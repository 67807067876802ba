#pragma once

#include "recordscreen/core/screen_plan.h"

namespace modDATABASE {

// Refills the shared field list with table's layout rows that take part in
// its entry screen (width 0 or more), in (ypos, xpos) order, and answers them
// as the screen layout reads them. A failed query leaves the list empty.
QVector<ScreenRow> Read_Screen_Rows(const QString& table);

} // namespace modDATABASE
