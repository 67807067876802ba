/*
 * Checks App::Printer_For, which builds a new printer for a print request from a setup printer, by
 * running a table of requests through it. Each case compares the result's orientation, resolution
 * and paper, then the settings that must carry over unchanged. The end confirms the setup itself
 * was not altered.
 */
#include "support/test_environment.h"

#include "shell/PrintDialog.h"

#include <QPageSize>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A job's printer is the printer setup made at start with the report's
// orientation, resolution and paper (a label sheet's), which the dialog
// then proposes; the setup itself stays as it was.
TEST(PrintDialog, TheJobsPrinterCopiesTheSetupWithTheReportsRequest)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("setup.pdf"));
    // The setup's PDF file, A5 paper, copy count of two and grayscale mode are all unusual values,
    // so each expectation can only pass if the job's printer took it from the setup.
    QPrinter setup;
    setup.setOutputFileName(file);
    setup.setPageSize(QPageSize(QPageSize::A5));
    setup.setPageOrientation(QPageLayout::Portrait);
    setup.setCopyCount(2);
    setup.setColorMode(QPrinter::GrayScale);
    const int setup_resolution = setup.resolution();
    // The case with dpi 0 and no orientation expects this high-resolution printer's resolution,
    // not the setup's, together with the setup's portrait orientation.
    const QPrinter own(QPrinter::HighResolution);

    struct Case
    {
        std::optional<QPageLayout::Orientation> orientation;
        int dpi;
        std::optional<QPageSize::PageSizeId> paper;
        QPageLayout::Orientation printed;
        int resolution;
        QPageSize::PageSizeId printed_paper;
    };
    // Without paper in the request, the setup's A5 stays. With Letter, the paper changes and the
    // orientation still follows the request; for example, the last row gives Landscape at 300 dpi
    // on Letter.
    const Case cases[] = {
        {QPageLayout::Landscape, 400, std::nullopt, QPageLayout::Landscape, 400, QPageSize::A5},
        {QPageLayout::Portrait, 72, std::nullopt, QPageLayout::Portrait, 72, QPageSize::A5},
        {std::nullopt, 0, std::nullopt, QPageLayout::Portrait, own.resolution(), QPageSize::A5},
        {QPageLayout::Portrait, 300, QPageSize::Letter, QPageLayout::Portrait, 300, QPageSize::Letter},
        {QPageLayout::Landscape, 300, QPageSize::Letter, QPageLayout::Landscape, 300, QPageSize::Letter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        modREPORTS::Print_Request request;
        request.orientation = c.orientation;
        request.dpi = c.dpi;
        if (c.paper)
            request.paper = QPageSize(*c.paper);
        const std::unique_ptr<QPrinter> printer = App::Printer_For(request, setup);
        EXPECT_EQ(printer->pageLayout().orientation(), c.printed);
        EXPECT_EQ(printer->resolution(), c.resolution);
        EXPECT_EQ(printer->pageLayout().pageSize().id(), c.printed_paper);
        EXPECT_EQ(printer->outputFormat(), QPrinter::PdfFormat);
        EXPECT_EQ(printer->outputFileName(), file);
        EXPECT_EQ(printer->copyCount(), 2);
        EXPECT_EQ(printer->colorMode(), QPrinter::GrayScale);
    }
    EXPECT_EQ(setup.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(setup.resolution(), setup_resolution);
}
