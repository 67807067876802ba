#pragma once

#include <QStyledItemDelegate>

class QTableWidget;

// Paints the sub-record list: rows striped white and light blue-grey, the
// selected row dark blue, stopped medications grey and italic under a thick
// line, a falling growth red, the first column left-aligned and the others
// right-aligned. The stripes go on below the last row.
class SubRecordPainter : public QStyledItemDelegate
{
public:
    explicit SubRecordPainter(QTableWidget* list);

    void paint(QPainter* g, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paint_Empty_Rows() const;

    QTableWidget* m_list;
    QObject* m_viewport;   // the list's, compared only as an object
};
