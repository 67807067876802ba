#pragma once

namespace modREPORTS {

// Makes the reports every category has reachable by their names for the
// program's life.
void Register_List_Routines();

} // namespace modREPORTS
