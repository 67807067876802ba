#include "reports/medical/medical_routines.h"

namespace modREPORTS {

void Register_Medical_Routines()
{
}

} // namespace modREPORTS
