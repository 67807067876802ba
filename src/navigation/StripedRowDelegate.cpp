/*
 * Paints one list cell: a row ground from ListColours::Row_Ground by row and selection, with a
 * grey top-to-bottom gradient over it when the index's Group_Row_Role is true, then the index's
 * DecorationRole image and its display text, elided to fit. Group rows start their text at the
 * group offset and get a white copy one pixel down and right under the text; other rows start at
 * the text offset.
 */
#include "navigation/StripedRowDelegate.h"

#include "fields/colour_blend.h"
#include "fields/list_colours.h"
#include "fields/picture_drawing.h"

#include <QPainter>

namespace {

const QColor kGroupTop(229, 229, 229);
const QColor kGroupBottom(188, 188, 188);
// The icons are drawn as if 32 pixels high, whatever their own size.
constexpr int kIconBox = 32;
constexpr int kCellIconLeft = 5;

} // namespace

StripedRowDelegate::StripedRowDelegate(int text_left, int group_left, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_text_left(text_left)
    , m_group_left(group_left)
{
}

void StripedRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect cell = option.rect;
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const bool group = index.data(Group_Row_Role).toBool();
    painter->save();
    painter->fillRect(cell, ListColours::Row_Ground(index.row(), selected));
    if (group) {
        // The gradient is drawn from the painter's origin, so the painter moves to the cell's
        // corner and back.
        painter->translate(cell.topLeft());
        Module1::Gradient(*painter, cell.size(), kGroupTop, kGroupBottom);
        painter->translate(-cell.topLeft());
    }

    const QImage icon = index.data(Qt::DecorationRole).value<QImage>();
    // The icon is centred as if 32 high: a 40-pixel cell puts its top 4 pixels down, whatever the
    // image's own height.
    if (!icon.isNull())
        Module1::Draw_Picture(*painter, QRect(QPoint(cell.left() + kCellIconLeft, cell.top() + (cell.height() - kIconBox) / 2),
                                              icon.size()),
                              icon);

    painter->setFont(option.font);
    const int left = cell.left() + (group ? m_group_left : m_text_left);
    // The box ends 4 pixels inside the right edge; the max keeps its width at zero when the offset
    // lies past that.
    const QRect text_box(left, cell.top(), std::max(0, cell.right() - left - 4), cell.height());
    const QString text = option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                       text_box.width());
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    if (group) {
        painter->setPen(Qt::white);
        painter->drawText(text_box.translated(1, 1), flags, text);
    }
    // Only non-group rows turn their text white when selected; a selected group row keeps black
    // text.
    painter->setPen(selected && !group ? Qt::white : Qt::black);
    painter->drawText(text_box, flags, text);
    painter->restore();
}
