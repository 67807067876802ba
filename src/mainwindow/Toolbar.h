#pragma once

#include "fields/controls/WindowPage.h"

#include <QRect>
#include <QString>
#include <array>
#include <vector>

class classImageButton;
class QWidget;

// The fifteen buttons of the top strip, by index: each stands for one
// command word of the dispatcher.
namespace Toolbar {

struct Tool
{
    const char* word;
    const char* caption;   // "*": none drawn
    const char* help;      // empty: no help tag
    const char* picture;
    const char* disabled_picture;
    QRect design;          // where it stands until a page places it
};

inline constexpr int kTools = 15;
extern const std::array<Tool, kTools> kToolbar;


// What the enabling of the shown page's buttons depends on.
struct Enabling_State
{
    Page page = Page::Category_List;
    bool click_is_ok = false;   // the category list's selection is a real category
    int record_pointer = -1;    // row of the current record, -1 for none
    int record_mode = 1;        // 0 adding, 1 editing
    bool record_changed = false;
    int record_rows = 0;        // rows of the record list
};

struct Enabling
{
    int index;
    bool enabled;
};

// The enabled flags that the page's state decides, in the order they are
// set; buttons not named keep theirs (the record steppers and favourites
// follow the record position instead).
std::vector<Enabling> Enabled_Buttons(const Enabling_State& state);

// Makes the member index with its pictures, command word, caption and help.
classImageButton* Make_Tool(int index, QWidget* parent);

} // namespace Toolbar
