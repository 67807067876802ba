#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class QMimeData;

// The photo well of a record: holds the full picture and a thumbnail fitted
// to the main window's photo well. It draws nothing itself; its host draws
// the thumbnail in its Paint handler and handles clicks and drops.
class myCANVAS : public QWidget
{
    Q_OBJECT

public:
    explicit myCANVAS(QWidget* parent = nullptr);

    bool Changed = false;   // photo added, replaced or removed since load or save
    QString DataField;      // the column that stores the photo

    // The picture fitted into max_width x max_height, aspect kept. Without
    // force a picture that fits is answered itself; with force it is also
    // enlarged until it touches the box. Null for no picture.
    QImage Get_Image(int max_width, int max_height, bool force) const;

    QImage Image() const { return xImage; }
    // Stores the picture in its plain form (Plain_Picture) and fits the
    // thumbnail at once.
    void Image(const QImage& picture);
    QImage Thumbnail() const { return xThumbnail; }

Q_SIGNALS:
    void Paint(QPainter& g);
    void DoubleClick(int x, int y);
    void ContextualMenu(const QPoint& global_position);
    void DropObject(const QMimeData* data);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Make_Thumbnail();

    QImage xImage;
    QImage xThumbnail;
};
