#include "security/LockDoors.h"

#include "fields/picture_drawing.h"
#include "shell/core/InterfacePictures.h"

#include <QPainter>

namespace {

// Shows where the door picture is narrower than the door.
const QColor kSteel(0x4A, 0x4F, 0x57);

// Where the doors lie before their first closing: below the top strip.
constexpr int kPagesTop = 56;

} // namespace

Lock_Door::Lock_Door(int index, QWidget* parent)
    : QWidget(parent)
    , m_index(index)
{
    setObjectName(QStringLiteral("TheDoor%1").arg(index));
    // Every pixel is painted at each step: nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setEnabled(false);
    hide();
}

void Lock_Door::paintEvent(QPaintEvent*)
{
    const QImage picture = Pictures::blast_doors();
    const int half = picture.height() / 2;
    QPainter g(this);
    if (picture.width() < width())
        g.fillRect(picture.width(), 0, width() - picture.width(), height(), kSteel);
    Module1::Draw_Picture(g, QRect(0, 0, picture.width(), height()), picture,
                          QRect(0, m_index * half, picture.width(), half));
}

Lock_Doors::Lock_Doors(QWidget& surface)
    : QObject(&surface)
    , m_surface(surface)
{
    const int height = surface.height() / 2;
    for (int index = 0; index < 2; ++index) {
        m_doors[index] = new Lock_Door(index, &surface);
        m_doors[index]->setGeometry(0, kPagesTop + index * height, surface.width(), height);
    }
    m_timer.setInterval(kPeriodMs);
    connect(&m_timer, &QTimer::timeout, this, &Lock_Doors::timer_door_Action);
}

void Lock_Doors::Close()
{
    m_timer.stop();
    m_doors[0]->move(0, 0);
    m_doors[1]->move(0, m_surface.height() / 2);
    redraw();
}

void Lock_Doors::Open()
{
    m_timer.start();
    redraw();
}

void Lock_Doors::timer_door_Action()
{
    m_doors[0]->move(0, m_doors[0]->y() - kStep);
    m_doors[1]->move(0, m_doors[1]->y() + kStep);
    Q_EMIT Moved();
    for (Lock_Door* door : m_doors)
        door->update();
    // Both doors move alike: the upper one tells when they are out.
    if (m_doors[0]->y() + m_doors[0]->height() <= 0) {
        m_timer.stop();
        Q_EMIT Opened();
    }
}

void Lock_Doors::redraw()
{
    for (Lock_Door* door : m_doors) {
        door->show();
        door->raise();
        door->update();
    }
}
