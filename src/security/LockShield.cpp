/*
 * Keeps input away from a locked window. While the shield is raised, an application-wide event
 * filter drops each input event aimed at the window or at a control of the surface outside the
 * panel. A focus change that lands on such a control is sent back to the panel. Raise and Lower
 * switch the filter on and off, and Shuts_Out answers false whenever the shield is lowered.
 */
#include "security/LockShield.h"

#include "security/PanelLock.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

// What a person at the window can do to a control.
bool Is_Input(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

} // namespace

Lock_Shield::Lock_Shield(QWidget& surface, Panel_Lock& panel, QObject* parent)
    : QObject(parent)
    , m_surface(surface)
    , m_panel(panel)
{
    // Connected for the shield's whole life; while lowered, Shuts_Out is false, so the handler
    // does nothing.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && Shuts_Out(now))
            Focus_Panel();
    });
}

void Lock_Shield::Raise()
{
    m_raised = true;
    qApp->installEventFilter(this);
    // A focus already inside the surface when the shield rises is moved at once, not at the next
    // focus change.
    if (QWidget* focus = m_surface.window()->focusWidget(); focus && Shuts_Out(focus))
        Focus_Panel();
}

void Lock_Shield::Lower()
{
    m_raised = false;
    qApp->removeEventFilter(this);
}

bool Lock_Shield::Shuts_Out(const QObject* target) const
{
    if (!m_raised || !target->isWidgetType())
        return false;
    const auto* widget = static_cast<const QWidget*>(target);
    // The window itself counts as shut out, so input sent to it directly is dropped too.
    if (widget == m_surface.window())
        return true;
    const bool on_surface = widget == &m_surface || m_surface.isAncestorOf(widget);
    return on_surface && widget != &m_panel && !m_panel.isAncestorOf(widget);
}

void Lock_Shield::Focus_Panel()
{
    if (m_panel.isVisible()) {
        m_panel.Focus_Field();
        return;
    }
    // With the panel hidden, the focus is only taken off the shut-out control.
    if (QWidget* focus = m_surface.window()->focusWidget(); focus && Shuts_Out(focus))
        focus->clearFocus();
}

bool Lock_Shield::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true eats the event; events that are not input, such as paints, pass on.
    if (Is_Input(event->type()) && Shuts_Out(watched))
        return true;
    return QObject::eventFilter(watched, event);
}
