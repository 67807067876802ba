#pragma once

#include "fields/controls/WindowPage.h"

#include <QPoint>
#include <QVector>
#include <QWidget>

class Canvas;
class ControlSet;
class QPainter;

// Page 6 of the main window: the personal-document categories as tiles,
// drawn from Module1::personal_docs (table, title and record count a line),
// which the page switch rebuilds each time the category views are shown.
class DocumentsPage : public QWidget, public Window_Page
{
    Q_OBJECT

public:
    DocumentsPage(ControlSet& controls, QWidget* parent = nullptr);

    // The favourites, HOME and the logo.
    Tool_Layout Tools() const override;
    // DOCUMENTS becomes the current category and the documents view the
    // category view, its tiles read again.
    void Open_Page() override;

    // The title of the category "DOCUMENTS": the user's, else its description.
    static QString PDOC_Title();

    // The height of one tile: the icon and the title below it.
    int doc_tile_y() const;
    // Where the tiles of the lines of personal_docs stand.
    QVector<QPoint> Places() const;

    void canvasDocuments_Paint(QPainter& g) const;
    void canvasDocuments_MouseDown(int x, int y);
    void canvasDocuments_DoubleClick();

private:

    Canvas* m_canvas = nullptr;
};
