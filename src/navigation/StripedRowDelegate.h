#pragma once

#include <QStyledItemDelegate>

// Paints the rows of the favourites list and the password lookup: light
// blue-grey and white stripes, the selected row dark blue with white text,
// the row's icon (its decoration) 5 pixels in and centred in height, and its
// text after the icon on one line. A group row (Group_Row_Role true) lies on
// a grey gradient and shows its title in black with a white shadow, also
// when selected.
class StripedRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int Group_Row_Role = Qt::UserRole + 1;

    // The text starts text_left pixels into an ordinary row, group_left
    // pixels into a group row.
    StripedRowDelegate(int text_left, int group_left, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_text_left;
    int m_group_left;
};
