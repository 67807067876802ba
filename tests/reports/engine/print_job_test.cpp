/*
 * Tests that the report engine prints into PDF through a recording print job. The tests cover how
 * the orientation code and the table's landscape flag pick the page, how a job that only changes
 * settings leaves no file, how styled notes turn pages without reaching a page-end seam installed
 * from outside, and how a column page shortens cells that do not fit. Each test takes a graphic
 * from Get_Printer_Graphic, starts the page, draws and calls Report_End, then reads the file with
 * the Pdf helpers. Line spacing, margins, columns and row_y are shared engine globals, so each
 * test sets the ones it uses before drawing.
 */
#include "support/database_template.h"
#include "support/print_jobs.h"
#include "support/test_environment.h"

#include "fields/run_state.h"
#include "fields/styled_note_printing.h"
#include "reports/engine/page_framework.h"
#include "store/modDATABASE.h"

#include <QFile>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace R = modREPORTS;

namespace {

// Makes CONTACTS the current table, titled "Contacts"; the page headers print that title and the
// tests look for it.
struct PrintJob : ::testing::Test
{
    PrintJob()
    {
        Module1::current_table = QStringLiteral("CONTACTS");
        Module1::current_title = QStringLiteral("Contacts");
    }
    Test_Clock clock;
    // A job left blank says so.
    MessageRecorder messages;
};

// Counts the page ends that reach the seam from outside the engine.
struct OuterPageEnds
{
    // ends is declared before installed, so the counter is initialized before the seam holding the
    // lambda that increments it.
    OuterPageEnds()
        : installed(Module1::Page_End(), [this](QPainter&, bool) { ++ends; })
    {
    }
    int ends = 0;
    Scoped_Seam<void(QPainter&, bool)> installed;
};

} // namespace

// Each case rewrites the CONTACTS landscape flag, then opens a fresh job so Requests().back() is
// that case's request.
TEST_F(PrintJob, OrientationComesFromTheReportOrTheCategory)
{
    ASSERT_TRUE(TestEnvironment::Connect_New_Database());
    const struct
    {
        int orientation;
        bool category_landscape;
        std::optional<QPageLayout::Orientation> asked;
        QSizeF page;   // points; empty: not printed
    } cases[] = {
        {0, false, QPageLayout::Portrait, {612, 792}},
        {0, true, QPageLayout::Landscape, {792, 612}},
        {1, true, QPageLayout::Portrait, {612, 792}},
        {2, false, QPageLayout::Landscape, {792, 612}},
        {7, true, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(modDATABASE::Put_Landscape(QStringLiteral("CONTACTS"), c.category_landscape));
        Pdf_Print_Job printer;
        auto g = R::Get_Printer_Graphic(c.orientation);
        ASSERT_TRUE(g);
        // Code 0 follows the category's flag, 1 asks portrait and 2 landscape whatever the flag
        // says; code 7 still yields a graphic but asks no orientation.
        EXPECT_EQ(printer.Requests().back().orientation, c.asked) << c.orientation << c.category_landscape;
        if (c.page.isEmpty())
            continue;
        // line_space is shared engine state, so it is set afresh for each case before the page
        // starts.
        R::line_space = 14;
        R::Page_START(*g, false, true);
        R::Report_End(*g);
        // The graphic is released before the PDF is read; the other tests get the same order by
        // closing the graphic's scope.
        g.reset();
        EXPECT_EQ(Pdf::Pages(printer.File()), 1);
        // Sizes are in points, so letter paper is 612 by 792 in portrait and 792 by 612 in
        // landscape.
        EXPECT_EQ(Pdf::Page_Size(printer.File()), c.page) << c.orientation << c.category_landscape;
        const QString text = Pdf::Text(printer.File());
        EXPECT_TRUE(text.contains(QStringLiteral("Page : 1"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Contacts"))) << text.toStdString();
    }
}

TEST_F(PrintJob, JobThatDrawsNothingLeavesNoFile)
{
    Pdf_Print_Job printer(300);
    {
        auto g = R::Get_Printer_Graphic(1);
        ASSERT_TRUE(g);
        // Sizes and settings are no drawing.
        g->Set_Text_Size(R::Font_Size(10));
        g->Set_Bold(true);
        R::Set_Left_Margin(*g);
        R::Section_END(*g, 500);
        R::Report_End(*g);
    }
    // One job was requested, yet with nothing drawn no file is written and the blank-job message
    // is recorded instead.
    EXPECT_EQ(printer.Jobs(), 1);
    EXPECT_FALSE(QFile::exists(printer.File()));
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Nothing to print^No record was found for this report.")});
}

TEST_F(PrintJob, StyledNotesTurnTheJobsPagesAndTheOuterPageEndComesBack)
{
    QTextDocument note;
    QTextCursor at(&note);
    for (int n = 1; n <= 150; ++n) {
        if (n > 1)
            at.insertBlock();
        at.insertText(QStringLiteral("Line %1 of a note longer than one page").arg(n, 3, 10, QLatin1Char('0')));
    }
    // The outer seam is installed before the job, so any page end that escapes the engine would be
    // counted.
    OuterPageEnds outer;
    Pdf_Print_Job printer(300);
    {
        auto g = R::Get_Printer_Graphic(1);
        ASSERT_TRUE(g);
        R::line_space = 40;
        const int y = R::Page_START(*g, false, true);
        Module1::Output_Styled_Text(g->Painter(), note, 0, y, g->Width(), g->Height() - y, 10, true);
        // The note turned pages on the job's painter, yet none of those page ends reached the
        // outer seam; the engine records the turn in page_state instead.
        EXPECT_EQ(outer.ends, 0);
        EXPECT_EQ(R::page_state, R::Page_State::Page_Advanced);

        // A painter on some other device still reaches the page end outside.
        QImage elsewhere(10, 10, QImage::Format_RGB32);
        QPainter other(&elsewhere);
        // Called with a painter on a different device, Page_End still reaches the outer counter
        // during the job.
        Module1::Page_End()(other, false);
        EXPECT_EQ(outer.ends, 1);
        R::Report_End(*g);
    }
    // After Report_End and the graphic's scope, the seam still leads to the outer counter.
    QImage elsewhere(10, 10, QImage::Format_RGB32);
    QPainter other(&elsewhere);
    Module1::Page_End()(other, false);
    EXPECT_EQ(outer.ends, 2);

    // 150 lines of 10 points (about 12 points each) take three or four
    // letter pages; every line is printed once, in order.
    const int pages = Pdf::Pages(printer.File());
    EXPECT_GE(pages, 3);
    const QString text = Pdf::Text(printer.File());
    // The extracted text is expected to end each page with one form feed, so the feed count equals
    // the page count.
    EXPECT_EQ(text.count(QLatin1Char('\f')), pages);
    int last = -1;
    for (int n = 1; n <= 150; ++n) {
        const QString line = QStringLiteral("Line %1 of").arg(n, 3, 10, QLatin1Char('0'));
        EXPECT_EQ(text.count(line), 1) << n;
        EXPECT_GT(text.indexOf(line), last) << n;
        last = text.indexOf(line);
    }
    // "Page : 1" appears once, so the pages the note turned carried later page numbers.
    EXPECT_EQ(text.count(QStringLiteral("Page : 1")), 1);
    printer.Keep(QStringLiteral("engine_styled_notes"));
}

TEST_F(PrintJob, ColumnPagePrintsBandsRowsAndGrid)
{
    Pdf_Print_Job printer(300);
    {
        auto g = R::Get_Printer_Graphic(2);
        ASSERT_TRUE(g);
        g->Set_Font_Name(QStringLiteral("DejaVu Sans"));
        g->Set_Text_Size(R::Font_Size(10));
        R::Clear_Columns();
        const struct
        {
            const char* label;
            int points;
        } columns[] = {{"Name", 150}, {"A label far too long for its narrow column", 60}, {"Phone", 120}};
        for (const auto& column : columns) {
            R::col << QString::fromUtf8(column.label);
            R::lbl << QString::fromUtf8(column.label);
            R::typ.push_back(0);
            // Widths are given in points, scaled by Printer_Magnify(false) and truncated to int.
            R::wide.push_back(int(column.points * R::Printer_Magnify(false)));
        }
        // The right margin is the columns' total width: 150 + 60 + 120 = 330 points before
        // scaling.
        R::right_margin = R::wide[0] + R::wide[1] + R::wide[2];
        R::Set_Left_Margin(*g);
        R::line_space = float(g->Text_Height() * 1.5);
        const QStringList rows[] = {
            {QStringLiteral("Ann Archer"), QStringLiteral("x"), QStringLiteral("555-0101")},
            {QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD \u05D5\u05E2\u05D5\u05D3 "
                            "\u05D4\u05E8\u05D1\u05D4 \u05DE\u05D0\u05D5\u05D3 \u05DE\u05D9\u05DC\u05D9\u05DD "
                            "\u05D0\u05E8\u05D5\u05DB\u05D5\u05EA"),
             QStringLiteral("\U0001F600\U0001F680\U0001F600\U0001F680\U0001F600\U0001F680\U0001F600"),
             QStringLiteral("555-0102")},
            {QStringLiteral("Bob Baker with a name that runs on and on past its cell"), QString(), QString()},
        };
        for (const QStringList& row : rows) {
            // A row starts a new page only when the engine says one is due; these three rows are
            // expected to fit on one page.
            if (R::Page_Check_Due(*g, true))
                R::Page_Turn(*g, true);
            // row_y is the bottom of the current row, so the text is centred in it: with row_y
            // 100, line_space 15 and ascent 8, the baseline is 100 − 7.5 + 4 = 96.5.
            const double baseline = R::row_y - R::line_space / 2 + g->Text_Ascent() / 2;
            int x = R::left_margin;
            for (int i = 0; i < 3; ++i) {
                // Each cell's text starts PAD inside the cell and gets the cell's width less PAD
                // on both sides.
                g->Draw_Text_Condensed(row[i], x + R::PAD(*g), baseline, R::wide[size_t(i)] - 2 * R::PAD(*g));
                x += R::wide[size_t(i)];
            }
            // The dotted rule runs under the row from the left margin to the end of the last
            // column, before row_y moves on to the next row.
            R::Dotted_Line(*g, R::left_margin, x, int(R::row_y));
            R::row_y += R::line_space;
        }
        R::Section_END(*g, int(R::row_y));
        R::Report_End(*g);
    }
    EXPECT_EQ(Pdf::Pages(printer.File()), 1);
    EXPECT_EQ(Pdf::Page_Size(printer.File()), QSizeF(792, 612));
    const QString text = Pdf::Text(printer.File());
    for (const char* shown : {"Page : 1", "Contacts", "Name", "Phone", "Ann Archer", "555-0101", "555-0102"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << "\n" << text.toStdString();
    // The long header label and the long name in the third row are both cut, so their tails are
    // missing and at least two ellipses appear.
    EXPECT_FALSE(text.contains(QStringLiteral("narrow column")));
    EXPECT_FALSE(text.contains(QStringLiteral("past its cell")));
    EXPECT_GE(text.count(QChar(0x2026)), 2);
    printer.Keep(QStringLiteral("engine_column_page"));
}
