#include "reports/investment/window/chart_routines.h"

namespace modREPORTS {

void Register_Chart_Routines()
{
}

} // namespace modREPORTS
