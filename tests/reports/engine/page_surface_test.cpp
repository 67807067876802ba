/*
 * Checks how Page_Surface fits text into its space. Draw_Text_Condensed shortens one line with an
 * ellipsis to fit its cell. Wrapped_Lines, Wrapped_Height and Draw_Text_Wrapped split text into
 * lines within a width and at every line separator. Sector angles and font sizes are checked on
 * real canvases, and a whole column report is run on recording jobs of unusual resolutions. The
 * texts built by repeated are far wider than any cell, and drawn joins the text items of a
 * recording with their horizontal extent, so a line recorded as several items is checked as a
 * whole.
 */
#include "support/print_jobs.h"
#include "support/test_environment.h"

#include "fields/run_state.h"
#include "reports/engine/page_framework.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include <set>

using Item = Recorded_Drawing::Item;
namespace R = modREPORTS;

namespace {

const QChar kEllipsis(0x2026);

// Appends whole pieces until there are at least length UTF-16 units, then cuts to exactly length,
// so the text may end partway through a piece; "W" with 200 gives 200 W's.
QString repeated(const QString& piece, int length)
{
    QString text;
    while (text.size() < length)
        text += piece;
    return text.left(length);
}

// The awkward texts a cell may be given, each far wider than a narrow cell.
const QString kLong = repeated(QStringLiteral("A description that goes on "), 200);
const QString kLongRightToLeft = repeated(QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627 "), 120);
const QString kLongEmoji = repeated(QStringLiteral("\U0001F600\U0001F680 party "), 120);
// A single unbroken word, so wrapping finds no blank to split at.
const QString kOneWord = repeated(QStringLiteral("W"), 200);

// The texts of one drawing joined, and the horizontal extent they cover.
struct Drawn
{
    // left and right start beyond any page, so the first item sets both; with no items they stay
    // at ±1e9.
    QString text;
    double left = 1e9;
    double right = -1e9;
};

Drawn drawn(const std::vector<Item>& texts)
{
    Drawn all;
    for (const Item& item : texts) {
        all.text += item.text;
        all.left = std::min(all.left, item.rect.left());
        all.right = std::max(all.right, item.rect.right());
    }
    return all;
}

} // namespace

TEST(PageSurface, CondensedTextIsShortenedWithAnEllipsisToItsCell)
{
    // Cell widths scale with resolution. Every case but the short name must be shortened: its
    // joined text differs from the input and contains the ellipsis. In every case all of it stays
    // within 100 to 100 + width, allowing half a pixel.
    const struct
    {
        QString text;
        int dpi;
        double width;
        bool shortened;
    } cases[] = {
        {kLong, 72, 60, true},       {kLongRightToLeft, 72, 60, true}, {kLongEmoji, 72, 60, true},
        {kOneWord, 600, 500, true},  {kLong, 2400, 2000, true},    {QStringLiteral("Ann"), 72, 60, false},
    };
    for (const auto& c : cases) {
        Recording_Print_Job printer(c.dpi);
        {
            // Scoping the surface ends the job before the drawing is read.
            auto g = R::Get_Printer_Graphic(1);
            ASSERT_TRUE(g);
            g->Set_Text_Size(R::Font_Size(10));
            g->Draw_Text_Condensed(c.text, 100, 200, c.width);
        }
        const Drawn cell = drawn(printer.Drawing().Of(Item::Text));
        EXPECT_EQ(cell.text.contains(kEllipsis), c.shortened) << c.text.left(20).toStdString();
        EXPECT_EQ(cell.text == c.text, !c.shortened) << c.text.left(20).toStdString();
        EXPECT_GE(cell.left, 100 - 0.5) << c.text.left(20).toStdString();
        EXPECT_LE(cell.right, 100 + c.width + 0.5) << c.text.left(20).toStdString();
    }
}

TEST(PageSurface, WrappedTextStaysInItsWidthEvenForOneLongWord)
{
    const struct
    {
        QString text;
        double width;
    } cases[] = {{kOneWord, 100}, {kLong, 150}, {kLongRightToLeft, 150}, {kLongEmoji, 150},
                 {QStringLiteral("one\ntwo\r\nthree"), 500}};
    for (const auto& c : cases) {
        Recording_Print_Job printer(72);
        double wrapped_height = 0;
        int at_least_lines = 0;
        {
            auto g = R::Get_Printer_Graphic(1);
            ASSERT_TRUE(g);
            g->Set_Text_Size(12);
            wrapped_height = g->Wrapped_Height(c.text, c.width);
            // Each case needs at least three lines, or more if the unwrapped width divided by the
            // cell width, rounded up, is larger. The three-line text fits on one line by width but
            // has two line breaks.
            at_least_lines = std::max(3, int(std::ceil(g->String_Width(c.text) / c.width)));
            EXPECT_GE(wrapped_height, at_least_lines * g->Text_Height() - 0.5) << c.text.left(20).toStdString();
            g->Draw_Text_Wrapped(c.text, 50, 100, c.width);
        }
        const auto texts = printer.Drawing().Of(Item::Text);
        ASSERT_FALSE(texts.empty());
        // Distinct baselines count the lines drawn.
        std::set<double> baselines;
        for (const Item& item : texts) {
            EXPECT_GE(item.rect.left(), 50 - 0.5) << item.text.toStdString();
            EXPECT_LE(item.rect.right(), 50 + c.width + 0.5) << item.text.toStdString();
            baselines.insert(item.at.y());
        }
        // The first line sits on the baseline; the last within the height.
        EXPECT_GE(int(baselines.size()), at_least_lines) << c.text.left(20).toStdString();
        EXPECT_NEAR(*baselines.begin(), 100, 0.5);
        EXPECT_LE(*baselines.rbegin(), 100 + wrapped_height);
    }
}

// In text that wraps, every line or paragraph separator starts a new line
// (a CR LF pair one), and a TAB or a unit separator stays a blank between
// words; a line's start is where it begins in the text.
TEST(PageSurface, WrappedTextStartsANewLineAtEverySeparatorOfLines)
{
    const struct
    {
        const char16_t* text;
        std::vector<const char16_t*> lines;
    } cases[] = {
        {u"one\ntwo", {u"one", u"two"}},
        {u"one\rtwo", {u"one", u"two"}},
        {u"one\r\ntwo", {u"one", u"two"}},
        {u"one\vtwo", {u"one", u"two"}},
        {u"one\ftwo", {u"one", u"two"}},
        {u"one\u0085two", {u"one", u"two"}},
        {u"one\u2028two", {u"one", u"two"}},
        {u"one\u2029two", {u"one", u"two"}},
        {u"one\u001Ctwo", {u"one", u"two"}},
        {u"one\u001Dtwo", {u"one", u"two"}},
        {u"one\u001Etwo", {u"one", u"two"}},
        {u"one\ttwo\u001Fthree", {u"one two three"}},
        {u"one\u2029\u2029two\vthree", {u"one", u"", u"two", u"three"}},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        // Replaces every character other than a-z with |, so control characters show readably in
        // the trace.
        SCOPED_TRACE(QString(text).replace(QRegularExpression(QStringLiteral("[^a-z]")), QStringLiteral("|")).toStdString());
        Recording_Print_Job printer(72);
        auto g = R::Get_Printer_Graphic(1);
        ASSERT_TRUE(g);
        g->Set_Text_Size(12);
        // Each line's start is an index into text; the check below compares the text from there
        // with the line's first word.
        const QList<Page_Surface::Text_Line> lines = g->Wrapped_Lines(text, 500);
        QStringList texts;
        for (const Page_Surface::Text_Line& line : lines) {
            texts << line.text;
            EXPECT_TRUE(text.sliced(line.start).startsWith(line.text.section(QLatin1Char(' '), 0, 0)))
                << line.text.toStdString();
        }
        QStringList expected;
        for (const char16_t* line : c.lines)
            expected << QString::fromUtf16(line);
        EXPECT_EQ(texts, expected);
        // The measured height must match the line count, one text height per line, empty lines
        // included.
        EXPECT_NEAR(g->Wrapped_Height(text, 500), expected.size() * g->Text_Height(), 1);
        g->Draw_Text_Wrapped(text, 50, 100, 500);
    }
}

TEST(PageSurface, SectorGrowsClockwiseFromThreeOClock)
{
    QImage canvas(100, 100, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        Page_Surface g(painter);
        g.Set_Colour(Qt::blue);
        // Angles are in radians from three o'clock; with pi/2 the filled quarter of the 100-pixel
        // circle is sampled at (75, 75).
        g.Fill_Sector(0, 0, 100, 100, 0, std::numbers::pi / 2);
    }
    // y grows downward: a quarter clockwise from three o'clock is the lower right.
    EXPECT_EQ(canvas.pixelColor(75, 75), QColor(Qt::blue));
    EXPECT_EQ(canvas.pixelColor(75, 25), QColor(Qt::white));
    EXPECT_EQ(canvas.pixelColor(25, 75), QColor(Qt::white));
}

TEST(PageSurface, CanvasFontSizedInPixelsKeepsItsSize)
{
    QImage canvas(100, 100, QImage::Format_RGB32);
    QPainter painter(&canvas);
    QFont font;
    font.setPixelSize(17);
    painter.setFont(font);
    Page_Surface g(painter);
    EXPECT_EQ(g.Text_Size(), 17);
    // A fractional pixel size is kept, not rounded.
    g.Set_Text_Size(30.5);
    EXPECT_NEAR(g.Text_Size(), 30.5, 0.01);
}

// A whole column report on printers that report nonsense: every row is
// printed, shortened where it must be, and nothing breaks.
TEST(PageSurface, ColumnReportOnOddPrintersPrintsEveryRow)
{
    // laid_out is the job's page resolution and reported the one it claims: 0, -1 (as laid out)
    // and 1 dpi. 120 rows at 1.5 text heights fill three pages in the first two cases and one page
    // in the third.
    const struct
    {
        int laid_out;
        int reported;
        int pages;
    } cases[] = {{72, 0, 3}, {2400, -1, 3}, {300, 1, 1}};
    for (const auto& c : cases) {
        // The title is 30 units of the long text, so the heading also carries an awkward string.
        Module1::current_title = kLongRightToLeft.left(30);
        Recording_Print_Job printer(c.laid_out, c.reported);
        int rows = 0;
        {
            auto g = R::Get_Printer_Graphic(0);
            ASSERT_TRUE(g);
            g->Set_Text_Size(R::Font_Size(10));
            R::Clear_Columns();
            const QString labels[] = {repeated(QStringLiteral("Label "), 200), QStringLiteral("Notes")};
            for (int i = 0; i < 2; ++i) {
                R::col << labels[i];
                R::lbl << labels[i];
                R::typ.push_back(0);
                // Widths of 60 and 200 points, converted to the job's pixels, so the layout keeps
                // its proportions at any resolution.
                R::wide.push_back(int((i == 0 ? 60 : 200) * R::Printer_Magnify(false)));
            }
            R::left_margin = int(20 * R::Printer_Magnify(false));
            R::right_margin = 0;
            R::line_space = float(g->Text_Height() * 1.5);
            R::page_state = R::Page_State::No_Page_Yet;
            for (const QString& text : {kLong, kLongRightToLeft, kLongEmoji, kOneWord, kLong, kLongEmoji}) {
                for (int n = 0; n < 20; ++n) {
                    // A page is begun before the first row and whenever a row reaches the bottom;
                    // Page_Turn draws the heading and the column band again.
                    if (R::Page_Check_Due(*g, true))
                        R::Page_Turn(*g, true);
                    // row_y is the bottom of the row, so the baseline is the row's middle plus
                    // half the ascent, which centres the text vertically.
                    const double baseline = R::row_y - R::line_space / 2 + g->Text_Ascent() / 2;
                    int x = R::left_margin;
                    for (int i = 0; i < 2; ++i) {
                        // Each cell is padded by PAD on both sides.
                        g->Draw_Text_Condensed(text, x + R::PAD(*g), baseline, R::wide[size_t(i)] - 2 * R::PAD(*g));
                        x += R::wide[size_t(i)];
                    }
                    R::Dotted_Line(*g, R::left_margin, x, int(R::row_y));
                    R::row_y += R::line_space;
                    ++rows;
                }
            }
            // Closes the last page's grid and ends the job before the drawing is read.
            R::Section_END(*g, int(R::row_y));
            R::Report_End(*g);
        }
        const Recorded_Drawing& drawing = printer.Drawing();
        EXPECT_EQ(rows, 120);
        // A printer that claims 1 dpi is sized as one of 72 on a page of 300.
        EXPECT_EQ(drawing.pages, c.pages) << c.laid_out;
        // The long label is cut to its column, on every page.
        const QStringList heads = drawing.Texts().filter(QStringLiteral("Lab"));
        EXPECT_EQ(heads.size(), drawing.pages) << c.laid_out;
        for (const QString& head : heads)
            EXPECT_TRUE(head.endsWith(kEllipsis)) << head.toStdString();
        // Every cell, below the column band, stays in its column.
        const int left = int(20 * R::Printer_Magnify(false));
        const int right = left + R::wide[0] + R::wide[1];
        for (const Item& text : drawing.Of(Item::Text))
            if (text.at.y() > R::top_y) {
                EXPECT_GE(text.rect.left(), left - 0.5) << text.text.toStdString();
                EXPECT_LE(text.rect.right(), right + 0.5) << text.text.toStdString();
            }
    }
}
