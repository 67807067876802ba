#pragma once

#include <QObject>
#include <QString>

class ControlSet;
class QAction;
class QMenu;
class QMimeData;
class QPainter;
class QWidget;
class myCANVAS;

// How the record's photo well behaves: it draws the photo centred on a pale
// ground in a black frame, or the drop picture when there is none (showing
// the view button beside it only with a photo); a double-click or its menu
// asks for a photo file, a dropped picture or picture file becomes the
// photo, and its menu deletes the photo or shows it full size. The photo
// lives in the well; this keeps nothing of its own.
class PhotoWell : public QObject
{
public:
    // The tags of the well's menu items.
    static const QString kAdd;
    static const QString kDelete;
    static const QString kViewFullSize;

    // Follows the events of the well in controls; lives as long as parent.
    PhotoWell(const ControlSet& controls, QObject* parent);

    void inp_PHOTO_Paint(QPainter& g);
    void inp_PHOTO_DoubleClick();
    void inp_PHOTO_ConstructContextualMenu(QMenu& menu);
    void inp_PHOTO_ContextualMenuAction(const QAction* item);
    // Only the first item dropped counts: a picture, or else a picture file.
    void inp_PHOTO_DropObject(const QMimeData* data);

private:
    void Show_Menu(const QPoint& at);

    const ControlSet& m_controls;
    myCANVAS* m_well;
};
