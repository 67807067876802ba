/*
 * Passes every event through QApplication::notify and hands the current failure of an escaping
 * RuntimeException to Event_UnhandledException, rethrowing when that declines it.
 */
#include "shell/Application.h"

#include "shell/FailureLog.h"
#include "shell/core/RuntimeException.h"

namespace App {

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const RuntimeException&) {
        if (!Event_UnhandledException(Current_Failure()))
            throw;
        return false;
    }
}

} // namespace App
