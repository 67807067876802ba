#pragma once

#include "reports/engine/print_job.h"

#include <QPrinter>
#include <memory>

namespace App {

// The printer of one print job: a copy of the printer setup made at start
// (which stays as it was), in the orientation and at the resolution that
// the report asks for.
std::unique_ptr<QPrinter> Printer_For(const modREPORTS::Print_Request& request, const QPrinter& setup);

// Puts the platform's print dialog behind every print job: it shows that
// printer and hands it to the report once the user prints (to a printer, or
// to a PDF file when no printer is installed); a cancelled dialog prints
// nothing.
void Install_Print_Dialog();

} // namespace App
