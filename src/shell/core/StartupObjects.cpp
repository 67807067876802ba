/*
 * Defines the run-wide printer description and password random generator, and joins a reset of
 * both to module state.
 */
#include "shell/core/StartupObjects.h"

#include "fields/module_state.h"

namespace modREPORTS {
classPrinterInfo printer;
} // namespace modREPORTS

namespace Module1 {
QRandomGenerator rnd_num;
} // namespace Module1

namespace App {

// Assigns freshly constructed objects: an empty printer name, zero sizes and margins, and a
// default-seeded generator.
void Reset_Startup_Objects()
{
    modREPORTS::printer = modREPORTS::classPrinterInfo();
    Module1::rnd_num = QRandomGenerator();
}

namespace {
const Module_State::Joined startup_objects_joined(&Reset_Startup_Objects);
} // namespace

} // namespace App
