/*
 * Keeps the installed main-window hooks; installing null brings back the built-in do-nothing set.
 */
#include "mainwindow/MainWindowHooks.h"

namespace {
MainWindowHooks g_none;
MainWindowHooks* g_hooks = &g_none;
} // namespace

MainWindowHooks& mainWindow()
{
    return *g_hooks;
}

void Set_Main_Window_Hooks(MainWindowHooks* hooks)
{
    g_hooks = hooks ? hooks : &g_none;
}
