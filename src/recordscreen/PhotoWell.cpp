/*
 * At construction the class finds the canvas named inp_PHOTO in the control set and ties four
 * handlers to its signals: paint, double-click, context menu and drop. Painting reads the well's
 * thumbnail and shows or hides field button 2 to match. Menu items carry string tags in their
 * data, and the action handler matches those tags without regard to case to choose between adding,
 * deleting and viewing full size. Adding and deleting go through Module1, and the full-size view
 * goes through the dialog seam.
 */
#include "recordscreen/PhotoWell.h"

#include "fields/controls/ControlSet.h"
#include "fields/controls/myCANVAS.h"
#include "fields/controls/photo_field.h"
#include "fields/picture_drawing.h"
#include "recordscreen/EntryPageDialogs.h"
#include "shell/core/InterfacePictures.h"

#include <QAction>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

// The action handler matches these tags, not the captions, so "Add Photo" and "Change Photo" both
// lead to the same adding step.
const QString PhotoWell::kAdd = QStringLiteral("ADD");
const QString PhotoWell::kDelete = QStringLiteral("DEL");
const QString PhotoWell::kViewFullSize = QStringLiteral("VFS");

namespace {

const QColor kPhotoGround(252, 246, 207);
// The index of the view button among the inp_ICON_BTN controls; painting shows it only while there
// is a thumbnail.
constexpr int kViewButton = 2;

QAction* Add_Item(QMenu& menu, const QString& caption, const QString& tag, const char* picture)
{
    // The picture is looked up by name in Pictures; the tag goes into the item's data so the
    // chosen action can be told apart later.
    QAction* item = menu.addAction(QIcon(QPixmap::fromImage(Pictures::named(QString::fromLatin1(picture)))), caption);
    item->setData(tag);
    return item;
}

} // namespace

PhotoWell::PhotoWell(const ControlSet& controls, QObject* parent)
    : QObject(parent)
    , m_controls(controls)
    , m_well(controls.Get<myCANVAS>(QStringLiteral("inp_PHOTO")))
{
    connect(m_well, &myCANVAS::Paint, this, &PhotoWell::inp_PHOTO_Paint);
    connect(m_well, &myCANVAS::DoubleClick, this, [this] { inp_PHOTO_DoubleClick(); });
    connect(m_well, &myCANVAS::ContextualMenu, this, &PhotoWell::Show_Menu);
    connect(m_well, &myCANVAS::DropObject, this, &PhotoWell::inp_PHOTO_DropObject);
}

// The well is transparent: without a photo only the drop picture is drawn.
void PhotoWell::inp_PHOTO_Paint(QPainter& g)
{
    QWidget* view = m_controls.Get<QWidget>(QStringLiteral("inp_ICON_BTN"), kViewButton);
    const QImage thumbnail = m_well->Thumbnail();
    if (thumbnail.isNull()) {
        const QImage drop = Pictures::named(QStringLiteral("Drop_Image"));
        Module1::Draw_Picture(g, QRect(QPoint(0, 0), drop.size()), drop);
        // Hiding the view button here keeps it unreachable while the well is empty.
        view->hide();
        return;
    }
    const int W = m_well->width();
    const int H = m_well->height();
    g.fillRect(QRect(0, 0, W, H), kPhotoGround);
    // Integer centring: a 100-wide well with an 80-wide thumbnail puts the corner at x = 10; an
    // odd leftover rounds down.
    const QPoint corner((W - thumbnail.width()) / 2, (H - thumbnail.height()) / 2);
    Module1::Draw_Picture(g, QRect(corner, thumbnail.size()), thumbnail);
    g.setPen(Qt::black);
    g.setBrush(Qt::NoBrush);
    // With a one-pixel pen QPainter draws a rectangle one pixel larger, so W - 1 and H - 1 keep
    // the frame inside the widget.
    g.drawRect(0, 0, W - 1, H - 1);
    view->show();
    view->setEnabled(true);
}

void PhotoWell::inp_PHOTO_DoubleClick()
{
    Module1::Photo_Add();
}

void PhotoWell::Show_Menu(const QPoint& at)
{
    QMenu menu(m_well);
    inp_PHOTO_ConstructContextualMenu(menu);
    // A dismissed menu, or the default seam that opens nothing, returns null, and then nothing
    // happens.
    if (const QAction* chosen = EntryPageDialogs::Context_Menu()(menu, at))
        inp_PHOTO_ContextualMenuAction(chosen);
}

void PhotoWell::inp_PHOTO_ConstructContextualMenu(QMenu& menu)
{
    // The menu tests the full image, while painting tests the thumbnail.
    const bool photo = !m_well->Image().isNull();
    if (photo)
        Add_Item(menu, QStringLiteral("Change Photo"), kAdd, "small_photo");
    else
        Add_Item(menu, QStringLiteral("Add Photo"), kAdd, "small_add");
    Add_Item(menu, QStringLiteral("Delete Photo"), kDelete, "small_delete")->setEnabled(photo);
    Add_Item(menu, QStringLiteral("View Fullsize"), kViewFullSize, "small_mag")->setEnabled(photo);
}

void PhotoWell::inp_PHOTO_ContextualMenuAction(const QAction* item)
{
    const QString tag = item->data().toString();
    if (tag.compare(kAdd, Qt::CaseInsensitive) == 0)
        Module1::Photo_Add();
    else if (tag.compare(kDelete, Qt::CaseInsensitive) == 0)
        Module1::Photo_Delete();
    else if (tag.compare(kViewFullSize, Qt::CaseInsensitive) == 0)
        EntryPageDialogs::Photo_Viewer()();
}

// A file that is no accepted picture is ignored without a word.
void PhotoWell::inp_PHOTO_DropObject(const QMimeData* data)
{
    // Image data wins over URLs; of the URLs only the first is looked at, and one that is not a
    // local file is ignored.
    if (data->hasImage())
        Module1::Photo_Add(qvariant_cast<QImage>(data->imageData()));
    else if (!data->urls().isEmpty() && data->urls().constFirst().isLocalFile())
        Module1::Photo_Add(data->urls().constFirst().toLocalFile());
    // The repaint happens even when nothing was added.
    m_well->update();
}
