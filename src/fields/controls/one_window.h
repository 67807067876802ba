#pragma once

#include <QPointer>
#include <QWidget>
#include <utility>

// The one instance of a window class: made on first use with no parent,
// deleted when it closes, and made anew by the next use. The class makes
// its constructor private and befriends this function. A modal exec()
// deletes the window before it returns, so nothing of the window may be
// read after it: take what is needed from exec()'s result.
//
// A window whose constructor takes arguments gets them from the use that
// makes it; a use while it is open gives back the open one as it was made.
template <typename Window>
inline QPointer<Window> One_Window_Instance;

template <typename Window, typename... Arguments>
Window* One_Window(Arguments&&... arguments)
{
    QPointer<Window>& window = One_Window_Instance<Window>;
    if (!window) {
        window = new Window(std::forward<Arguments>(arguments)...);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    return window;
}
