#include "reports/investment/window/chart_routines.h"

#include "reports/engine/report_routines.h"
#include "reports/investment/window/chart_window.h"

namespace modREPORTS {

void Register_Chart_Routines()
{
    // The argument is the account of the trend chart (-1: all accounts).
    Report_Routines::Register(QString::fromLatin1(Report_Routines::kTrendChart),
                              [](int account) { Show_Chart_Window(QStringLiteral("C"), account); });
    Report_Routines::Register(QString::fromLatin1(Report_Routines::kPieChart),
                              [](int account) { Show_Chart_Window(QStringLiteral("P"), account); });
}

} // namespace modREPORTS
