/*
 * Shows the record's photo in a resizable modal window. Each show the program asks for takes the
 * picture from the entry page's photo well, then sizes and centres the window for it. An event
 * filter on the canvas paints the picture where Fit_Picture places it, and retitles the window
 * with the zoom whenever the canvas is resized.
 */
#include "fields/controls/winPHOTOS.h"

#include "fields/controls/myCANVAS.h"
#include "fields/controls/entry_page_host.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
constexpr QSize kDesignSize(447, 293);
} // namespace

winPHOTOS* winPHOTOS::instance()
{
    return One_Window<winPHOTOS>();
}

winPHOTOS::winPHOTOS()
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint)
    , Canvas1(new QWidget(this))
{
    setWindowTitle(QStringLiteral("View Photo"));
    resize(kDesignSize);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Canvas1);
    Canvas1->setFocusPolicy(Qt::NoFocus);
    Canvas1->installEventFilter(this);
}

// Callers pass only the size of a non-null picture, so the division by its width never meets zero.
winPHOTOS::Fit winPHOTOS::Fit_Picture(const QSize& picture, const QSize& area)
{
    const int W = area.width();
    const int H = area.height();
    int dw = picture.width();
    int dh = picture.height();
    // Only a picture larger than the area shrinks, keeping its aspect ratio; a smaller one is
    // drawn at its own size. For example, 2000 x 1000 into 500 x 400 gives 500 x 250 at (0, 75)
    // with "Size:25.0%", while 1000 x 2000 gives 200 x 400 at (150, 0) with "Size:20.0%".
    if (dw > W || dh > H) {
        const double ratio = double(picture.height()) / double(picture.width());
        if (H < int(ratio * W)) {
            dh = H;
            dw = int(H / ratio);
        } else {
            dw = W;
            dh = int(ratio * W);
        }
    }
    // The zoom in tenths of a percent, rounded up, counted in whole numbers
    // so that no floating-point residue lifts an exact value a tenth higher.
    const qint64 tenths = (qint64(dw) * 1000 + picture.width() - 1) / picture.width();
    return {QRect((W - dw) / 2, (H - dh) / 2, dw, dh),
            QStringLiteral("Size:%1.%2%").arg(tenths / 10).arg(tenths % 10)};
}

void winPHOTOS::showEvent(QShowEvent* event)
{
    // Only shows the program asks for reload the picture; a spontaneous show from the window
    // system keeps the current size.
    if (!event->spontaneous())
        Event_Open();
    QDialog::showEvent(event);
}

void winPHOTOS::Event_Open()
{
    const myCANVAS* well = entryPage().inp_PHOTO();
    p = well ? well->Image() : QImage();
    // With no photo, the window returns to its design size and draws nothing.
    if (p.isNull()) {
        resize(kDesignSize);
        return;
    }
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize box(int(screen.width() * 0.75), int(screen.height() * 0.75));
    // A picture larger than three quarters of the screen in either direction gets that whole box;
    // otherwise the window fits the picture. The window is then centred on the screen.
    const QSize size = p.width() > box.width() || p.height() > box.height() ? box : p.size();
    resize(size);
    move(screen.left() + (screen.width() - size.width()) / 2, screen.top() + (screen.height() - size.height()) / 2);
}

bool winPHOTOS::eventFilter(QObject* watched, QEvent* event)
{
    // The canvas is painted here, and its own paint handling is skipped.
    if (watched == Canvas1 && event->type() == QEvent::Paint) {
        Canvas1_Paint();
        return true;
    }
    // The window is retitled on each resize, so the zoom shown follows the window's size.
    if (watched == Canvas1 && event->type() == QEvent::Resize && !p.isNull())
        setWindowTitle(Fit_Picture(p.size(), Canvas1->size()).title);
    return QDialog::eventFilter(watched, event);
}

void winPHOTOS::Canvas1_Paint()
{
    if (p.isNull())
        return;
    const Fit fit = Fit_Picture(p.size(), Canvas1->size());
    QPainter g(Canvas1);
    // Smooth scaling for a reduced picture.
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawImage(fit.drawn, p);
}
