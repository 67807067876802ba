#pragma once

#include <QPointer>
#include <QWidget>

// The one instance of a window class: made on first use with no parent,
// deleted when it closes, and made anew by the next use. The class makes
// its constructor private and befriends this function. A modal exec()
// deletes the window before it returns, so nothing of the window may be
// read after it: take what is needed from exec()'s result.
template <typename Window>
Window* One_Window()
{
    static QPointer<Window> window;
    if (!window) {
        window = new Window();
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    return window;
}
