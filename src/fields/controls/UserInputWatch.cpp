/*
 * Installs itself on the application, so it sees every event. The first key press, mouse press or
 * double click aimed at the area or any widget under it sets the seen flag, and the watch then
 * removes itself; destruction removes it too.
 */
#include "fields/controls/UserInputWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

User_Input_Watch::User_Input_Watch(QWidget& area)
    : m_area(&area)
{
    QCoreApplication::instance()->installEventFilter(this);
}

User_Input_Watch::~User_Input_Watch()
{
    Stop_Watching();
}

void User_Input_Watch::Stop_Watching()
{
    if (auto* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

// A popup of a control in the area (a popup menu's list) is a window of
// its own, yet the control's.
bool User_Input_Watch::In_Area(const QObject& target) const
{
    if (!m_area || !target.isWidgetType())
        return false;
    // The walk goes up through parents, so a popup parented to a control in the area counts. Once
    // the area is destroyed, m_area is null and nothing counts.
    for (const QWidget* widget = static_cast<const QWidget*>(&target); widget; widget = widget->parentWidget()) {
        if (widget == m_area)
            return true;
    }
    return false;
}

bool User_Input_Watch::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (In_Area(*watched)) {
            m_seen = true;
            Stop_Watching();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
