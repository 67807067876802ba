#pragma once

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

// Activates the window as the desktop does when the user turns to it, and
// turns the event loop until the application has taken the change: the
// platform may call a window active before its widgets have heard of it.
inline void Activate_Window(QWidget& window)
{
    window.activateWindow();
    for (int turn = 0; turn < 100 && QApplication::activeWindow() != &window; ++turn)
        QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &window);
}
