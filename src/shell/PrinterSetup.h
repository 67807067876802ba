#pragma once

#include <QPrinter>
#include <memory>

namespace Module1 {

// The printer setup that every print job starts from; its setup text is
// kept in Module1::mySettings. Not kept between runs.
extern std::unique_ptr<QPrinter> myPrinterSetup;

void Create_Printer_Setup();
void Reset_Printer_Setup();

} // namespace Module1
