#pragma once

#include "fields/controls/WindowPage.h"

#include <QPoint>
#include <QVector>
#include <QWidget>

class Canvas;
class CategoryListPage;
class ControlSet;
class FileBox;
class QPainter;

// Page 5 of the main window: the categories as a grid of large icons. The
// grid keeps nothing of its own: it draws the cells of the category list
// and uses the list's selection, so both views show the same choice.
class IconGridPage : public QWidget, public Window_Page
{
    Q_OBJECT

public:
    IconGridPage(ControlSet& controls, CategoryListPage& categories, QWidget* parent = nullptr);

    // The other view of the category list: its strip, its opening and its
    // chosen row.
    Tool_Layout Tools() const override;
    void Open_Page() override;
    bool Row_Chosen() const override;

    // Where the tiles stand, in the order of the list's cells.
    QVector<QPoint> Places() const;

    void canvasICONS_Paint(QPainter& g) const;
    void canvasICONS_MouseDown(int x, int y);
    void canvasICONS_DoubleClick();

private:
    // The list cell of the tile at a place: x its column, y its row.
    QPoint Cell_Of(int place) const;
    void Paint_Tile(QPainter& g, const QPoint& at, int row, int column) const;

    Canvas* m_canvas = nullptr;
    FileBox* m_list = nullptr;
    CategoryListPage& m_categories;
};
