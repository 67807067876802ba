#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QAbstractItemView;
class QHeaderView;

// A drawn title bar over a multi-column list, in place of the list's own
// heading: one title centred over each column, separators between them, in a
// grey gradient band or a plain band with coloured edges. It follows the list
// (left edge, width, one row high, overlapping its top edge by one pixel).
class ListBoxHeader : public QWidget
{
    Q_OBJECT

public:
    explicit ListBoxHeader(QWidget* parent = nullptr);

    void Add_Header(const QString& title);
    // Appends title so that it lands at index, with empty titles between.
    void Add_Header(const QString& title, int index);
    // Binds the bar to a tree or table view; gradient chooses the look.
    void Attach_to_Listbox(QAbstractItemView* list, bool gradient);
    void Clear();
    QString Header(int index) const;
    void Header(int index, const QString& title);
    void Remove_Header(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow_List();
    QHeaderView* Columns() const;
    int Row_Height() const;
    void Paint_Gradient(QPainter& g, int W, int H);
    void Paint_Plain(QPainter& g, int W, int H);

    QStringList xHeader;
    QPointer<QAbstractItemView> xParent;
    bool xDrawMode = false;
};
