#include "reports/inventory/inventory_routines.h"

namespace modREPORTS {

void Register_Inventory_Routines()
{
}

} // namespace modREPORTS
