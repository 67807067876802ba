#pragma once

namespace modREPORTS {

// Registers the routines of every report layer at start-up: the lists,
// the labels, the medical, inventory and recipe printouts, the stock
// reports and the charts.
void Register_Report_Routines();

} // namespace modREPORTS
