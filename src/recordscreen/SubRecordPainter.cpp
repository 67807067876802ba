#include "recordscreen/SubRecordPainter.h"

#include "fields/list_colours.h"
#include "fields/run_state.h"
#include "recordscreen/core/sub_record_views.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QTableWidget>

using namespace SubRecordViews;

namespace {

constexpr int kLineAboveWidth = 2;

QString Cell_Text(const QModelIndex& index, int row, int column)
{
    return index.model()->index(row, column).data().toString();
}

} // namespace

SubRecordPainter::SubRecordPainter(QTableWidget* list)
    : QStyledItemDelegate(list)
    , m_list(list)
    , m_viewport(list->viewport())
{
    m_list->setItemDelegate(this);
    m_viewport->installEventFilter(this);
}

void SubRecordPainter::paint(QPainter* g, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Cell_State cell;
    cell.medical = Parent_Of(Module1::current_table) == Parent::Medical;
    cell.row = index.row();
    cell.column = index.column();
    cell.selected = option.state.testFlag(QStyle::State_Selected);
    cell.text = index.data().toString();
    cell.stop_cell = Cell_Text(index, cell.row, kColumns - 1);
    if (cell.row > 0)
        cell.stop_cell_above = Cell_Text(index, cell.row - 1, kColumns - 1);
    const Cell_Look look = Look_Of(cell);

    const QRect& rect = option.rect;
    g->save();
    g->setClipRect(rect);
    g->fillRect(rect, look.ground);
    if (look.line_above)
        g->fillRect(QRect(rect.left(), rect.top(), rect.width(), kLineAboveWidth), Qt::black);
    QFont font = option.font;
    font.setItalic(look.italic);
    g->setFont(font);
    g->setPen(look.ink);
    const QFontMetrics metrics(font);
    // A value too wide for its cell keeps its start and shows by "…" that
    // the rest is missing, whichever side it is aligned to.
    const QString text = metrics.elidedText(cell.text, Qt::ElideRight, rect.width() - 2 * kTextInset);
    const int left = Text_Left(look.right_aligned, rect.width(), metrics.horizontalAdvance(text));
    g->drawText(rect.left() + left, rect.top() + metrics.height(), text);
    g->restore();
}

// The stripes below the last row are laid down before the list draws its
// rows over the rest of the viewport.
// A list in the middle of its destruction is no list any more and is not
// asked for anything.
bool SubRecordPainter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_viewport)
        return QStyledItemDelegate::eventFilter(watched, event);
    if (event->type() == QEvent::Paint && qobject_cast<QTableWidget*>(m_viewport->parent()))
        Paint_Empty_Rows();
    return false;
}

void SubRecordPainter::Paint_Empty_Rows() const
{
    QWidget* viewport = m_list->viewport();
    const int rows = m_list->rowCount();
    const int height = m_list->verticalHeader()->defaultSectionSize();
    int top = rows > 0 ? m_list->rowViewportPosition(rows - 1) + m_list->rowHeight(rows - 1) : 0;
    QPainter g(viewport);
    for (int row = rows; top < viewport->height() && height > 0; ++row, top += height)
        g.fillRect(QRect(0, top, viewport->width(), height), ListColours::Row_Ground(row, false));
}
