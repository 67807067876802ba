/*
 * Registers the stock detail and summary print routines under their report keys; the summary's
 * handler ignores the id it is passed.
 */
#include "reports/investment/stock_routines.h"

#include "reports/engine/report_routines.h"
#include "reports/investment/stock_reports.h"

namespace modREPORTS {

void Register_Stock_Routines()
{
    Report_Routines::Register(QString::fromLatin1(Report_Routines::kStockDetail), [](int id) { PRINT_401K_Detail(id); });
    Report_Routines::Register(QString::fromLatin1(Report_Routines::kStockSummary), [](int) { PRINT_401K_Summary(); });
}

} // namespace modREPORTS
