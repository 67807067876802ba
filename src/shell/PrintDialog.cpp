#include "shell/PrintDialog.h"

#include "shell/PrinterSetup.h"
#include "shell/core/ProgramIdentity.h"

#include <QApplication>
#include <QPrintDialog>

namespace App {

namespace {

std::unique_ptr<QPagedPaintDevice> Ask_For_Printer(const modREPORTS::Print_Request& request)
{
    const QPrinter fallback;
    const QPrinter& setup = Module1::myPrinterSetup ? *Module1::myPrinterSetup : fallback;
    std::unique_ptr<QPrinter> printer = Printer_For(request, setup);
    QPrintDialog dialog(printer.get(), QApplication::activeWindow());
    // A report prints all its pages: no range, selection or current page.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize
                      | QAbstractPrintDialog::PrintCollateCopies);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer;
}

} // namespace

std::unique_ptr<QPrinter> Printer_For(const modREPORTS::Print_Request& request, const QPrinter& setup)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // A file name decides the format as it is set; the setup's format comes
    // after it. Without a printer installed the format is PDF.
    if (!setup.outputFileName().isEmpty())
        printer->setOutputFileName(setup.outputFileName());
    printer->setOutputFormat(setup.outputFormat());
    if (setup.outputFormat() == QPrinter::NativeFormat && !setup.printerName().isEmpty())
        printer->setPrinterName(setup.printerName());
    printer->setPageLayout(setup.pageLayout());
    printer->setColorMode(setup.colorMode());
    printer->setDuplex(setup.duplex());
    printer->setCopyCount(setup.copyCount());
    printer->setCollateCopies(setup.collateCopies());
    printer->setPageOrder(setup.pageOrder());
    printer->setFullPage(setup.fullPage());
    printer->setDocName(PGM_Name);
    if (request.paper)
        printer->setPageSize(*request.paper);
    if (request.orientation)
        printer->setPageOrientation(*request.orientation);
    if (request.dpi > 0)
        printer->setResolution(request.dpi);
    return printer;
}

void Install_Print_Dialog()
{
    modREPORTS::Print_Job().Install(Ask_For_Printer);
}

} // namespace App
