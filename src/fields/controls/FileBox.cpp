/*
 * Draws a two-column table as rows of folder tabs. The delegate hands each cell to Paint_Cell with
 * the painter moved to the cell's corner, and paintEvent fills the space below the last row with
 * folder bodies through the same background code. A cell's look depends on the selected row and
 * listcolumn: the cell below the selected one draws the dark body. So every change of selection or
 * of clicked column must repaint the row below, which mousePressEvent and selectionChanged do
 * through Invalidate_Row. The host supplies content drawing and click handling through the stored
 * callbacks.
 */
#include "fields/controls/FileBox.h"

#include "fields/controls/list_selection.h"
#include "fields/picture_drawing.h"
#include "fields/controls/entry_page_host.h"
#include "fields/state_events.h"
#include "shell/core/InterfacePictures.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

constexpr int kRowHeight = 40;
constexpr int kSlice = 40;       // width of the repeated body and tab slices
constexpr int kEdgeSlice = 5;    // width of the repeated bottom-edge slice
const QColor kTopRowGround(0xE4, 0xE4, 0xE4);
const QColor kSideLine(0xC6, 0x95, 0x40);

// Hands every cell to the list, which draws it whole.
class FolderTabDelegate : public QStyledItemDelegate
{
public:
    explicit FolderTabDelegate(FileBox* box)
        : QStyledItemDelegate(box), m_box(box)
    {
    }

    void paint(QPainter* g, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Save and restore keep this translation and clip out of the next cell's painting. The
        // clip cuts off the tab slices that run past the cell's right edge.
        g->save();
        g->translate(option.rect.topLeft());
        g->setClipRect(QRect(QPoint(0, 0), option.rect.size()), Qt::IntersectClip);
        m_box->Paint_Cell(*g, index.row(), index.column(), option.rect.width(), option.rect.height());
        g->restore();
    }

private:
    FileBox* m_box;
};

} // namespace

FileBox::FileBox(QWidget* parent)
    : QTableWidget(parent)
{
    setColumnCount(2);
    setItemDelegate(new FolderTabDelegate(this));
    setFrameShape(QFrame::NoFrame);
    setShowGrid(false);
    horizontalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void FileBox::Reset_Fonts(const QString& font, int size)
{
    QString name = font.trimmed();
    if (name.isEmpty())
        name = QStringLiteral("System");
    QFont f(name);
    f.setPixelSize(size > 8 ? size : 20);
    setFont(f);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    viewport()->update();
}

int FileBox::ListIndex() const
{
    return Selected_Row(*this);
}

QRect FileBox::Row_Rect(int row) const
{
    const int count = rowCount();
    if (row < count)
        return QRect(0, rowViewportPosition(row), viewport()->width(), rowHeight(row));
    // Rows below the list continue at the default row height.
    const int bottom = count > 0 ? rowViewportPosition(count - 1) + rowHeight(count - 1) : 0;
    const int h = std::max(1, verticalHeader()->defaultSectionSize());
    // With three 40-high rows starting at the top, bottom is 120 and row 5 gets y = 120 + 2 * 40 =
    // 200. The max keeps the step at least 1.
    return QRect(0, bottom + (row - count) * h, viewport()->width(), h);
}

void FileBox::Invalidate_Row(int row)
{
    if (row >= 0)
        viewport()->update(Row_Rect(row));
}

bool FileBox::event(QEvent* event)
{
    // The list opens when it is first polished, as its window is about to show.
    if (event->type() == QEvent::Polish && !m_opened) {
        m_opened = true;
        // The base handles the polish first, so the list is polished before Open is emitted.
        // m_opened limits this to the first polish.
        const bool handled = QTableWidget::event(event);
        Q_EMIT Open();
        return handled;
    }
    return QTableWidget::event(event);
}

void FileBox::mousePressEvent(QMouseEvent* event)
{
    // Every click restarts the idle time, on a cell or not.
    Q_EMIT Module1::Events().User_Activity();
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid()) {
        QTableWidget::mousePressEvent(event);
        return;
    }
    const int r = index.row();
    const int c = index.column();
    if (r != last_listindex) {
        // The rows under the old and the new selection show its folder body.
        if (last_listindex >= 0)
            Invalidate_Row(last_listindex + 1);
        last_listindex = r;
        Invalidate_Row(r + 1);
    } else if (c != listcolumn) {
        // The dark body under the selected tab moves with the column.
        Invalidate_Row(r + 1);
    }
    listcolumn = c;
    const QPoint in_cell = event->position().toPoint() - visualRect(index).topLeft();
    // The handler gets the click point relative to the cell's top left corner.
    if (m_cellClick && m_cellClick(r, c, in_cell.x(), in_cell.y())) {
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void FileBox::keyPressEvent(QKeyEvent* event)
{
    Q_EMIT Module1::Events().User_Activity();
    QTableWidget::keyPressEvent(event);
}

void FileBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableWidget::selectionChanged(selected, deselected);
    // A selection moved by keys also moves the dark body under it.
    for (const QModelIndex& index : deselected.indexes())
        Invalidate_Row(index.row() + 1);
    for (const QModelIndex& index : selected.indexes())
        Invalidate_Row(index.row() + 1);
}

void FileBox::paintEvent(QPaintEvent* event)
{
    QTableWidget::paintEvent(event);
    // Below the last row the folder bodies go on down to the bottom.
    QPainter g(viewport());
    const int columns = columnCount();
    // Starts at the first row past the model and stops at the first band whose top reaches the
    // viewport's bottom. Bands outside the repainted area are skipped but still counted.
    for (int row = rowCount();; ++row) {
        const QRect band = Row_Rect(row);
        if (band.top() >= viewport()->height())
            break;
        if (!band.intersects(event->rect()))
            continue;
        for (int column = 0; column < columns; ++column) {
            const QRect cell(columnViewportPosition(column), band.top(), columnWidth(column), band.height());
            g.save();
            g.translate(cell.topLeft());
            g.setClipRect(QRect(QPoint(0, 0), cell.size()));
            Paint_Background(g, row, column, cell.width(), cell.height());
            g.restore();
        }
    }
}

void FileBox::Paint_Cell(QPainter& g, int row, int column, int W, int H) const
{
    Paint_Background(g, row, column, W, H);
    if (row >= rowCount() || !m_cellTextPaint)
        return;
    const QFontMetrics fm(font());
    g.setFont(font());
    // Text starts at x 0 with its baseline centred. For example, H 40 with a font height of 24 and
    // an ascent of 19 gives (40 - 24) / 2 + 19 = 27.
    m_cellTextPaint(g, QRect(0, 0, W, H), row, column, 0, (H - fm.height()) / 2 + fm.ascent());
}

void FileBox::Paint_Background(QPainter& g, int row, int column, int W, int H) const
{
    const QImage tab = Pictures::named(QStringLiteral("tab_graphic"));
    const QImage dark = Pictures::named(QStringLiteral("tab_dark"));
    const int selected = ListIndex();
    const bool in_column = column == listcolumn;
    // P is the tab drawn in this cell, dark only in the selected row and the clicked column. U is
    // the body of the row above, dark when that row is the selected one and the column matches.
    const QImage& P = row == selected && in_column ? dark : tab;
    const QImage& U = row == selected + 1 && selected >= 0 && in_column ? dark : tab;
    // end is where the tab's right half starts, measured from the light tab's width.
    const int end = W - tab.width() / 2;

    g.fillRect(QRect(0, 0, W, H), palette().color(QPalette::Base));

    // The body of the folder in the row above.
    if (row == 0) {
        // The top row has no folder above it, so it gets a flat ground instead of a body.
        g.fillRect(QRect(0, 0, W, H), kTopRowGround);
    } else if (!U.isNull()) {
        // Each body slice takes the picture's part starting at x 30, y 3 and repeats every 40
        // pixels until it passes W. The clip cuts the last slice at the cell edge.
        for (int x = 0; x <= W; x += kSlice)
            Module1::Draw_Picture(g, QRect(x, 0, kSlice, kSlice), U, QRect(30, 3, kSlice, 37));
    }

    // The tab, stretched across the cell between its two halves.
    if (row < rowCount() && !P.isNull()) {
        const int tw = P.width();
        const int th = P.height();
        const int half = tw / 2;
        // The middle slices go from half to end first, then both halves are drawn over their ends.
        // With an 80-wide tab and W 200: half is 40 and end is 160, slices land at 40, 80, 120 and
        // 160, the left half covers 0 to 40 and the right half covers 160 to 200.
        for (int x = half; x <= end; x += kSlice)
            Module1::Draw_Picture(g, QRect(x, 0, kSlice, th), P, QRect(30, 0, kSlice, th));
        Module1::Draw_Picture(g, QRect(0, 0, half, th), P, QRect(0, 0, half, th));
        // The tab's bottom 10 rows carry on from end to the right edge in 5-pixel slices taken
        // from the picture's bottom right.
        for (int x = end; x <= W; x += kEdgeSlice)
            Module1::Draw_Picture(g, QRect(x, H - 10, kEdgeSlice, 10), P, QRect(tw - kEdgeSlice, th - 10, kEdgeSlice, 10));
        Module1::Draw_Picture(g, QRect(end, 0, half, th), P, QRect(half, 0, half, th));
    }

    g.setPen(kSideLine);
    // In the top row the side lines cover only the bottom 8 pixels. In every other row they run
    // the full height at both edges.
    const int from = row == 0 ? H - 8 : 0;
    g.drawLine(W - 1, from, W - 1, H);
    g.drawLine(0, from, 0, H);
}
