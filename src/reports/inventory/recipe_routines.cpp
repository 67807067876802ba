/*
 * Registers PRINT_Recipe with the report routines under the recipe key, so printing can reach it
 * by id.
 */
#include "reports/inventory/recipe_routines.h"

#include "reports/engine/report_routines.h"
#include "reports/inventory/recipe_printing.h"

namespace modREPORTS {

void Register_Recipe_Routines()
{
    Report_Routines::Register(QString::fromLatin1(Report_Routines::kRecipe), [](int id) { PRINT_Recipe(id); });
}

} // namespace modREPORTS
