#include "security/ActivityFilter.h"

#include <QCoreApplication>
#include <QEvent>

Activity_Filter::Activity_Filter(std::function<void()> on_activity, QObject* parent)
    : QObject(parent)
    , m_onActivity(std::move(on_activity))
{
    QCoreApplication::instance()->installEventFilter(this);
}

Activity_Filter::~Activity_Filter()
{
    if (auto* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool Activity_Filter::eventFilter(QObject* watched, QEvent* event)
{
    // A press may pass here more than once (its platform window, its widget,
    // the widget's parents); restarting the idle time again does no harm.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_onActivity();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
