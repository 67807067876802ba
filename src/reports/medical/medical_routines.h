#pragma once

namespace modREPORTS {

// Makes the medical form and the wallet cards reachable from the print command.
void Register_Medical_Routines();

} // namespace modREPORTS
