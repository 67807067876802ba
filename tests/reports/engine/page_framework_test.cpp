/*
 * Exercises the report page framework against recording print jobs, which keep every line, text,
 * picture and page drawn on them. Get_Printer_Info, Get_Printer_Graphic and Get_Printer_Data open
 * a job and fill the global printer state. Page_START, Page_HEADER, Page_END, Page_Check_Due,
 * Page_Turn, Section_END and Report_End then lay out pages through globals such as col, wide,
 * left_margin, right_margin, line_space, row_y, top_y, page_state, page_num and continue_flag.
 * Each test sets those globals itself before the call it checks. Most tests destroy the surface,
 * which ends the job, before reading the recorded drawing.
 */
#include "support/print_jobs.h"
#include "support/test_environment.h"

#include "fields/messages.h"
#include "fields/run_state.h"
#include "reports/engine/page_framework.h"
#include "shell/core/StartupObjects.h"
#include "shell/core/modOPTIONS.h"

#include <QImage>
#include <QLocale>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

using Item = Recorded_Drawing::Item;
namespace R = modREPORTS;

namespace {

// Letter paper with quarter-inch margins at 72 dpi: 576 x 756 pixels.
constexpr int kWidth72 = 576;
// Both sizes are the surface's width and height in the fixture's 72 dpi job; the page-check and
// section-end cases probe rows one pixel either side of this height.
constexpr int kHeight72 = 756;

// Matches a recorded line drawn in either direction, so the order of its end points does not
// matter; coordinates must match exactly.
bool hasLine(const Recorded_Drawing& drawing, const QLineF& line)
{
    for (const Item& item : drawing.Of(Item::Line))
        if (item.line == line || item.line == QLineF(line.p2(), line.p1()))
            return true;
    return false;
}

// Writes every given line as (x1,y1)-(x2,y2), separated by blanks, for failure messages only.
QString describe(const std::vector<Item>& lines)
{
    QStringList said;
    for (const Item& item : lines)
        said << QStringLiteral("(%1,%2)-(%3,%4)")
                    .arg(item.line.x1())
                    .arg(item.line.y1())
                    .arg(item.line.x2())
                    .arg(item.line.y2());
    return said.join(QLatin1Char(' '));
}

// Every test prints to recording devices at 72 dpi on the contacts.
struct PageFramework : ::testing::Test
{
    // The title set here is the one the page heading centres; PageHeadingLayout finds it by the
    // text Contacts.
    PageFramework()
    {
        Module1::current_table = QStringLiteral("CONTACTS");
        Module1::current_title = QStringLiteral("Contacts");
    }

    // Orientation 1 gives a portrait page, as the paper sizes in
    // PrinterDataTakesPaperAndMarginsFromThePageLayout show. A null surface fails the test but is
    // still returned, so callers that dereference it rely on success.
    std::unique_ptr<Page_Surface> start(int orientation = 1)
    {
        auto g = R::Get_Printer_Graphic(orientation);
        EXPECT_TRUE(g);
        return g;
    }

    // Fixes today's date for the page heading and for Calculate_Age.
    Test_Clock clock;
    // Tests that build their own job at another resolution draw on that job instead, as their
    // recorded requests and drawings show.
    Recording_Print_Job jobs{72};
    // The jobs left blank say so.
    MessageRecorder messages;
};

} // namespace

TEST_F(PageFramework, PrintQualityAsksForItsResolutionAndThePrinterHasTheLastWord)
{
    const struct
    {
        int quality;
        // The resolution Get_Printer_Info asks for at that quality: 0 to 3 ask 72, 200, 400 and
        // 800 dpi, and any quality outside that range asks 0.
        int asked;
    } cases[] = {{0, 72}, {1, 200}, {2, 400}, {3, 800}, {4, 0}, {-1, 0}};
    // The printer lays out at 600 dpi whatever is asked.
    Recording_Print_Job printer(600);
    for (const auto& c : cases) {
        modOPTIONS::optionPrinterRez = c.quality;
        R::Get_Printer_Info();
        ASSERT_TRUE(R::Printer_Rez);
        EXPECT_EQ(R::Printer_Rez->horizontal, c.asked) << c.quality;
        EXPECT_EQ(R::Printer_Rez->vertical, c.asked) << c.quality;

        // Opening the job passes on the asked resolution; afterwards Printer_Rez holds the 600 the
        // printer reports, not the request.
        auto g = R::Get_Printer_Graphic(1);
        EXPECT_EQ(printer.Requests().back().dpi, c.asked) << c.quality;
        EXPECT_EQ(R::Printer_Rez->horizontal, 600) << c.quality;
        EXPECT_EQ(R::Printer_Rez->vertical, 600) << c.quality;
    }
}

TEST_F(PageFramework, SizesFollowTheJobsResolutionNeverBelow72)
{
    // Before any job the sizes are those of 72 dpi.
    EXPECT_FLOAT_EQ(R::Font_Size(10), 10);

    // Every size scales by the resolution over 72: at 600 dpi a 10-point font is 10 × 600 / 72 ≈
    // 83.33 pixels and a point is 8.33 pixels, while Printer_Magnify(true) gives pixels per inch.
    const struct
    {
        int laid_out;
        int reported;   // -1: as laid out
        int rez;
        float font_10;
        float per_point;
        float per_inch;
    } cases[] = {
        {600, -1, 600, 83.333336f, 8.333333f, 600},
        {72, -1, 72, 10, 1, 72},
        {2400, -1, 2400, 333.33334f, 33.333332f, 2400},
        // A printer that reports no resolution, or too low a one.
        {72, 0, 0, 10, 1, 72},
        {72, 36, 36, 10, 1, 72},
    };
    for (const auto& c : cases) {
        // The job lays out at the first resolution but reports the second. With a report of 0 or
        // 36, Printer_Rez keeps that report while every size falls back to 72 dpi, so a 10-point
        // font stays 10 pixels.
        Recording_Print_Job printer(c.laid_out, c.reported);
        auto g = R::Get_Printer_Graphic(1);
        ASSERT_TRUE(g);
        EXPECT_EQ(R::Printer_Rez->horizontal, c.rez) << c.laid_out << "/" << c.reported;
        EXPECT_NEAR(R::Font_Size(10), c.font_10, 0.01) << c.laid_out << "/" << c.reported;
        EXPECT_NEAR(R::Printer_Magnify(false), c.per_point, 0.001) << c.laid_out << "/" << c.reported;
        EXPECT_FLOAT_EQ(R::Printer_Magnify(true), c.per_inch) << c.laid_out << "/" << c.reported;
        // The surface keeps a size in pixels as given, fractions and all.
        g->Set_Text_Size(R::Font_Size(10));
        EXPECT_NEAR(g->Text_Size(), c.font_10, 0.01) << c.laid_out << "/" << c.reported;
    }
}

TEST_F(PageFramework, CancelledDialogGivesNoSurfaceAndNoPageNumber)
{
    // For the lifetime of cancel, the print job comes back null, as it does when the dialog is
    // cancelled.
    Scoped_Seam<std::unique_ptr<QPagedPaintDevice>(const R::Print_Request&)> cancel(
        R::Print_Job(), [](const R::Print_Request&) { return std::unique_ptr<QPagedPaintDevice>(); });
    // Values an earlier job could have left. A cancel resets the page count to 0 but leaves the
    // margins of the printer info untouched.
    R::page_num = 5;
    R::printer.Set_Margin_Left(7);
    EXPECT_FALSE(R::Get_Printer_Graphic(1));
    EXPECT_EQ(R::page_num, 0);
    // Get_Printer_Data fails the same way when no device is returned.
    EXPECT_FALSE(R::Get_Printer_Data(1));
    EXPECT_EQ(R::printer.Margin_Left(), 7);
}

// A job that ends with nothing drawn says so, with the reason its report
// gave (that job's only); one drawn on, or one during which a message (a
// failed query) was shown, adds nothing.
TEST_F(PageFramework, AJobThatEndsBlankSaysNothingToPrintAndWhy)
{
    // Cases run in order and share the message recorder. The third relies on following the second,
    // to show that a reason given in one job does not carry into the next.
    struct Case
    {
        const char* name;
        const char* reason;   // given by the report, or none
        bool draws;
        const char* shown;    // a message shown while the job is open, or none
        QStringList said;
    };
    const Case cases[] = {
        {"blank", nullptr, false, nullptr, {QStringLiteral("Nothing to print^No record was found for this report.")}},
        {"blank with a reason", "The list is empty.", false, nullptr,
         {QStringLiteral("Nothing to print^The list is empty.")}},
        {"the reason of the job before is gone", nullptr, false, nullptr,
         {QStringLiteral("Nothing to print^No record was found for this report.")}},
        {"drawn", "The list is empty.", true, nullptr, {}},
        {"told already", "The list is empty.", false, "Database Error^no such column", {QStringLiteral("Database Error^no such column")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Clear();
        {
            // Leaving the block destroys the surface and so ends the job, which records any
            // nothing-to-print message before the comparison below.
            std::unique_ptr<Page_Surface> g = start();
            if (c.reason)
                R::Nothing_To_Print_Reason(QString::fromLatin1(c.reason));
            if (c.draws)
                g->Draw_Line(0, 0, 10, 10);
            if (c.shown)
                Module1::myMsgBox(QString::fromLatin1(c.shown));
        }
        EXPECT_EQ(messages.Texts(), c.said);
    }
}

TEST_F(PageFramework, NoPrintJobInstalledMeansCancelled)
{
    // With default seams back and no recording job, no device is produced, and the graphic request
    // fails as a cancel would.
    Seams::Restore_Defaults();
    EXPECT_FALSE(R::Get_Printer_Graphic(1));
}

TEST_F(PageFramework, PrinterDataTakesPaperAndMarginsFromThePageLayout)
{
    // Letter at 600 dpi: 5100 x 6600, a quarter inch (150 pixels) unprintable all round.
    const struct
    {
        int orientation;
        QSize paper;
        QSize area;
    } cases[] = {{1, {5100, 6600}, {4800, 6300}}, {2, {6600, 5100}, {6300, 4800}}};
    for (const auto& c : cases) {
        Recording_Print_Job printer(600);
        auto g = R::Get_Printer_Data(c.orientation);
        ASSERT_TRUE(g);
        // Get_Printer_Data fills the global R::printer with paper, printable area and DPI in
        // pixels. The surface covers only the area, so its size is the paper less 2 × 150 each way
        // (5100 − 300 = 4800).
        const R::classPrinterInfo& info = R::printer;
        EXPECT_EQ(info.Printer_DPI.horizontal, 600);
        EXPECT_EQ(info.Printer_DPI.vertical, 600);
        EXPECT_EQ(QSize(int(info.Printer_Paper.horizontal), int(info.Printer_Paper.vertical)), c.paper);
        EXPECT_EQ(QSize(int(info.Printer_Area.horizontal), int(info.Printer_Area.vertical)), c.area);
        EXPECT_EQ(QSize(g->Width(), g->Height()), c.area);
        EXPECT_EQ(info.Margin_Left(), 150) << c.orientation;
        EXPECT_EQ(info.Margin_Top(), 150) << c.orientation;
        EXPECT_EQ(info.Margin_Right(), 150) << c.orientation;
        EXPECT_EQ(info.Margin_Bottom(), 150) << c.orientation;
    }
}

TEST_F(PageFramework, SetLeftMarginCentresTheContentBlock)
{
    // A canvas 1001 pixels wide leaves an odd remainder for each centring to divide.
    QImage canvas(1001, 500, QImage::Format_RGB32);
    QPainter painter(&canvas);
    Page_Surface g(painter);
    // In these cases a right_margin up to 99 is a margin cut from the width (1001 − 60 = 941 wide,
    // left (1001 − 941) / 2 = 30), and one of 100 or more is the content width itself (100 wide,
    // left (1001 − 100) / 2 = 450.5, truncated to 450).
    const struct
    {
        int right_margin;
        int width;
        int left;
    } cases[] = {{0, 1001, 0}, {60, 941, 30}, {99, 902, 49}, {100, 100, 450}, {500, 500, 250}};
    for (const auto& c : cases) {
        R::right_margin = c.right_margin;
        R::Set_Left_Margin(g);
        EXPECT_EQ(R::right_margin, c.width) << c.right_margin;
        EXPECT_EQ(R::left_margin, c.left) << c.right_margin;
    }
}

TEST_F(PageFramework, PageStartWorksOutTheContentWidthOnlyWhenNoneIsSet)
{
    // A right_margin of 0 becomes the sum of the column widths on a columnar page (100 + 150 =
    // 250); a set value is kept either way.
    const struct
    {
        bool columnar;
        int right_margin;
        int expected;   // -1: the page width less a "W"
    } cases[] = {{true, 0, 250}, {false, 0, -1}, {true, 300, 300}, {false, 300, 300}};
    for (const auto& c : cases) {
        // A fresh job for each case; Clear_Columns empties column globals that an earlier case or
        // test filled.
        auto g = start();
        R::Clear_Columns();
        R::col = {QStringLiteral("NAME"), QStringLiteral("PHONE")};
        R::lbl = {QStringLiteral("Name"), QStringLiteral("Phone")};
        R::typ = {0, 0};
        R::wide = {100, 150};
        R::right_margin = c.right_margin;
        const int less_a_w = int(g->Width() - g->String_Width(QStringLiteral("W")));
        R::Page_START(*g, c.columnar, true);
        EXPECT_EQ(R::right_margin, c.expected < 0 ? less_a_w : c.expected) << c.columnar << " " << c.right_margin;
    }
}

TEST_F(PageFramework, PageNumberIsDrawnWhenAskedAndCountedAlways)
{
    const struct
    {
        bool show;
        QStringList numbers;
    } cases[] = {{true, {QStringLiteral("Page : 1"), QStringLiteral("Page : 2")}}, {false, {}}};
    for (const auto& c : cases) {
        auto g = start();
        // Each new job starts counting at 0. page_num then rises with every Page_START whether or
        // not the number is drawn, and the two starts split by a Page_END give two recorded pages
        // either way.
        EXPECT_EQ(R::page_num, 0);
        R::Page_START(*g, false, c.show);
        R::Page_END(*g, false);
        R::Page_START(*g, false, c.show);
        EXPECT_EQ(R::page_num, 2);
        g.reset();
        QStringList numbers = jobs.Drawing().Texts().filter(QStringLiteral("Page :"));
        EXPECT_EQ(numbers, c.numbers) << c.show;
        EXPECT_EQ(jobs.Drawing().pages, 2);
    }
}

TEST_F(PageFramework, PageHeadingLayout)
{
    // At 72 dpi the 24-point icon and a third of an inch are both 24
    // pixels; the rule lies 4 points below; at 600 dpi both are 200 and
    // the rule 33 pixels lower.
    const struct
    {
        int dpi;
        int rule_y;
        int icon;
    } cases[] = {{72, 28, 24}, {600, 233, 200}};
    for (const auto& c : cases) {
        Recording_Print_Job printer(c.dpi);
        auto g = start();
        // A 15.5-point row in the job's pixels: 15.5 at 72 dpi and about 129.17 at 600.
        R::line_space = 15.5f * c.dpi / 72;
        R::left_margin = 10;
        R::right_margin = 300;
        const int first_row = R::Page_START(*g, false, true);
        // The first row lies one row below the rule, truncated: 28 + 15.5 gives 43 at 72 dpi, and
        // 233 + 129.17 gives 362 at 600.
        EXPECT_EQ(first_row, int(c.rule_y + R::line_space)) << c.dpi;
        EXPECT_EQ(R::page_state, R::Page_State::Page_Open);
        EXPECT_FALSE(g->Bold());
        g.reset();

        const Recorded_Drawing& drawing = printer.Drawing();
        EXPECT_TRUE(hasLine(drawing, QLineF(10, c.rule_y, 310, c.rule_y)))
            << describe(drawing.Of(Item::Line)).toStdString();
        // The date on the left, the number ending at the right edge, both
        // on one baseline; the title centred, its icon left of it.
        const QString date = QLocale().toString(clock.Now().date(), QStringLiteral("MMM d, yyyy"));
        const Item* dated = drawing.Find_Text(date);
        const Item* number = drawing.Find_Text(QStringLiteral("Page : 1"));
        const Item* title = drawing.Find_Text(QStringLiteral("Contacts"));
        ASSERT_TRUE(dated && number && title) << drawing.Texts().join(QLatin1Char('|')).toStdString();
        // 4800 is the 8-inch printable width at 600 dpi, as kWidth72 is at 72.
        const int width = c.dpi == 72 ? kWidth72 : 4800;
        EXPECT_EQ(dated->at.x(), 0);
        EXPECT_NEAR(number->rect.right(), width, 1);
        EXPECT_EQ(number->at.y(), dated->at.y());
        EXPECT_NEAR(title->rect.center().x(), width / 2.0, 1);
        EXPECT_TRUE(title->font.bold());
        const auto pictures = drawing.Of(Item::Picture);
        ASSERT_EQ(pictures.size(), 1u);
        // The icon sits at the top of the page with its right edge an eighth of its size left of
        // the title; at 72 dpi its x is title x − 24 − 3, truncated.
        EXPECT_EQ(pictures[0].rect, QRectF(int(title->at.x() - c.icon - c.icon / 8.0), 0, c.icon, c.icon));
    }
}

TEST_F(PageFramework, ColumnarPageStartsWithTheColumnBand)
{
    auto g = start();
    R::col = {QStringLiteral("NAME"), QStringLiteral("PHONE")};
    R::lbl = {QStringLiteral("Name"), QStringLiteral("Phone")};
    R::typ = {0, 0};
    R::wide = {100, 150};
    R::left_margin = 20;
    R::line_space = 15;
    // At 72 dpi the heading rule is at 28, so the column band fills 28 to 43 (top_y) and the first
    // row lies one line_space further down, at 58.
    EXPECT_EQ(R::Page_START(*g, true, true), 28 + 15 + 15);
    EXPECT_EQ(R::top_y, 28 + 15);
    g.reset();
    EXPECT_TRUE(jobs.Drawing().Find_Text(QStringLiteral("Name")));
    // The band's top line spans from left_margin 20 to 20 + 100 + 150 = 270, and its right edge
    // runs down the band's height.
    EXPECT_TRUE(hasLine(jobs.Drawing(), QLineF(20, 28, 270, 28)));
    EXPECT_TRUE(hasLine(jobs.Drawing(), QLineF(270, 28, 270, 43)));
}

TEST_F(PageFramework, TitleBand)
{
    // Band from 50, 400 wide, rows 20.6 high (20 in whole pixels), at y 100.
    const struct
    {
        int icon;
        bool continued;
        QString drawn;
    } cases[] = {
        {2, false, QStringLiteral("Medications")},
        {-1, false, QStringLiteral("Medications")},
        {2, true, QStringLiteral("Medications [continued]")},
        {-1, true, QStringLiteral("Medications")},
        {6, true, QStringLiteral("Medications")},
    };
    for (const auto& c : cases) {
        auto g = start();
        R::left_margin = 50;
        R::right_margin = 400;
        R::line_space = 20.6f;
        R::continue_flag = c.continued;
        // The band is one whole row high (20.6 truncated to 20), from 100 to 120. Page_HEADER
        // returns two rows below the start (140), sets top_y to the band's bottom, clears
        // continue_flag and leaves bold black text.
        const int below = R::Page_HEADER(*g, 100, QStringLiteral("Medications"), c.icon);
        EXPECT_EQ(below, 140);
        EXPECT_EQ(R::top_y, 120);
        EXPECT_FALSE(R::continue_flag);
        EXPECT_TRUE(g->Bold());
        EXPECT_EQ(g->Colour(), QColor(Qt::black));
        const double ascent = g->Text_Ascent();
        g.reset();

        const Recorded_Drawing& drawing = jobs.Drawing();
        EXPECT_EQ(drawing.Texts(), QStringList{c.drawn}) << c.icon << c.continued;
        const Item* text = drawing.Find_Text(c.drawn);
        ASSERT_TRUE(text);
        // The baseline centres the title in the band: the middle at 110, plus half the ascent.
        EXPECT_EQ(text->at.y(), int(120 - 10 + ascent / 2));
        const auto pictures = drawing.Of(Item::Picture);
        // Of these cases, only icon 2 draws a picture, at left_margin + 10, with the title
        // starting 40 pixels in, and only that icon adds [continued]. Icons -1 and 6 centre the
        // text in the 400-pixel band.
        if (c.icon == 2) {
            EXPECT_EQ(text->at.x(), 50 + 20 + 20);
            ASSERT_EQ(pictures.size(), 1u);
            EXPECT_EQ(pictures[0].rect, QRectF(60, 100, 20, 20));
        } else {
            EXPECT_EQ(text->at.x(), int(50 + (400 - text->rect.width()) / 2)) << c.icon;
            EXPECT_TRUE(pictures.empty());
        }
        const auto fills = drawing.Of(Item::Rect);
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_EQ(fills[0].rect, QRectF(50, 100, 400, 20));
        // A grey fill covers exactly the band.
        EXPECT_EQ(fills[0].brush, QColor(0xE0, 0xE0, 0xE0));
        for (const QLineF& line : {QLineF(50, 100, 450, 100), QLineF(50, 120, 450, 120), QLineF(50, 100, 50, 120),
                                   QLineF(450, 100, 450, 120)})
            EXPECT_TRUE(hasLine(drawing, line)) << describe(drawing.Of(Item::Line)).toStdString();
    }
}

TEST_F(PageFramework, ColumnBand)
{
    const struct
    {
        int icon;
        bool continued;
        QStringList drawn;
    } cases[] = {
        {2, true, {QStringLiteral("Name [continued]"), QStringLiteral("Phone")}},
        {2, false, {QStringLiteral("Name"), QStringLiteral("Phone")}},
        {-1, true, {QStringLiteral("Name"), QStringLiteral("Phone")}},
    };
    for (const auto& c : cases) {
        auto g = start();
        R::col = {QStringLiteral("NAME"), QStringLiteral("PHONE")};
        R::lbl = {QStringLiteral("Name"), QStringLiteral("Phone")};
        R::typ = {0, 0};
        R::wide = {150, 250};
        R::left_margin = 50;
        R::right_margin = 400;
        R::line_space = 20;
        R::continue_flag = c.continued;
        // With an empty title, Page_HEADER draws the column labels as the band instead; it is
        // still one row high and still returns two rows below the start.
        EXPECT_EQ(R::Page_HEADER(*g, 100, QString(), c.icon), 140);
        EXPECT_FALSE(R::continue_flag);
        g.reset();

        const Recorded_Drawing& drawing = jobs.Drawing();
        EXPECT_EQ(drawing.Texts(), c.drawn) << c.icon << c.continued;
        const Item* first = drawing.Find_Text(c.drawn[0]);
        const Item* second = drawing.Find_Text(c.drawn[1]);
        ASSERT_TRUE(first && second);
        // With icon 2 the picture sits one pixel lower than in the title band, and [continued]
        // goes on the first label only. With -1 each label is centred in its cell, at 50 + 150 / 2
        // and 200 + 250 / 2.
        if (c.icon >= 0) {
            // Every label starts a row height and 20 pixels into its cell.
            EXPECT_EQ(first->at.x(), 50 + 40);
            EXPECT_EQ(second->at.x(), 200 + 40);
            const auto pictures = drawing.Of(Item::Picture);
            ASSERT_EQ(pictures.size(), 1u);
            EXPECT_EQ(pictures[0].rect, QRectF(60, 101, 20, 20));
        } else {
            EXPECT_NEAR(first->rect.center().x(), 50 + 75, 1);
            EXPECT_NEAR(second->rect.center().x(), 200 + 125, 1);
        }
        // The cell edges lie at 50, 50 + 150 and 50 + 150 + 250.
        for (int x : {50, 200, 450})
            EXPECT_TRUE(hasLine(drawing, QLineF(x, 100, x, 120))) << x;
    }
}

TEST_F(PageFramework, SectionEndClosesTheGridOnlyOnAnOpenPage)
{
    // The closing grid is a rule one row above y (z = y − 20) plus a vertical at every column edge
    // from top_y down to it. It is drawn only on an open page and only while z is within the
    // 756-pixel height, so y 776 draws it and 777 does not.
    const struct
    {
        R::Page_State state;
        int y;
        bool drawn;
    } cases[] = {
        {R::Page_State::Page_Open, 200, true},
        {R::Page_State::Page_Open, kHeight72 + 21, false},   // below the page
        {R::Page_State::Page_Open, kHeight72 + 20, true},
        {R::Page_State::No_Page_Yet, 200, false},
        {R::Page_State::Page_Advanced, 200, false},
        {R::Page_State::Close_Page, 200, false},
    };
    for (const auto& c : cases) {
        auto g = start();
        // Drawing one line begins the page; a case that draws no grid records only this line.
        g->Draw_Line(0, 0, 1, 0);   // the page is begun
        R::col = {QStringLiteral("A"), QStringLiteral("B")};
        R::wide = {100, 150};
        R::left_margin = 50;
        R::top_y = 120;
        R::line_space = 20;
        R::page_state = c.state;
        R::Section_END(*g, c.y);
        g.reset();
        const auto lines = jobs.Drawing().Of(Item::Line);
        const int z = c.y - 20;
        if (!c.drawn) {
            EXPECT_EQ(lines.size(), 1u) << int(c.state) << " " << c.y;
            continue;
        }
        for (const QLineF& line : {QLineF(50, z, 300, z), QLineF(50, 120, 50, z), QLineF(150, 120, 150, z),
                                   QLineF(300, 120, 300, z)})
            EXPECT_TRUE(hasLine(jobs.Drawing(), line)) << describe(lines).toStdString();
    }
}

TEST_F(PageFramework, PageEndLeavesAnEmptyPageThatTheNextCheckDoesNotClose)
{
    auto g = start();
    R::Page_START(*g, false, true);
    EXPECT_EQ(R::page_state, R::Page_State::Page_Open);
    R::Page_END(*g, false);
    EXPECT_EQ(R::page_state, R::Page_State::Page_Advanced);
    // Report_End ends the job without dropping the advanced, still empty page, so two pages are
    // recorded.
    R::Report_End(*g);
    g.reset();
    EXPECT_EQ(jobs.Drawing().pages, 2);
    EXPECT_TRUE(jobs.Drawing().ended);
}

TEST_F(PageFramework, PageCheckFiresWithoutAnOpenPageOrAtTheBottom)
{
    // Any state but Page_Open makes a check due whatever row_y is. On an open page, a row at the
    // 756-pixel height is due only when at_bottom is set, and a row past it always is.
    const struct
    {
        R::Page_State state;
        float row_y;
        bool at_bottom;
        bool due;
    } cases[] = {
        {R::Page_State::No_Page_Yet, 0, true, true},
        {R::Page_State::Page_Advanced, 0, true, true},
        {R::Page_State::Close_Page, 0, false, true},
        {R::Page_State::Page_Open, 100, true, false},
        {R::Page_State::Page_Open, kHeight72, true, true},
        {R::Page_State::Page_Open, kHeight72, false, false},
        {R::Page_State::Page_Open, kHeight72 + 1, false, true},
        // Rows far down a tall page are rows, not signals.
        {R::Page_State::Page_Open, 9999, true, true},
    };
    // One surface serves every case, since only page_state, row_y and the surface's height are
    // read.
    auto g = start();
    for (const auto& c : cases) {
        R::page_state = c.state;
        R::row_y = c.row_y;
        EXPECT_EQ(R::Page_Check_Due(*g, c.at_bottom), c.due) << int(c.state) << " " << c.row_y;
    }
}

TEST_F(PageFramework, PageTurnClosesOnlyWhatIsOpen)
{
    // Page_Open closes the grid with a rule one row above row_y (400 − 20 = 380, from 30 to 30 +
    // 200) and begins a page. Close_Page begins one without that rule. No_Page_Yet and
    // Page_Advanced begin no further page, so only the first page is recorded.
    const struct
    {
        R::Page_State state;
        int pages;
        bool grid_closed;
    } cases[] = {
        {R::Page_State::No_Page_Yet, 1, false},
        {R::Page_State::Page_Open, 2, true},
        {R::Page_State::Close_Page, 2, false},
        {R::Page_State::Page_Advanced, 1, false},
    };
    for (const auto& c : cases) {
        auto g = start();
        R::col = {QStringLiteral("A")};
        R::lbl = {QStringLiteral("A")};
        R::typ = {0};
        R::wide = {200};
        R::left_margin = 30;
        R::right_margin = 0;
        R::line_space = 20;
        // Page_START opens the first page, so the state set next describes a page that exists.
        if (c.state != R::Page_State::No_Page_Yet) {
            R::Page_START(*g, true, true);
            R::row_y = 400;
        }
        R::page_state = c.state;
        R::Page_Turn(*g, true);
        EXPECT_EQ(R::page_state, R::Page_State::Page_Open);
        // Every turn leaves a columnar page whose first row sits below the heading rule (28) and
        // the one-row column band: 28 + 20 + 20.
        EXPECT_EQ(R::row_y, 28 + 20 + 20);
        g.reset();
        EXPECT_EQ(jobs.Drawing().pages, c.pages) << int(c.state);
        EXPECT_EQ(hasLine(jobs.Drawing(), QLineF(30, 380, 230, 380)), c.grid_closed) << int(c.state);
    }
}

TEST_F(PageFramework, DottedLineDashesEveryFourPoints)
{
    // A dash is half of a 4-point period, truncated, and only whole dashes are drawn. At 72 dpi
    // that gives 2-pixel dashes every 4 pixels, so 100 to 101 draws none. At 600 dpi the period is
    // 33 pixels and the dash 16, so 0 to 70 draws two; a third, from 66, would pass 70.
    const struct
    {
        int dpi;
        int x1;
        int x2;
        std::vector<QLineF> dashes;
    } cases[] = {
        {72, 100, 102, {QLineF(100, 50, 102, 50)}},
        {72, 100, 101, {}},
        {72, 100, 110, {QLineF(100, 50, 102, 50), QLineF(104, 50, 106, 50), QLineF(108, 50, 110, 50)}},
        {600, 0, 70, {QLineF(0, 50, 16, 50), QLineF(33, 50, 49, 50)}},
    };
    for (const auto& c : cases) {
        Recording_Print_Job printer(c.dpi);
        auto g = start();
        // Red is set first to show that the dashes come out black and that black is left set
        // afterwards.
        g->Set_Colour(Qt::red);
        R::Dotted_Line(*g, c.x1, c.x2, 50);
        EXPECT_EQ(g->Colour(), QColor(Qt::black));
        g.reset();
        const auto lines = printer.Drawing().Of(Item::Line);
        std::vector<QLineF> drawn;
        for (const Item& line : lines) {
            drawn.push_back(line.line);
            EXPECT_EQ(line.pen, QColor(Qt::black));
        }
        EXPECT_EQ(drawn, c.dashes) << c.dpi << " " << c.x1 << "-" << c.x2 << ": " << describe(lines).toStdString();
    }
}

TEST_F(PageFramework, LabelEndsWhereTheValueBegins)
{
    auto g = start();
    // The label is drawn bold and right-aligned to end at x 200; the value starts at (200, 90) in
    // regular weight.
    R::rptOutput_Text(*g, QStringLiteral("Name :"), QStringLiteral("Ann"), 200, 90);
    EXPECT_FALSE(g->Bold());
    g.reset();
    const Item* label = jobs.Drawing().Find_Text(QStringLiteral("Name :"));
    const Item* value = jobs.Drawing().Find_Text(QStringLiteral("Ann"));
    ASSERT_TRUE(label && value);
    EXPECT_TRUE(label->font.bold());
    EXPECT_FALSE(value->font.bold());
    EXPECT_NEAR(label->rect.right(), 200, 1);
    EXPECT_EQ(value->at, QPointF(200, 90));
}

TEST_F(PageFramework, AgeCountsTheYearOnTheBirthday)
{
    // Today is fixed at 4 March 2026. An age rises on the birthday itself, so a birth on 5 March
    // is still 25, and a 29 February birthday has passed by 4 March (26).
    clock.Set(QDateTime(QDate(2026, 3, 4), QTime(9, 0)));
    const struct
    {
        QDate birth;
        int age;
    } cases[] = {
        {QDate(2000, 3, 4), 26}, {QDate(2000, 3, 5), 25}, {QDate(2000, 2, 4), 26},
        {QDate(2000, 4, 1), 25}, {QDate(2026, 3, 4), 0},  {QDate(2000, 2, 29), 26},
    };
    for (const auto& c : cases)
        EXPECT_EQ(R::Calculate_Age(c.birth), c.age) << c.birth.toString(Qt::ISODate).toStdString();
}
