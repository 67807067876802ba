#pragma once

#include "fields/controls/PageHost.h"
#include "fields/controls/page_id.h"

#include <QString>
#include <vector>

// The tools of the main window's top strip, by index; each stands for one
// command word of the dispatcher.
namespace Toolbar {
enum Index : int {
    PREV, NEXT, ADD, DEL, CANCEL, PRINT, HOME, GO, PREF, PAGE, SNAP, FAV, FAV_ADD, FAV_DEL, SHW_PW
};
} // namespace Toolbar

// What a page shows of the top strip around it.
struct Tool_Layout
{
    // Tools side by side from the left edge, and from the right edge
    // leftwards.
    std::vector<Toolbar::Index> left_row;
    std::vector<Toolbar::Index> right_row;
    // PREF stands low at the right edge with this help; empty: it is not
    // offered.
    QString low_pref_help;
    bool logo = true;
    bool banner = true;
    // The button that leads to the other category view.
    bool view_buttons = false;
    // The Records menu and the record position under the search box.
    bool record_tools = false;
};

// One page of the main window, as the window sees it: what the page does
// when it is opened and left, what it shows of the top strip, the keys it
// takes, what the menus go by, and whether the record it shows may be
// left.
class Window_Page : public Hosted_Page
{
public:
    virtual Tool_Layout Tools() const = 0;
    // Before the page is shown: it loads what it shows. The load may go on
    // to show another page.
    virtual void Open_Page() {}
    // Once the page is shown.
    virtual void Page_Shown() {}
    // Before another page is built over this one.
    virtual void Leave_Page() {}
    // A key that no control took, while the page is shown.
    virtual void Key_Down(const QString&) {}
    // A row of the page's list is chosen: the menus offer what acts on it.
    virtual bool Row_Chosen() const { return false; }
    // Saves the record the page shows when it was changed; false when the
    // record could not be saved and must not be left.
    virtual bool May_Leave_Record() { return true; }
};
