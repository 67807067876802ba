/*
 * Registers the home-inventory report and the single-item sheet with the report routines under
 * their fixed keys.
 */
#include "reports/inventory/inventory_routines.h"

#include "reports/engine/report_routines.h"
#include "reports/inventory/inventory_report.h"

namespace modREPORTS {

void Register_Inventory_Routines()
{
    Report_Routines::Register(QString::fromLatin1(Report_Routines::kHomeInventory),
                              [](int) { REPORT_HOME_INVENTORY(); });
    Report_Routines::Register(QString::fromLatin1(Report_Routines::kItemDetail),
                              [](int id) { SnapShot_ITEM_DETAIL(id); });
}

} // namespace modREPORTS
