#include "navigation/RecordListView.h"

#include "fields/controls/list_selection.h"
#include "fields/list_colours.h"
#include "fields/rating_stars.h"
#include "fields/run_state.h"
#include "navigation/RecordListModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

constexpr int kListRowHeight = 25;
const QColor kTopLine(150, 224, 249);
const QColor kBottomLine(208, 240, 252);
const QColor kColumnLine(192, 192, 192);
// Text starts this far inside a left-aligned cell and ends this far inside
// a right-aligned one; decimal points line up this far inside the right edge.
constexpr int kLeftInset = 5;
constexpr int kRightInset = RecordListModel::kRightInset;
constexpr int kDecimalInset = RecordListModel::kDecimalInset;

// The ground of one row: white, or dark blue when selected, between a light
// blue line along its top (not over the first row) and a pale one along its
// bottom.
void Paint_Row_Ground(QPainter& g, const QRect& cell, int row, bool selected)
{
    g.fillRect(cell, selected ? ListColours::kSelectedRow : QColor(Qt::white));
    if (row > 0) {
        g.setPen(kTopLine);
        g.drawLine(cell.left(), cell.top(), cell.right() + 1, cell.top());
    }
    g.setPen(kBottomLine);
    g.drawLine(cell.left(), cell.bottom(), cell.right() + 1, cell.bottom());
}

int Text_Left(int field_type, const QRect& cell, const QString& text, const QFontMetrics& metrics)
{
    switch (field_type) {
    case FieldType::Integer: return cell.right() + 1 - kRightInset - metrics.horizontalAdvance(text);
    case FieldType::Decimal:
    case FieldType::Currency: {
        // Decimals wider than the inset (a wide face) move the whole column
        // of amounts left together, so the points stay lined up.
        const QString whole = RecordListModel::Whole_Part(text).toString();
        return std::min(cell.right() + 1 - kDecimalInset - metrics.horizontalAdvance(whole),
                        cell.right() + 1 - kRightInset - metrics.horizontalAdvance(text));
    }
    default: return cell.left() + kLeftInset;
    }
}

bool Turn_Over(QAbstractItemModel& model, const QModelIndex& box)
{
    const bool ticked = box.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return model.setData(box, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

class Record_Cell_Painter : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* g, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        g->save();
        g->setClipRect(option.rect);
        Paint_Row_Ground(*g, option.rect, index.row(), selected);
        const int type = index.data(RecordListModel::kFieldTypeRole).toInt();
        if (type == FieldType::StarRating)
            Module1::Draw_Rating(*g, Module1::Stars_Of(index.data().toString()), option.rect.left(), option.rect.top());
        else if (type == RecordListModel::kMembershipType)
            Paint_Check_Box(*g, option, index);
        else
            Paint_Text(*g, option, index, type, selected);
        g->restore();
    }

    // The membership box changes on a click anywhere in its cell, or the
    // space bar. The press is the list's, as anywhere on the row: it makes
    // the row's record the one in force, which a double click opens.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        if (!index.flags().testFlag(Qt::ItemIsUserCheckable))
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->position().toPoint()))
                return false;
            break;
        }
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Space)
                return false;
            break;
        default: return false;
        }
        return Turn_Over(*model, index);
    }

private:
    static void Paint_Check_Box(QPainter& g, const QStyleOptionViewItem& option, const QModelIndex& index)
    {
        QStyleOptionViewItem box(option);
        const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        const int w = style->pixelMetric(QStyle::PM_IndicatorWidth, &option, option.widget);
        const int h = style->pixelMetric(QStyle::PM_IndicatorHeight, &option, option.widget);
        box.rect = QRect(option.rect.center().x() - w / 2, option.rect.center().y() - h / 2, w, h);
        const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        box.state = (option.state & ~QStyle::State_Selected) | (ticked ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, &g, option.widget);
    }

    static void Paint_Text(QPainter& g, const QStyleOptionViewItem& option, const QModelIndex& index, int type, bool selected)
    {
        const QFont font = RecordListModel::Cell_Font(option.font, type);
        g.setFont(font);
        g.setPen(selected ? Qt::white : Qt::black);
        const QFontMetrics metrics(font);
        const QRect& cell = option.rect;
        QString text = index.data().toString();
        int left = Text_Left(type, cell, text, metrics);
        if (left == cell.left() + kLeftInset) {
            text = metrics.elidedText(text, Qt::ElideRight, cell.width() - kLeftInset);
        } else if (left < cell.left() + kLeftInset) {
            // A number its alignment would push past the cell's left edge
            // starts at the inset; one too wide for the cell keeps its sign
            // and leading digits and shows by "…" that the rest is missing.
            text = metrics.elidedText(text, Qt::ElideRight, cell.width() - kLeftInset - kRightInset);
            left = cell.left() + kLeftInset;
        }
        const int baseline = cell.top() + (cell.height() - metrics.height()) / 2 + metrics.ascent();
        g.drawText(left, baseline, text);
    }
};

} // namespace

RecordListView::RecordListView(QWidget* parent)
    : QTableView(parent)
    , m_rows(new RecordListModel(this))
{
    setModel(m_rows);
    setItemDelegate(new Record_Cell_Painter(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kListRowHeight);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setMinimumSectionSize(1);
    setShowGrid(false);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setDragEnabled(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

int RecordListView::Selected_Row() const
{
    return ::Selected_Row(*this);
}

bool RecordListView::Select_Record(int record_id)
{
    const int row = m_rows->Row_Of_Record(record_id);
    if (row < 0)
        return false;
    selectRow(row);
    scrollTo(m_rows->index(row, 0), QAbstractItemView::PositionAtCenter);
    return true;
}

void RecordListView::Apply_Column_Widths(const QVector<int>& widths)
{
    if (widths.isEmpty()) {
        setColumnWidth(0, viewport()->width());
        return;
    }
    for (int column = 0; column < widths.size(); ++column)
        setColumnWidth(column, widths.at(column));
}

void RecordListView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    QPainter g(viewport());
    Paint_Empty_Rows(g);
    Paint_Column_Lines(g);
}

void RecordListView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPersistentModelIndex under = indexAt(event->position().toPoint());
    const QVariant was = under.data(Qt::CheckStateRole);
    QTableView::mouseReleaseEvent(event);
    m_turned_box = was.isValid() && under.data(Qt::CheckStateRole) != was ? under : QPersistentModelIndex();
}

// A double click on a box opens the row's record and leaves the box as it
// was. Its first click turned the box over at once, as a click does; the
// double click turns it back before the record opens, so that the stored
// list ends as it began and a single click never waits to see whether a
// second one follows.
void RecordListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_turned_box.isValid() && m_turned_box == indexAt(event->position().toPoint()))
        Turn_Over(*model(), m_turned_box);
    m_turned_box = QPersistentModelIndex();
    QTableView::mouseDoubleClickEvent(event);
}

// The rows below the last record have the records' ground, so the list
// looks ruled to its bottom.
void RecordListView::Paint_Empty_Rows(QPainter& g) const
{
    const int rows = m_rows->rowCount();
    int top = rows > 0 ? rowViewportPosition(rows - 1) + rowHeight(rows - 1) : 0;
    for (int row = rows; top < viewport()->height(); ++row, top += kListRowHeight)
        Paint_Row_Ground(g, QRect(0, top, viewport()->width(), kListRowHeight), row, false);
}

void RecordListView::Paint_Column_Lines(QPainter& g) const
{
    g.setPen(QPen(kColumnLine, 1, Qt::DotLine));
    for (int column = 0; column + 1 < m_rows->columnCount(); ++column) {
        const int x = columnViewportPosition(column) + columnWidth(column) - 1;
        g.drawLine(x, 0, x, viewport()->height());
    }
}
