/*
 * Registers the two medical printers, PRINT_Medical_Report and PRINT_Medical_CARD, with
 * Report_Routines, each under its own report key.
 */
#include "reports/medical/medical_routines.h"

#include "reports/engine/report_routines.h"
#include "reports/medical/medical_form.h"
#include "reports/medical/wallet_card.h"

namespace modREPORTS {

void Register_Medical_Routines()
{
    Report_Routines::Register(QLatin1String(Report_Routines::kMedicalReport), PRINT_Medical_Report);
    Report_Routines::Register(QLatin1String(Report_Routines::kMedicalCard), PRINT_Medical_CARD);
}

} // namespace modREPORTS
