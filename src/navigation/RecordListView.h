#pragma once

#include <QPersistentModelIndex>
#include <QTableView>

class RecordListModel;

// The record list's view (the control lb_SELECT): rows 25 pixels high, one
// row selectable at a time, white rows between light blue lines, the
// selected row dark blue with white text, star ratings drawn as stars,
// amounts lined up on their decimal points. It paints the rows' ground
// below the last record too.
class RecordListView : public QTableView
{
    Q_OBJECT

public:
    explicit RecordListView(QWidget* parent = nullptr);

    RecordListModel& Rows() const { return *m_rows; }

    // The selected row, -1 when none.
    int Selected_Row() const;
    // Selects the row listing the record and scrolls it into view; false,
    // with the selection unchanged, when no row lists it.
    bool Select_Record(int record_id);
    // The columns' widths in order; a list without columns of its own gets
    // one blank column as wide as itself.
    void Apply_Column_Widths(const QVector<int>& widths);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Paint_Empty_Rows(QPainter& g) const;
    void Paint_Column_Lines(QPainter& g) const;

    RecordListModel* m_rows;
    // The membership box the last release turned over.
    QPersistentModelIndex m_turned_box;
};
