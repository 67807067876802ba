#pragma once

namespace modREPORTS {

// Makes the stock detail and summary reports reachable from the print command.
void Register_Stock_Routines();

} // namespace modREPORTS
