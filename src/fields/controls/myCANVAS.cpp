#include "fields/controls/myCANVAS.h"

#include "fields/controls/entry_page_host.h"
#include "fields/picture_drawing.h"
#include "fields/picture_fitting.h"
#include "shell/core/FileTypes.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

namespace {
// The photo well of the entry page, when no main window holds one.
constexpr QSize kWellSize(130, 130);
} // namespace

myCANVAS::myCANVAS(QWidget* parent)
    : QWidget(parent)
{
    // Pictures and picture files may be dropped on it (see dragEnterEvent).
    setAcceptDrops(true);
}

QImage myCANVAS::Get_Image(int max_width, int max_height, bool force) const
{
    return Module1::Fit_Picture(xImage, max_width, max_height, force);
}

void myCANVAS::Image(const QImage& picture)
{
    // Held as it will be stored, so that the well, the viewer and the save
    // all see the same pixels.
    xImage = Module1::Plain_Picture(picture);
    Make_Thumbnail();
}

void myCANVAS::Make_Thumbnail()
{
    // Always fitted to the main window's well, whichever canvas holds the picture.
    const myCANVAS* well = entryPage().inp_PHOTO();
    const QSize box = well ? well->size() : kWellSize;
    xThumbnail = Get_Image(box.width(), box.height(), false);
}

void myCANVAS::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    Q_EMIT Paint(g);
}

void myCANVAS::mouseDoubleClickEvent(QMouseEvent* event)
{
    Q_EMIT DoubleClick(event->position().toPoint().x(), event->position().toPoint().y());
}

void myCANVAS::contextMenuEvent(QContextMenuEvent* event)
{
    Q_EMIT ContextualMenu(event->globalPos());
}

void myCANVAS::dragEnterEvent(QDragEnterEvent* event)
{
    // A picture, or a file of the photo's types; nothing else may land.
    const QMimeData* dropped = event->mimeData();
    bool accepted = dropped->hasImage();
    for (const QUrl& url : dropped->urls())
        accepted = accepted || (url.isLocalFile() && FileTypes::Matches(url.toLocalFile(), FileTypes3::Types()));
    if (accepted)
        event->acceptProposedAction();
}

void myCANVAS::dropEvent(QDropEvent* event)
{
    Q_EMIT DropObject(event->mimeData());
    event->acceptProposedAction();
}
