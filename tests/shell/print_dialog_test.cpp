#include "support/test_environment.h"

#include "shell/PrintDialog.h"

#include <QPageSize>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A job's printer is the printer setup made at start with the report's
// orientation and resolution; the setup itself stays as it was.
TEST(PrintDialog, TheJobsPrinterCopiesTheSetupWithTheReportsRequest)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("setup.pdf"));
    QPrinter setup;
    setup.setOutputFileName(file);
    setup.setPageSize(QPageSize(QPageSize::A5));
    setup.setPageOrientation(QPageLayout::Portrait);
    setup.setCopyCount(2);
    setup.setColorMode(QPrinter::GrayScale);
    const int setup_resolution = setup.resolution();
    const QPrinter own(QPrinter::HighResolution);

    struct Case
    {
        std::optional<QPageLayout::Orientation> orientation;
        int dpi;
        QPageLayout::Orientation printed;
        int resolution;
    };
    const Case cases[] = {
        {QPageLayout::Landscape, 400, QPageLayout::Landscape, 400},
        {QPageLayout::Portrait, 72, QPageLayout::Portrait, 72},
        {std::nullopt, 0, QPageLayout::Portrait, own.resolution()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        modREPORTS::Print_Request request;
        request.orientation = c.orientation;
        request.dpi = c.dpi;
        const std::unique_ptr<QPrinter> printer = App::Printer_For(request, setup);
        EXPECT_EQ(printer->pageLayout().orientation(), c.printed);
        EXPECT_EQ(printer->resolution(), c.resolution);
        EXPECT_EQ(printer->pageLayout().pageSize().id(), QPageSize::A5);
        EXPECT_EQ(printer->outputFormat(), QPrinter::PdfFormat);
        EXPECT_EQ(printer->outputFileName(), file);
        EXPECT_EQ(printer->copyCount(), 2);
        EXPECT_EQ(printer->colorMode(), QPrinter::GrayScale);
    }
    EXPECT_EQ(setup.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(setup.resolution(), setup_resolution);
}
