/*
 * Describes the fifteen top-strip buttons in a table whose position is the button index, and
 * decides their enabling from a small rule table. Enabled_Buttons keeps the rules whose page mask
 * holds the shown page and evaluates each one against the state. Make_Tool builds one button from
 * its table entry. Buttons that no rule names keep their enabled flag.
 */
#include "mainwindow/Toolbar.h"

#include "fields/controls/classImageButton.h"
#include "shell/core/InterfacePictures.h"

namespace Toolbar {

namespace {
constexpr int kWidth = 54;
constexpr int kHeight = 50;
// Each plain button is 54 by 50 at the top of the strip, placed by its left edge alone.
constexpr QRect At(int left) { return QRect(left, 0, kWidth, kHeight); }
} // namespace

// The order fixes the index: PREV is 0, NEXT 1, GO 7, PREF 8, PAGE 9, SNAP 10, FAV to FAV_DEL 11
// to 13, and SHW_PW 14.
const std::array<Tool, kTools> kToolbar = {{
    {"PREV", "Previous", "Previous record.", "pic_prev", "pic_prev_x", At(773)},
    {"NEXT", "Next", "Next record.", "pic_next", "pic_next_x", At(804)},
    {"ADD", "Add", "Add a New Record", "pic_add", "pic_add_x", At(321)},
    {"DEL", "Delete", "Delete Current Record", "pic_delete", "pic_delete_x", At(362)},
    {"CANCEL", "Cancel", "Cancel Edit", "pic_cancel", "pic_cancel_x", At(405)},
    {"PRINT", "Print", "", "pic_printer", "pic_printer_x", At(448)},
    {"HOME", "Home", "Go to Home screen", "pic_home", "pic_home_x", At(491)},
    {"GO", "Go", "Use selected Category", "pic_go", "pic_go_x", At(534)},
    // The one without a caption; pages may place it low in the window.
    {"PREF", "*", "Configure Categories", "pic_pref", "pic_pref_x", QRect(590, 5, kWidth, 32)},
    {"PAGE", "List", "Return to Record Screen", "pic_page", "pic_page_x", At(645)},
    {"SNAP", "SnapShot", "Print this record.", "pic_snap", "pic_snap_x", At(688)},
    {"FAV", "Favorites", "Show Favorites", "favorites", "favorites_x", At(711)},
    {"FAV_ADD", "Favorites", "Add to Favorites", "favorites_add", "favorites_add_x", At(738)},
    {"FAV_DEL", "Favorites", "Delete from Favorites", "favorites_delete", "favorites_delete_x", At(763)},
    {"SHW_PW", "PW List", "Quick Password List", "icon_keys2", "icon_keys2", At(829)},
}};

namespace {

using Rule = bool (*)(const Enabling_State&);

// One line of the enabling table: on which pages it applies, which button
// it sets and when that button is enabled.
struct Enabling_Rule
{
    unsigned pages;   // bit n: the page of value n
    Index index;
    Rule enabled;
};

bool Always(const Enabling_State&) { return true; }

// Each Page value gets its own bit, so one rule covers several pages by or-ing them.
constexpr unsigned Bit(Page page) { return 1u << static_cast<int>(page); }
constexpr unsigned kRecordPages = Bit(Page::Record_List) | Bit(Page::Record_Entry);

// Every rule that applies to the page yields one flag. The configuration page sets only HOME, and
// a page with no rule here gets no flags.
const Enabling_Rule kEnablingRules[] = {
    {Bit(Page::Category_List), GO, [](const Enabling_State& s) { return s.click_is_ok; }},
    {Bit(Page::Category_List), PREF, Always},
    {kRecordPages, ADD, Always},
    // A new record is not in the database yet: nothing to delete.
    {kRecordPages, DEL, [](const Enabling_State& s) { return s.record_pointer >= 0 && s.record_mode != 0; }},
    {kRecordPages, CANCEL, [](const Enabling_State& s) { return s.record_changed || s.record_mode == 0; }},
    {kRecordPages, PRINT, [](const Enabling_State& s) { return s.record_rows > 0; }},
    {kRecordPages, HOME, Always},
    {kRecordPages, PAGE, [](const Enabling_State& s) { return s.page == Page::Record_Entry; }},
    {Bit(Page::Configuration), HOME, Always},
};

} // namespace

std::vector<Enabling> Enabled_Buttons(const Enabling_State& state)
{
    std::vector<Enabling> flags;
    for (const Enabling_Rule& rule : kEnablingRules) {
        // In adding mode (record_mode 0) on a record page, DEL comes out disabled and CANCEL
        // enabled, whether or not the record changed.
        if ((rule.pages & Bit(state.page)) != 0)
            flags.push_back({rule.index, rule.enabled(state)});
    }
    return flags;
}

classImageButton* Make_Tool(int index, QWidget* parent)
{
    // at() throws std::out_of_range for an index outside 0 to 14 before any button is made. The
    // new button is created as a child of parent.
    const Tool& tool = kToolbar.at(size_t(index));
    auto* button = new classImageButton(parent);
    button->setGeometry(tool.design);
    button->create(Pictures::named(QString::fromLatin1(tool.picture)),
                   Pictures::named(QString::fromLatin1(tool.disabled_picture)), QString::fromLatin1(tool.word),
                   QString::fromLatin1(tool.caption), QString::fromLatin1(tool.help));
    return button;
}

} // namespace Toolbar
