/*
 * Registers the three generic reports under their names. The table report ignores the routine's
 * int, while the single-record and notes reports take it as the id.
 */
#include "reports/lists/list_routines.h"

#include "reports/engine/report_routines.h"
#include "reports/lists/list_reports.h"

namespace modREPORTS {

void Register_List_Routines()
{
    Report_Routines::Register_Lasting(QString::fromLatin1(kGenericReport), [](int) { PRINT_Generic_Report(); });
    Report_Routines::Register_Lasting(QString::fromLatin1(kGenericReportSingle), PRINT_Generic_Report_Single);
    Report_Routines::Register_Lasting(QString::fromLatin1(kNotesReport), PRINT_Notes_Report);
}

} // namespace modREPORTS
