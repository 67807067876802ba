#include "reports/lists/list_reports.h"

#include "reports/engine/page_framework.h"

namespace modREPORTS {

QString Report_Text(const QString& value, int)
{
    return value;
}

void PRINT_Generic_Report()
{
}

void PRINT_Generic_Report_Single(int)
{
}

void PRINT_Notes_Report(int)
{
}

} // namespace modREPORTS
