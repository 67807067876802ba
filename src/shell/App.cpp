#include "shell/App.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace App {
namespace {
bool g_quitRequested = false;
int g_quitStatus = 0;
QuitHandler g_handler;
} // namespace

void Quit(int exit_status)
{
    g_quitRequested = true;
    g_quitStatus = exit_status;
    if (g_handler) {
        g_handler(exit_status);
        return;
    }
    if (auto* app = QCoreApplication::instance()) {
        // Queued, so that a quit asked before the event loop runs still ends it.
        QMetaObject::invokeMethod(app, [exit_status] { QCoreApplication::exit(exit_status); },
                                  Qt::QueuedConnection);
    }
}

bool Quit_Requested() { return g_quitRequested; }
int Quit_Status() { return g_quitStatus; }
void Set_Quit_Handler(QuitHandler handler) { g_handler = std::move(handler); }

void Reset_Quit()
{
    g_quitRequested = false;
    g_quitStatus = 0;
}

} // namespace App
