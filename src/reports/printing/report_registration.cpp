/*
 * Calls the registration of each report layer in turn, lists first and charts last, so the
 * routines those layers provide are registered when the program starts.
 */
#include "reports/printing/report_registration.h"

#include "reports/inventory/inventory_routines.h"
#include "reports/inventory/recipe_routines.h"
#include "reports/investment/stock_routines.h"
#include "reports/investment/window/chart_routines.h"
#include "reports/labels/mailing_labels.h"
#include "reports/lists/list_routines.h"
#include "reports/medical/medical_routines.h"

namespace modREPORTS {

void Register_Report_Routines()
{
    Register_List_Routines();
    modMailing_Labels::Register_Label_Routines();
    Register_Medical_Routines();
    Register_Inventory_Routines();
    Register_Recipe_Routines();
    Register_Stock_Routines();
    Register_Chart_Routines();
}

} // namespace modREPORTS
