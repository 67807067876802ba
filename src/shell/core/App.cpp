#include "shell/core/App.h"

#include "fields/module_state.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace App {
namespace {
bool g_quitRequested = false;
int g_quitStatus = 0;

void endEventLoop(int exit_status)
{
    if (auto* app = QCoreApplication::instance()) {
        // Queued, so that a quit asked before the event loop runs still ends it.
        QMetaObject::invokeMethod(app, [exit_status] { QCoreApplication::exit(exit_status); },
                                  Qt::QueuedConnection);
    }
}
} // namespace

Seam<void(int exit_status)>& Quit_Handler()
{
    static Seam<void(int exit_status)> seam(endEventLoop);
    return seam;
}

void Quit(int exit_status)
{
    // The first reason to stop decides the status: the main window's close
    // that follows a failure must not turn it into an ordinary end.
    if (!g_quitRequested) {
        g_quitRequested = true;
        g_quitStatus = exit_status;
    }
    Quit_Handler()(g_quitStatus);
}

bool Quit_Requested() { return g_quitRequested; }
int Quit_Status() { return g_quitStatus; }

void Reset_Quit()
{
    g_quitRequested = false;
    g_quitStatus = 0;
}

namespace {
const Module_State::Joined quit_joined(&Reset_Quit);
} // namespace

} // namespace App
