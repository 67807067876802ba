#include "reports/investment/stock_routines.h"

namespace modREPORTS {

void Register_Stock_Routines()
{
}

} // namespace modREPORTS
