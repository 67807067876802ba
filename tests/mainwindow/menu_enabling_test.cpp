/*
 * Tests Menu_Items, which turns a Menu_State snapshot into a map of menu items keyed by name. Each
 * item carries enabled, visible, checked and text properties. Each test builds a state on one page
 * with On_Page, sets only the fields it is about, and checks the named items against table rows.
 * SCOPED_TRACE labels every row so that a failure names the case that broke.
 */
#include "mainwindow/MenuEnabling.h"

#include "support/test_environment.h"

#include <gtest/gtest.h>

using MenuEnabling::Menu_State;
using MenuEnabling::Menu_Items;

namespace {

// The item map is rebuilt on every lookup. An item absent from the map, or one whose enabled is
// unset, counts as disabled through the default value and value_or(false).
bool Enabled(const Menu_State& state, const char* item)
{
    return Menu_Items(state).value(QString::fromLatin1(item)).enabled.value_or(false);
}

// The page is cast from a plain int so the tables can list page numbers. The table defaults to
// BANK_ACCOUNTS, which the list cases below show has no named lists.
Menu_State On_Page(int page)
{
    Menu_State state;
    state.page = static_cast<Page>(page);
    state.current_table = QStringLiteral("BANK_ACCOUNTS");
    return state;
}

} // namespace

// The record and transfer items by page: the toolbar decides on the record
// pages, the record list's selection on page 1.
TEST(MenuEnabling, RecordAndTransferItemsFollowThePageAndTheToolbar)
{
    struct Case
    {
        int page;
        bool add, del, cancel, row_selected;
        bool menu_add, menu_delete, menu_cancel, import, export_record, export_table;
    };
    // Each row follows the field order of Case: the page, the three toolbar flags, the row
    // selection, then the six expected items. For example, the second row is page 1 with only
    // delete on and no row selected. It gives menu_DELETE, import and table export, and nothing
    // else. Pages 3, 5 and 7 disable all six items even with every flag on.
    const Case cases[] = {
        {0, true, true, true, true, false, false, false, true, false, true},
        {1, false, true, false, false, false, true, false, true, false, true},
        {1, true, false, true, true, true, false, true, true, true, true},
        {2, true, true, false, false, true, true, false, true, true, false},
        {2, false, false, true, true, false, false, true, false, false, false},
        {3, true, true, true, true, false, false, false, false, false, false},
        {5, true, true, true, true, false, false, false, false, false, false},
        {7, true, true, true, true, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " add " << c.add << " del " << c.del << " row "
                                        << c.row_selected);
        Menu_State state = On_Page(c.page);
        state.add_enabled = c.add;
        state.delete_enabled = c.del;
        state.cancel_enabled = c.cancel;
        state.record_row_selected = c.row_selected;
        EXPECT_EQ(Enabled(state, "menu_ADD"), c.menu_add);
        EXPECT_EQ(Enabled(state, "menu_DELETE"), c.menu_delete);
        EXPECT_EQ(Enabled(state, "menu_CANCEL"), c.menu_cancel);
        EXPECT_EQ(Enabled(state, "menu_IMPORT_DATA"), c.import);
        EXPECT_EQ(Enabled(state, "menu_EXPORT_RECORD"), c.export_record);
        EXPECT_EQ(Enabled(state, "menu_EXPORT_TABLE"), c.export_table);
        // Database export is expected to be enabled in every row, whatever the page or flags.
        EXPECT_TRUE(Enabled(state, "menu_EXPORT_DB"));
    }
}

TEST(MenuEnabling, TheKeyInForceDecidesWhichEncryptionItemsShow)
{
    for (const bool key : {false, true}) {
        Menu_State state = On_Page(0);
        state.key_in_force = key;
        const auto items = Menu_Items(state);
        EXPECT_EQ(items.value(QStringLiteral("menu_DECRYPT")).visible, key);
        EXPECT_EQ(items.value(QStringLiteral("menu_PASSWORD")).visible, key);
        EXPECT_EQ(items.value(QStringLiteral("menu_ENCRYPT")).visible, !key);
    }
}

// Named lists belong to the contacts (mailing lists) and recipes
// (cookbooks); the category's name counts in any letter case.
TEST(MenuEnabling, NamedListItemsAndTheirCaptions)
{
    struct Case
    {
        const char* table;
        const char* open_list;
        bool new_open, close_dup_delete, checked;
        const char* current_text;
    };
    // An empty table name enables nothing. Lower-case "contacts" still counts as contacts, but
    // without an open list only New and Open are enabled. A list name on BANK_ACCOUNTS is ignored:
    // the caption shows [NONE] and the item stays unchecked.
    const Case cases[] = {
        {"", "", false, false, false, "Current List : [NONE]"},
        {"contacts", "", true, false, false, "Current List : [NONE]"},
        {"CONTACTS", "Friends", true, true, true, "Current List : Friends"},
        {"RECIPES", "Soups", true, true, true, "Current List : Soups"},
        {"BANK_ACCOUNTS", "Friends", false, false, false, "Current List : [NONE]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.table << " / " << c.open_list);
        Menu_State state = On_Page(1);
        state.current_table = QString::fromLatin1(c.table);
        state.open_list = QString::fromLatin1(c.open_list);
        const auto items = Menu_Items(state);
        EXPECT_EQ(Enabled(state, "menu_LIST_NEW"), c.new_open);
        EXPECT_EQ(Enabled(state, "menu_LIST_OPEN"), c.new_open);
        for (const char* item : {"menu_LIST_CLOSE", "menu_LIST_DUP", "menu_LIST_DELETE"})
            EXPECT_EQ(Enabled(state, item), c.close_dup_delete) << item;
        const auto current = items.value(QStringLiteral("menu_LIST_CURRENT"));
        EXPECT_EQ(current.text, QString::fromLatin1(c.current_text));
        EXPECT_EQ(current.checked, c.checked);
        // The left side is an optional, so it must hold an explicit false; an unset value would
        // not compare equal.
        EXPECT_EQ(current.enabled, false);
    }
}

TEST(MenuEnabling, VCardItemsOnlyForContacts)
{
    struct Case
    {
        const char* table;
        int page;
        bool row_selected;
        const char* open_list;
        bool vcards, single;
        std::optional<bool> list_export_shown;
    };
    // A std::nullopt in the last field means the list export's visibility is left unset outside
    // contacts. The single-card export needs either a selected row on page 1 or page 2. A selected
    // row on page 0 does not enable it.
    const Case cases[] = {
        {"CONTACTS", 1, false, "", true, false, false},
        {"CONTACTS", 1, true, "", true, true, false},
        {"CONTACTS", 2, false, "Friends", true, true, true},
        {"CONTACTS", 0, true, "", true, false, false},
        {"RECIPES", 1, true, "Soups", false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.table << " page " << c.page << " row " << c.row_selected);
        Menu_State state = On_Page(c.page);
        state.current_table = QString::fromLatin1(c.table);
        state.record_row_selected = c.row_selected;
        state.open_list = QString::fromLatin1(c.open_list);
        const auto items = Menu_Items(state);
        EXPECT_EQ(Enabled(state, "menu_VCARD_EXPORT"), c.vcards);
        EXPECT_EQ(Enabled(state, "menu_VCARD_IMPORT"), c.vcards);
        EXPECT_EQ(Enabled(state, "menu_EXPORT_Vcard_Single"), c.single);
        const auto list_export = items.value(QStringLiteral("menu_EXPORT_VCARD_LIST"));
        EXPECT_EQ(list_export.visible, c.list_export_shown);
        // The caption is checked only in rows that expect the item to be shown.
        if (c.list_export_shown.value_or(false)) {
            EXPECT_EQ(list_export.text, QStringLiteral("Export List : ") + QString::fromLatin1(c.open_list));
        }
    }
}

TEST(MenuEnabling, ReportWizardAndPrint)
{
    struct Case
    {
        int page;
        bool category_row, special, can_print;
        bool report, print;
    };
    // In these rows, Report is enabled on page 0 only when a category row of a non-special table
    // is selected and can_print_report is set. On page 1 it is enabled with no row selected. Print
    // is enabled with can_print_report on pages 0 and 5, and never on page 4.
    const Case cases[] = {
        {0, false, false, false, false, false}, {0, true, false, true, true, true},
        {0, true, true, false, false, false},   {1, false, false, false, true, false},
        {2, false, true, false, false, false},  {5, true, false, true, false, true},
        {4, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " row " << c.category_row << " special " << c.special);
        Menu_State state = On_Page(c.page);
        state.category_row_selected = c.category_row;
        state.special_table = c.special;
        state.can_print_report = c.can_print;
        EXPECT_EQ(Enabled(state, "menu_Report"), c.report);
        EXPECT_EQ(Enabled(state, "menu_PRINT"), c.print);
    }
}

TEST(MenuEnabling, EncryptExportsCarriesTheOptionAsItsCheckMark)
{
    for (const bool on : {false, true}) {
        Menu_State state = On_Page(1);
        state.encrypt_exports = on;
        // The check mark follows encrypt_exports both ways, so a stale true or false fails one of
        // the two passes.
        EXPECT_EQ(Menu_Items(state).value(QStringLiteral("Menu_Encrypt_Exports")).checked, on);
    }
}
