#pragma once

namespace modREPORTS {

// Makes the two chart choices open the chart window.
void Register_Chart_Routines();

} // namespace modREPORTS
