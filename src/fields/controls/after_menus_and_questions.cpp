/*
 * Holds one piece of work and runs it only when no popup or modal widget is active. While one is
 * active, that widget is watched through an event filter and its destroyed signal. Hiding or
 * destruction posts a single low-priority custom event, and handling that event checks again: it
 * either watches the next open widget or runs the work.
 */
#include "fields/controls/after_menus_and_questions.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

namespace {

const QEvent::Type kHeldWorkTurn = QEvent::Type(QEvent::registerEventType());

} // namespace

void After_Menus_And_Questions::Run(std::function<void()> work)
{
    m_work = std::move(work);
    Try();
}

void After_Menus_And_Questions::Drop()
{
    m_work = nullptr;
    Unwatch();
}

void After_Menus_And_Questions::Try()
{
    if (!m_work)
        return;
    QWidget* open = QApplication::activePopupWidget();
    if (!open)
        open = QApplication::activeModalWidget();
    if (open) {
        Watch(open);
        return;
    }
    Unwatch();
    // The work is taken out before it runs, so a call to Run or Drop from inside the work sets or
    // clears a fresh piece, not the running one.
    const std::function<void()> work = std::exchange(m_work, nullptr);
    work();
}

void After_Menus_And_Questions::Watch(QWidget* open)
{
    // Watching the same widget again adds no second filter or connection.
    if (m_open == open)
        return;
    Unwatch();
    m_open = open;
    open->installEventFilter(this);
    m_open_gone = connect(open, &QObject::destroyed, this, [this] { Post_Turn(); });
}

void After_Menus_And_Questions::Unwatch()
{
    if (m_open)
        m_open->removeEventFilter(this);
    disconnect(m_open_gone);
    m_open = nullptr;
}

// The menu or question hides before the command chosen in it is queued:
// the next look comes after the events of ordinary priority, the command
// among them.
void After_Menus_And_Questions::Post_Turn()
{
    // A hide followed by destruction posts only one turn.
    if (m_turn_posted)
        return;
    m_turn_posted = true;
    QCoreApplication::postEvent(this, new QEvent(kHeldWorkTurn), Qt::LowEventPriority);
}

bool After_Menus_And_Questions::event(QEvent* event)
{
    if (event->type() != kHeldWorkTurn)
        return QObject::event(event);
    m_turn_posted = false;
    Try();
    return true;
}

bool After_Menus_And_Questions::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_open && event->type() == QEvent::Hide)
        Post_Turn();
    return false;
}
