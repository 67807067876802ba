#include "reports/investment/window/chart_routines.h"

#include "fields/run_state.h"
#include "reports/engine/report_routines.h"
#include "reports/investment/window/chart_window.h"

namespace modREPORTS {

void Register_Chart_Routines()
{
    // The argument is the account of the trend chart (-1: all accounts).
    Report_Routines::Register(QString::fromLatin1(Report_Routines::kTrendChart), [](int account) {
        Module1::Dialog_Answer = QStringLiteral("C");
        Module1::Dialog_Setup = account;
        Show_Chart_Window();
    });
    Report_Routines::Register(QString::fromLatin1(Report_Routines::kPieChart), [](int) {
        Module1::Dialog_Answer = QStringLiteral("P");
        Show_Chart_Window();
    });
}

} // namespace modREPORTS
