#pragma once

#include <QString>

// What the program lock asks of the window that it covers. The window owns
// its menus, its pages and its title; the lock only says when to hide them.
class Lock_Host
{
public:
    virtual ~Lock_Host() = default;

    // Shows or hides the menus that a locked program must not offer.
    virtual void set_menu(bool show) = 0;
    // Shows or hides the page panel under the doors.
    virtual void Show_Pages(bool show) = 0;
    // Shows or hides the buttons that switch the category view.
    virtual void Show_View_Buttons(bool show) = 0;
    // A title that is not empty becomes the window's; the empty text gives
    // back the title the window had before: its page's, or an editor's
    // while one is open over the page.
    virtual void Show_Lock_Title(const QString& title) = 0;
};
