#include "shell/PrinterSetup.h"

#include "fields/module_state.h"
#include "fields/run_state.h"

namespace Module1 {

std::unique_ptr<QPrinter> myPrinterSetup;

void Create_Printer_Setup()
{
    myPrinterSetup = std::make_unique<QPrinter>();
    // A new setup has chosen nothing yet, so its setup text is empty.
    mySettings.clear();
}

void Reset_Printer_Setup()
{
    myPrinterSetup.reset();
}

namespace {
const Module_State::Joined printer_setup_joined(&Reset_Printer_Setup);
} // namespace

} // namespace Module1
