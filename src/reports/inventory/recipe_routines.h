#pragma once

namespace modREPORTS {

// Makes recipe printing reachable from the print command and the snapshot.
void Register_Recipe_Routines();

} // namespace modREPORTS
