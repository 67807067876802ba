/*
 * Draws a title bar over a bound tree or table view and keeps it sized and placed to that list.
 * Attach_to_Listbox installs an event filter on the list, so the list's moves, resizes and font
 * changes, and each paint, call Follow_List. Follow_List sets the bar one row high just above the
 * list's top edge and copies the list's font. A paint fills the band in one of two looks, then
 * walks the view's header sections in visual order, drawing a separator before each section after
 * the first and centring the title with the same index.
 */
#include "fields/controls/ListBoxHeader.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>
#include <QTreeView>
#include <algorithm>
#include <cmath>

namespace {
const QColor kLineColour(0xC3, 0xC3, 0xC3);
} // namespace

ListBoxHeader::ListBoxHeader(QWidget* parent)
    : QWidget(parent)
{
}

void ListBoxHeader::Add_Header(const QString& title)
{
    xHeader.append(title);
    update();
}

void ListBoxHeader::Add_Header(const QString& title, int index)
{
    // Pads with empty titles until the list holds index entries, so the appended title lands at
    // index: with 1 title and index 3, two empties are added and the title becomes entry 3; an
    // index at or below the size pads nothing and simply appends.
    while (xHeader.size() - 1 < index - 1)
        xHeader.append(QString());
    Add_Header(title);
}

void ListBoxHeader::Attach_to_Listbox(QAbstractItemView* list, bool gradient)
{
    // Only one list at a time feeds events to the bar; the old list's filter goes first.
    if (xParent)
        xParent->removeEventFilter(this);
    xParent = list;
    xDrawMode = gradient;
    if (xParent)
        xParent->installEventFilter(this);
    Follow_List();
    update();
}

void ListBoxHeader::Clear()
{
    xHeader.clear();
    update();
}

QString ListBoxHeader::Header(int index) const
{
    return xHeader.value(index);
}

void ListBoxHeader::Header(int index, const QString& title)
{
    if (index < xHeader.size()) {
        xHeader[index] = title;
        update();
        return;
    }
    // An index past the end takes the padding path of Add_Header, so the title lands at that
    // index.
    Add_Header(title, index);
}

void ListBoxHeader::Remove_Header(int index)
{
    if (index < 0 || index >= xHeader.size())
        return;
    xHeader.removeAt(index);
    update();
}

bool ListBoxHeader::eventFilter(QObject* watched, QEvent* event)
{
    // A moved, resized or re-fonted list carries its bar along. Only the
    // bound list is watched, so the source needs no test; comparing it with
    // the list pointer would cast a list in the middle of its destruction,
    // which is no list any more, to one.
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::FontChange:
        Follow_List();
        update();
        break;
    default: break;
    }
    // The base result is returned, so the list still receives every event it was sent.
    return QWidget::eventFilter(watched, event);
}

QHeaderView* ListBoxHeader::Columns() const
{
    // A view that is neither a tree nor a table gives no header, and then no separators or titles
    // are drawn.
    if (auto* tree = qobject_cast<QTreeView*>(xParent.data()))
        return tree->header();
    if (auto* table = qobject_cast<QTableView*>(xParent.data()))
        return table->horizontalHeader();
    return nullptr;
}

int ListBoxHeader::Row_Height() const
{
    // Tables use the vertical header's row size; other views use row 0's drawn height, then its
    // size hint, then font height plus 4 (font height 13 gives 17).
    if (auto* table = qobject_cast<QTableView*>(xParent.data()))
        return table->verticalHeader()->defaultSectionSize();
    const QAbstractItemModel* model = xParent->model();
    if (model && model->rowCount() > 0) {
        const int h = xParent->visualRect(model->index(0, 0)).height();
        if (h > 0)
            return h;
    }
    const int hint = xParent->sizeHintForRow(0);
    return hint > 0 ? hint : xParent->fontMetrics().height() + 4;
}

void ListBoxHeader::Follow_List()
{
    if (!xParent)
        return;
    const int H = Row_Height();
    const QRect list = xParent->geometry();
    // The bar's bottom row is the list's top row: with the list top at 100 and H 20, the bar spans
    // 81 to 100.
    const QRect mine(list.left(), list.top() - H + 1, list.width(), H);
    if (geometry() != mine)
        setGeometry(mine);
    if (font() != xParent->font())
        setFont(xParent->font());
}

void ListBoxHeader::paintEvent(QPaintEvent*)
{
    if (!xParent)
        return;
    Follow_List();
    const int W = width();
    const int H = height();
    QPainter g(this);
    if (xDrawMode)
        Paint_Gradient(g, W, H);
    else
        Paint_Plain(g, W, H);

    const QFontMetrics fm(font());
    // Centres the text vertically: H 20, font height 14 and ascent 11 give a baseline at 3 + 11 =
    // 14.
    const int baseline = int((H - fm.height()) / 2.0 + fm.ascent());
    const QHeaderView* columns = Columns();
    const int count = columns ? columns->count() : 0;
    int x0 = 0;
    for (int i = 0; i < count; ++i) {
        // Widths come from the logical section at each visual position, while titles are taken by
        // visual position.
        const int w = columns->sectionSize(columns->logicalIndex(i));
        if (x0 > 0) {
            g.setPen(kLineColour);
            g.drawLine(x0, 0, x0, H);
        }
        if (i < xHeader.size()) {
            g.setPen(Qt::black);
            // A title wider than its section starts left of the section's edge.
            g.drawText(x0 + (w - fm.horizontalAdvance(xHeader.at(i))) / 2, baseline, xHeader.at(i));
        }
        x0 += w;
    }
}

void ListBoxHeader::Paint_Gradient(QPainter& g, int W, int H)
{
    // White at the top, grey 224 at the middle row, white again at the
    // bottom. Each row's grey is computed from the row number rather than
    // summed step by step, so rounding never takes a row one grey too dark.
    const int half = H / 2;
    // The grey change per row from the edges to the middle: H 20 gives half 10, s 3.1 and grey 224
    // at row 10.
    const double s = half > 0 ? (255.0 - 224.0) / half : 0.0;
    const int middle = int(std::floor(H / 2.0));
    for (int i = 0; i <= H; ++i) {
        const int steps = i <= middle ? i : 2 * middle - i;
        // The tiny epsilon keeps 255 − 10 × 3.1 from truncating to 223. Rows past 2 × middle get
        // negative steps and clamp to 255.
        const int grey = std::clamp(int(255.0 - steps * s + 1e-9), 0, 255);
        g.setPen(QColor(grey, grey, grey));
        g.drawLine(0, i, W, i);
    }
    g.setPen(kLineColour);
    g.setBrush(Qt::NoBrush);
    // The outline is drawn one pixel short so its right and bottom edges fall inside the widget.
    g.drawRect(0, 0, W - 1, H - 1);
}

void ListBoxHeader::Paint_Plain(QPainter& g, int W, int H)
{
    g.setPen(QColor(0x96, 0xE0, 0xF9));
    g.drawLine(0, H - 1, W, H - 1);
    g.setPen(QColor(0xD0, 0xF0, 0xFC));
    g.drawLine(0, 0, W, 0);
    g.setPen(QColor(0xBE, 0xBE, 0x5A));
    g.drawLine(0, 0, 0, H);
    g.drawLine(W - 1, 0, W - 1, H);
}
