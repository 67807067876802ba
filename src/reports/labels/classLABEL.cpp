/*
 * Places address labels on sheets of label stock. The stock number picks a layout (margins, label
 * size, pitches and counts, in inches) from a small table, and the constructor copies it into the
 * public fields. Draw centres up to four lines in the current label box and then advances the
 * caller's x and y. The column, row and sheet-full members carry the place from one call to the
 * next, and a caller's x below -900 resets them.
 */
#include "reports/labels/classLABEL.h"

#include "reports/engine/PageSurface.h"
#include "reports/engine/page_framework.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// One sheet layout in inches. Every entry of numbers names the same sheet, and across and down
// count the labels per row and the rows per sheet.
struct Stock
{
    const char* numbers[3];
    double top, left, width, pitch_across, height, pitch_down;
    int across, down;
    QPageSize::PageSizeId sheet;
};

// The first entry is also the fallback for unknown numbers. For 5160, a width of 2.63 at a pitch
// of 2.75 leaves a 0.12-inch gap between labels.
constexpr Stock kStocks[] = {
    {{"5160", "8160", "18160"}, 0.5, 0.19, 2.63, 2.75, 1, 1, 3, 10, QPageSize::Letter},
    {{"5161", "8161", "18161"}, 0.5, 0.17, 4, 4.19, 1, 1, 2, 10, QPageSize::Letter},
    {{"5162", "8162", "18162"}, 0.83, 0.16, 4, 4.19, 1.33, 1.33, 2, 7, QPageSize::Letter},
};

// The number must equal a name exactly, so an empty or unknown number falls through to 5160.
const Stock& stockFor(const QString& number)
{
    for (const Stock& stock : kStocks)
        for (const char* name : stock.numbers)
            if (number == QLatin1String(name))
                return stock;
    return kStocks[0];
}

// The paper's corner relative to the printable area, in inches.
double unprintableLeft()
{
    // The printable area and the full paper rect are both in points, so dividing by 72 gives
    // inches.
    const QPageLayout& setup = modREPORTS::temp_printer_setup;
    return std::abs(setup.paintRect(QPageLayout::Point).left() - setup.fullRect(QPageLayout::Point).left()) / 72.0;
}

double unprintableTop()
{
    const QPageLayout& setup = modREPORTS::temp_printer_setup;
    return std::abs(setup.paintRect(QPageLayout::Point).top() - setup.fullRect(QPageLayout::Point).top()) / 72.0;
}

// Flooring never places a box past its inch position; for example, 0.5 inch at 600 per inch gives
// 300.
int pixels(double inches, double ppi)
{
    return int(std::floor(inches * ppi));
}

} // namespace

// Name is always the entry's first number, so "8160" yields the name "5160".
classLABEL::classLABEL(const QString& stock)
{
    const Stock& s = stockFor(stock);
    m_sheet = s.sheet;
    Create_Label(QString::fromLatin1(s.numbers[0]), s.top, s.left, s.width, s.pitch_across, s.height, s.pitch_down,
                 s.across, s.down);
}

// Counts of zero or less become 1, so every row and every sheet holds at least one label.
void classLABEL::Create_Label(const QString& name, double top, double left, double width, double pitch_across,
                              double height, double pitch_down, int across, int down)
{
    Name = name;
    Margin_TOP = top;
    Margin_LEFT = left;
    Width = width;
    Pitch_Horizontal = pitch_across;
    Height = height;
    Pitch_VERTICAL = pitch_down;
    lbl_across = std::max(1, across);
    lbl_down = std::max(1, down);
}

QPageSize classLABEL::Sheet() const
{
    return QPageSize(m_sheet);
}

// Also resets label_width, which Draw uses for the box. With a margin of 0.25 and Margin_LEFT
// 0.19, it returns -0.06 and shrinks a 2.63 width to 2.57.
double classLABEL::X_start()
{
    const double margin = unprintableLeft();
    label_width = Width;
    if (Margin_LEFT < margin)
        label_width = Width - (margin - Margin_LEFT);
    return Margin_LEFT - margin;
}

// Works like X_start, but vertically, and resets label_height.
double classLABEL::Y_Start()
{
    const double margin = unprintableTop();
    label_height = Height;
    if (Margin_TOP < margin)
        label_height = Height - (margin - Margin_TOP);
    return Margin_TOP - margin;
}

void classLABEL::Draw(Page_Surface& g, double& x, double& y, const QString& line1, const QString& line2,
                      const QString& line3, const QString& line4)
{
    g.Set_Font_Name(QStringLiteral("ARIAL"));
    g.Set_Text_Size(modREPORTS::Font_Size(12));

    // Blank lines are dropped, so the remaining lines close up and are centred as one block.
    QStringList lines;
    for (const QString& line : {line1, line2, line3, line4})
        if (!line.trimmed().isEmpty())
            lines.append(line);
    // Returning before the position changes means a label with no text takes no place on the
    // sheet.
    if (lines.isEmpty())
        return;

    // First label of a job: start at the sheet's first box with fresh counters.
    if (x < -900) {
        x = X_start();
        y = Y_Start();
        m_column = 0;
        m_row = 0;
        m_sheet_full = false;
    }
    // The page turns only here, when another label needs the full sheet's space.
    if (m_sheet_full) {
        g.Next_Page();
        m_sheet_full = false;
    }

    // The value converts inches to device units for every box measure below.
    const double ppi = modREPORTS::Printer_Magnify(true);
    const int left = pixels(x, ppi);
    const int top = pixels(y, ppi);
    const int box_width = pixels(label_width, ppi);
    const int box_height = pixels(label_height, ppi);

    int block = 0;
    for (const QString& line : lines)
        block = std::max(block, int(g.String_Width(line)));
    // The block is centred as a whole, so its lines stay left-aligned with each other. The max
    // keeps a block wider than the box from starting left of the box.
    const int block_left = std::max(left, left + (box_width - block) / 2);
    const int line_height = int(g.Text_Height());
    const int count = int(lines.size());
    // Centres the block vertically. For example, a 600-unit box with three 100-unit lines puts the
    // first baseline at top + 150 + ascent.
    int baseline = top + (box_height - count * line_height) / 2 + int(g.Text_Ascent());
    for (const QString& line : lines) {
        g.Draw_Text_Condensed(line, block_left, baseline, box_width);
        baseline += line_height;
    }

    // The next place on the sheet, by the stock's pitch and counts.
    if (++m_column < lbl_across) {
        x += Pitch_Horizontal;
        return;
    }
    // End of a row: x goes back to the first column, which also refreshes label_width.
    m_column = 0;
    x = X_start();
    if (++m_row < lbl_down) {
        y += Pitch_VERTICAL;
        return;
    }
    // End of the last row: the position goes back to the sheet's first label, but the new page
    // waits for the next label.
    m_row = 0;
    y = Y_Start();
    m_sheet_full = true;
}
