#pragma once

#include <QPointer>
#include <QWidget>

class Page_Host;

namespace One_Window_Parts {

template <typename Window>
QPointer<Window>& Instance()
{
    static QPointer<Window> window;
    return window;
}

template <typename Window>
Window* Keep(Window* made)
{
    made->setAttribute(Qt::WA_DeleteOnClose);
    Instance<Window>() = made;
    return made;
}

} // namespace One_Window_Parts

// The one instance of a window class: made on first use with no parent,
// deleted when it closes, and made anew by the next use. The class makes
// its constructor private and befriends this function. A modal exec()
// deletes the window before it returns, so nothing of the window may be
// read after it: take what is needed from exec()'s result.
template <typename Window>
Window* One_Window()
{
    Window* window = One_Window_Parts::Instance<Window>();
    return window ? window : One_Window_Parts::Keep(new Window());
}

// The same for a window over the pages (a dialog of the main window): it is
// made with the host that its first use hands on, and befriends this form.
template <typename Window>
Window* One_Window(Page_Host& host)
{
    Window* window = One_Window_Parts::Instance<Window>();
    return window ? window : One_Window_Parts::Keep(new Window(host));
}
