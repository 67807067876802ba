#include "reports/inventory/recipe_routines.h"

namespace modREPORTS {

void Register_Recipe_Routines()
{
}

} // namespace modREPORTS
