#pragma once

#include <QTableWidget>
#include <functional>

// A two-column list whose cells are drawn as folder tabs: each cell's tab
// stands on the body of the folder in the row above, and the tab of the
// selected cell (selected row, column of the last click) is drawn dark.
// The class draws the backgrounds; the host draws each cell's content.
class FileBox : public QTableWidget
{
    Q_OBJECT

public:
    // Answers true to keep the list from selecting the clicked cell.
    using CellClickHandler = std::function<bool(int row, int column, int x, int y)>;
    // Draws a cell's content; the painter's origin is the cell's top left
    // and cell its area. (x, y) is where a plain text would start (baseline).
    using CellTextPaintHandler =
        std::function<bool(QPainter& g, const QRect& cell, int row, int column, int x, int y)>;

    explicit FileBox(QWidget* parent = nullptr);

    int listcolumn = 0;   // column of the last click

    // Font name (blank: "System") and size (8 or less: 20); rows 40 high.
    virtual void Reset_Fonts(const QString& font, int size);

    void Set_CellClick(CellClickHandler handler) { m_cellClick = std::move(handler); }
    void Set_CellTextPaint(CellTextPaintHandler handler) { m_cellTextPaint = std::move(handler); }

    // The selected row, -1 when none.
    int ListIndex() const;

    // Draws one cell (background, then the host's content) at the painter's
    // origin; rows at or past rowCount() get the folder body only.
    void Paint_Cell(QPainter& g, int row, int column, int W, int H) const;

Q_SIGNALS:
    // Once, when the list opens (as its window is first about to show); it
    // has its two columns by then.
    void Open();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    void Paint_Background(QPainter& g, int row, int column, int W, int H) const;
    QRect Row_Rect(int row) const;
    void Invalidate_Row(int row);

    int last_listindex = 0;
    bool m_opened = false;
    CellClickHandler m_cellClick;
    CellTextPaintHandler m_cellTextPaint;
};
