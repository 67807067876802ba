#pragma once

#include "fields/controls/page_id.h"

#include <QMap>
#include <QString>
#include <optional>

// Which menu items can be chosen, which are shown, checked, and what the two
// list items read, worked out from the window's state alone.
namespace MenuEnabling {

struct Menu_State
{
    bool key_in_force = false;         // the database key is not empty
    Page page = Page::Category_List;   // the page shown
    bool add_enabled = false;          // toolbar ADD, DEL and CANCEL
    bool delete_enabled = false;
    bool cancel_enabled = false;
    bool record_row_selected = false;  // the record list has a selection
    bool category_row_selected = false;
    QString current_table;
    QString open_list;                 // the open named list, empty for none
    bool encrypt_exports = false;
    bool special_table = false;        // MEDICATIONS or STOCK_401K
    bool can_print_report = false;
};

// What one run sets on an item; an unset field leaves the item as it is.
struct Item_State
{
    std::optional<bool> visible;
    std::optional<bool> enabled;
    std::optional<bool> checked;
    std::optional<QString> text;
};

// The items the state decides, by code name.
QMap<QString, Item_State> Menu_Items(const Menu_State& state);

} // namespace MenuEnabling
