/*
 * Works out, from one Menu_State, a map from menu code names to the visibility, enabling, check
 * mark and text each item should take. Menu_Items runs the setters in turn on one shared map. The
 * contact step returns whether the table keeps named lists, and that answer enables or disables
 * the list items. A later setter overwrites only the fields it sets on an entry.
 */
#include "mainwindow/MenuEnabling.h"

namespace MenuEnabling {
namespace {

// Table names match whatever their case, so "contacts" counts as CONTACTS.
bool Is(const QString& table, const char* name)
{
    return table.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// operator[] makes an empty entry for a name not set yet, so each call leaves the item's other
// fields unset.
void Enable(QMap<QString, Item_State>& items, const char* name, bool on)
{
    items[QString::fromLatin1(name)].enabled = on;
}

void Set_Encryption_Items(QMap<QString, Item_State>& items, const Menu_State& state)
{
    // Decrypt and change password show only while a key is in force; encrypt shows only when there
    // is none.
    items[QStringLiteral("menu_DECRYPT")].visible = state.key_in_force;
    items[QStringLiteral("menu_ENCRYPT")].visible = !state.key_in_force;
    items[QStringLiteral("menu_PASSWORD")].visible = state.key_in_force;
}

// The record and transfer items follow the toolbar on the record pages.
void Set_Record_Items(QMap<QString, Item_State>& items, const Menu_State& state)
{
    for (const char* name : {"menu_ADD", "menu_DELETE", "menu_CANCEL", "menu_IMPORT_DATA", "menu_EXPORT_RECORD",
                             "menu_EXPORT_TABLE"})
        Enable(items, name, false);
    Enable(items, "menu_EXPORT_DB", true);
    if (state.page == Page::Record_List || state.page == Page::Record_Entry) {
        Enable(items, "menu_ADD", state.add_enabled);
        Enable(items, "menu_CANCEL", state.cancel_enabled);
        Enable(items, "menu_DELETE", state.delete_enabled);
        Enable(items, "menu_IMPORT_DATA", state.add_enabled);
        Enable(items, "menu_EXPORT_RECORD", state.delete_enabled);
    }
    // These page checks run after the record-page ones and overwrite them. On the record list,
    // with delete enabled but no row selected, Export Record ends up disabled.
    if (state.page == Page::Record_List) {
        Enable(items, "menu_IMPORT_DATA", true);
        Enable(items, "menu_EXPORT_RECORD", state.record_row_selected);
        Enable(items, "menu_EXPORT_TABLE", true);
    }
    if (state.page == Page::Category_List) {
        Enable(items, "menu_IMPORT_DATA", true);
        Enable(items, "menu_EXPORT_RECORD", false);
        Enable(items, "menu_EXPORT_TABLE", true);
    }
}

// Answers whether the category keeps named lists.
bool Set_Contact_Items(QMap<QString, Item_State>& items, const Menu_State& state)
{
    if (!Is(state.current_table, "CONTACTS")) {
        Enable(items, "menu_VCARD_EXPORT", false);
        Enable(items, "menu_VCARD_IMPORT", false);
        // For any other table the vCard items stay disabled, and only RECIPES keeps named lists.
        return Is(state.current_table, "RECIPES");
    }
    Enable(items, "menu_VCARD_EXPORT", true);
    Enable(items, "menu_VCARD_IMPORT", true);
    Enable(items, "menu_EXPORT_Vcard_ALL", true);
    Enable(items, "menu_EXPORT_Vcard_Single", (state.page == Page::Record_List && state.record_row_selected)
                                                   || state.page == Page::Record_Entry);
    Item_State& list_export = items[QStringLiteral("menu_EXPORT_VCARD_LIST")];
    // The list export shows only while a list is open, and its text then names that list.
    list_export.visible = !state.open_list.isEmpty();
    if (!state.open_list.isEmpty())
        list_export.text = QStringLiteral("Export List : ") + state.open_list;
    return true;
}

void Set_List_Items(QMap<QString, Item_State>& items, const Menu_State& state, bool lists_allowed)
{
    Enable(items, "menu_LIST_NEW", lists_allowed);
    Enable(items, "menu_LIST_OPEN", lists_allowed);
    // Close, delete and duplicate need lists allowed and a list open. Without one, the
    // current-list item reads "Current List : [NONE]" unchecked, and that item is never enabled.
    const bool list_open = lists_allowed && !state.open_list.isEmpty();
    for (const char* name : {"menu_LIST_CLOSE", "menu_LIST_DELETE", "menu_LIST_DUP"})
        Enable(items, name, list_open);
    Item_State& current = items[QStringLiteral("menu_LIST_CURRENT")];
    current.text = QStringLiteral("Current List : ") + (list_open ? state.open_list : QStringLiteral("[NONE]"));
    current.checked = list_open;
    current.enabled = false;
}

bool Report_Allowed(const Menu_State& state)
{
    switch (state.page) {
    // On the category list a report needs a selected row. A special table never gets one, and
    // neither does any page not listed here.
    case Page::Category_List: return state.category_row_selected && !state.special_table;
    case Page::Record_List:
    case Page::Record_Entry: return !state.special_table;
    default: return false;
    }
}

} // namespace

QMap<QString, Item_State> Menu_Items(const Menu_State& state)
{
    QMap<QString, Item_State> items;
    Set_Encryption_Items(items, state);
    Set_Record_Items(items, state);
    items[QStringLiteral("Menu_Encrypt_Exports")].checked = state.encrypt_exports;
    Set_List_Items(items, state, Set_Contact_Items(items, state));
    Enable(items, "menu_Report", Report_Allowed(state));
    Enable(items, "menu_PRINT", state.can_print_report);
    return items;
}

} // namespace MenuEnabling
