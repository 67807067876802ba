#include "support/print_jobs.h"
#include "support/test_environment.h"

#include "fields/styled_note_printing.h"
#include "shell/core/modOPTIONS.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>
#include <gtest/gtest.h>

namespace {

QString lineText(int n)
{
    return QStringLiteral("Note line %1 of the long note").arg(n, 3, 10, QLatin1Char('0'));
}

// A note of styled lines: every third bold, every fifth red, every seventh larger.
void fillNote(QTextDocument& note, int lines)
{
    QTextCursor at(&note);
    for (int n = 1; n <= lines; ++n) {
        QTextCharFormat style;
        style.setFontWeight(n % 3 == 0 ? QFont::Bold : QFont::Normal);
        if (n % 5 == 0)
            style.setForeground(Qt::red);
        style.setFontPointSize(n % 7 == 0 ? 30 : 10);
        if (n > 1)
            at.insertBlock();
        at.insertText(lineText(n), style);
    }
}

// Counts the page ends and starts each new page like the report engine.
struct PageEndCounter
{
    PageEndCounter()
        : m_installed(Module1::Page_End(), [this](QPainter& g, bool last) {
            ++ends;
            if (!last)
                if (auto* printer = dynamic_cast<QPagedPaintDevice*>(g.device()))
                    printer->newPage();
        })
    {
    }
    int ends = 0;

private:
    Scoped_Seam<void(QPainter&, bool)> m_installed;
};

// The height the note takes when printed whole on a device at a text size.
double printedHeight(const QTextDocument& note, QPaintDevice* device, int width, int size)
{
    return Module1::Print_Layout(note, device, width, size)->documentLayout()->documentSize().height();
}

} // namespace

TEST(StyledNotePrinting, LongNoteRunsOverPagesWithEveryLineOnce)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("note.pdf"));
    QTextDocument note;
    fillNote(note, 120);

    PageEndCounter pages;
    {
        QPdfWriter printer(pdf);
        printer.setResolution(1200);
        QPainter g(&printer);
        const int dpi = printer.resolution();
        // A block of 4 inches on each page, one inch in from the top left.
        Module1::Output_Styled_Text(g, note, dpi, dpi, 6 * dpi, 4 * dpi, 12, true);
    }
    const QString text = Pdf::Text(pdf);
    TestEnvironment::Keep_File(pdf, QStringLiteral("styled_note.pdf"));

    // 120 lines of 12 points (about 14 points a line) in 288-point blocks.
    EXPECT_GE(pages.ends, 4);
    EXPECT_EQ(text.count(QLatin1Char('\f')), pages.ends + 1);
    for (int n = 1; n <= 120; ++n)
        EXPECT_EQ(text.count(lineText(n)), 1) << "line " << n;
}

TEST(StyledNotePrinting, WithoutContinueOnlyTheFirstBlockPrints)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("first_block.pdf"));
    QTextDocument note;
    fillNote(note, 100);
    PageEndCounter pages;
    int fitting = 0;
    {
        QPdfWriter printer(pdf);
        printer.setResolution(1200);
        const int dpi = printer.resolution();
        // The note's lines that end within a block two inches high, at the
        // report font size that text size 0 stands for.
        const auto laid_out = Module1::Print_Layout(note, &printer, 6 * dpi, modOPTIONS::optionFONTReportSize);
        for (QTextBlock line = laid_out->begin(); line.isValid(); line = line.next()) {
            if (laid_out->documentLayout()->blockBoundingRect(line).bottom() <= 2 * dpi)
                ++fitting;
        }
        QPainter g(&printer);
        Module1::Output_Styled_Text(g, note, dpi, dpi, 6 * dpi, 2 * dpi, 0, false);
    }
    EXPECT_EQ(pages.ends, 0);
    const QString text = Pdf::Text(pdf);
    TestEnvironment::Keep_File(pdf, QStringLiteral("styled_note_first_block.pdf"));

    // One page holding the lines of the first block, and nothing after them.
    EXPECT_EQ(text.count(QLatin1Char('\f')), 1);
    ASSERT_GT(fitting, 1);
    ASSERT_LT(fitting, 100);
    for (int n = 1; n <= 100; ++n)
        EXPECT_EQ(text.count(lineText(n)), n <= fitting ? 1 : 0) << "line " << n;
}

TEST(StyledNotePrinting, NoteFillingExactlyOneBlockStartsNoPage)
{
    QImage page(600, 2000, QImage::Format_RGB32);
    QTextDocument note;
    fillNote(note, 20);
    const int height = int(std::ceil(printedHeight(note, &page, 500, 12)));
    {
        PageEndCounter pages;
        QPainter g(&page);
        Module1::Output_Styled_Text(g, note, 0, 0, 500, height, 12, true);
        EXPECT_EQ(pages.ends, 0);
    }
    {
        PageEndCounter pages;
        QPainter g(&page);
        Module1::Output_Styled_Text(g, note, 0, 0, 500, height - 2, 12, true);
        EXPECT_EQ(pages.ends, 1);
    }
}

TEST(StyledNotePrinting, BlockLowerThanALineStopsInsteadOfLooping)
{
    QImage page(600, 800, QImage::Format_RGB32);
    QTextDocument note;
    fillNote(note, 5);
    PageEndCounter pages;
    QPainter g(&page);
    Module1::Output_Styled_Text(g, note, 0, 0, 500, 3, 12, true);
    EXPECT_EQ(pages.ends, 0);
}
