#pragma once

namespace modREPORTS {

// Makes the home-inventory report and the item sheet reachable from the print command and the snapshot.
void Register_Inventory_Routines();

} // namespace modREPORTS
