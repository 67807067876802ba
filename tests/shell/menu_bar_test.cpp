/*
 * Checks the menu bar against a table of the expected tree. The first test looks up every item by
 * its code name and checks its caption, shortcut, separator flag and enabled state. The second
 * checks that each menu holds exactly its table rows, in order. Further tests cover the failure
 * for an unknown name, handlers that enable items, items tied to a command word in
 * Command_Registry, captions set through MenuBarItems, and the Edit items acting on the focused
 * field.
 */
#include "support/test_environment.h"

#include "shell/MenuBar1.h"
#include "shell/core/command_registry.h"
#include "shell/core/MenuBarItems.h"
#include "shell/core/RuntimeException.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Separator rows are checked only for being separators; caption, shortcut and enabled state are
// skipped for them.
enum State { Enabled, Disabled, Separator };

struct Expected
{
    // A submenu is a row that is also the parent of other rows, as the Tools export item is for
    // its format items.
    const char* parent; // "" for a top-level menu
    const char* name;
    const char* caption;
    const char* shortcut;
    State state;
};

// The tree as the user sees it when the bar is new: command items wait,
// disabled, for the main window's handlers; the Edit items work at once.
const Expected kTree[] = {
    {"", "menuFILE", "File", "", Enabled},
    {"menuFILE", "menu_ABOUT", "About...", "", Disabled},
    {"menuFILE", "menu_PREF", "Preferences", "Ctrl+,", Disabled},
    {"menuFILE", "menu_UPDATES", "Check for Updates", "", Disabled},
    {"menuFILE", "menu_WIN_Pref_Sep", "", "", Separator},
    {"menuFILE", "menu_ENCRYPT", "Encrypt Database", "", Disabled},
    {"menuFILE", "menu_DECRYPT", "Decrypt Database", "", Disabled},
    {"menuFILE", "menu_PASSWORD", "Change Password", "", Disabled},
    {"menuFILE", "UntitledSeparator0", "", "", Separator},
    {"menuFILE", "menu_MOVE_DB", "Move Database", "", Disabled},
    {"menuFILE", "menu_SepReport", "", "", Separator},
    {"menuFILE", "menu_Report", "Report Wizard", "", Disabled},
    {"menuFILE", "menu_PRINT", "Print", "Ctrl+P", Disabled},
    {"menuFILE", "WinSep3", "", "", Separator},
    {"menuFILE", "FileQuit", "&Quit", "Ctrl+Q", Disabled},
    {"", "EditMenu", "&Edit", "", Enabled},
    {"EditMenu", "EditUndo", "&Undo", "Ctrl+Z", Enabled},
    {"EditMenu", "UntitledMenu1", "", "", Separator},
    {"EditMenu", "EditCut", "Cu&t", "Ctrl+X", Enabled},
    {"EditMenu", "EditCopy", "&Copy", "Ctrl+C", Enabled},
    {"EditMenu", "EditPaste", "&Paste", "Ctrl+V", Enabled},
    {"EditMenu", "EditClear", "&Delete", "", Enabled},
    {"EditMenu", "UntitledMenu0", "", "", Separator},
    {"EditMenu", "EditSelectAll", "Select &All", "Ctrl+A", Enabled},
    {"EditMenu", "WinSep1", "", "", Separator},
    {"EditMenu", "menu_WIN_OPTIONS", "Options", "", Disabled},
    {"", "RecordsMenu", "Records", "", Enabled},
    {"RecordsMenu", "menu_ADD", "Add New Record", "Ctrl+N", Disabled},
    {"RecordsMenu", "menu_DELETE", "Delete Record", "Ctrl+Del", Disabled},
    {"RecordsMenu", "UntitledSeparator", "", "", Separator},
    {"RecordsMenu", "menu_CANCEL", "Cancel", "Ctrl+.", Disabled},
    {"", "menu_Lists", "Lists", "", Enabled},
    {"menu_Lists", "menu_LIST_CURRENT", "Untitled", "", Disabled},
    {"menu_Lists", "UntitledSeparator3", "", "", Separator},
    {"menu_Lists", "menu_LIST_NEW", "New", "", Disabled},
    {"menu_Lists", "menu_LIST_OPEN", "Open", "", Disabled},
    {"menu_Lists", "menu_LIST_CLOSE", "Close", "", Disabled},
    {"menu_Lists", "UntitledSeparator2", "", "", Separator},
    {"menu_Lists", "menu_LIST_DUP", "Save as...", "", Disabled},
    {"menu_Lists", "menu_LIST_DELETE", "Delete", "", Disabled},
    {"", "menu_TOOLS", "Tools", "", Enabled},
    {"menu_TOOLS", "ToolsExportData", "Export Data", "", Enabled},
    {"ToolsExportData", "ExportDataHoldvexFormat", "Holdvex Format", "", Enabled},
    {"ExportDataHoldvexFormat", "Menu_Encrypt_Exports", "Encrypt Exports", "", Disabled},
    {"ExportDataHoldvexFormat", "UntitledSeparator6", "", "", Separator},
    {"ExportDataHoldvexFormat", "menu_EXPORT_DB", "Export Entire Database", "", Disabled},
    {"ExportDataHoldvexFormat", "menu_EXPORT_TABLE", "Export Current Table", "", Disabled},
    {"ExportDataHoldvexFormat", "menu_EXPORT_RECORD", "Export Current Record", "", Disabled},
    {"ToolsExportData", "menu_VCARD_EXPORT", "VCard [Address Book] Format", "", Enabled},
    {"menu_VCARD_EXPORT", "menu_EXPORT_Vcard_ALL", "All \"PersonalContacts\"", "", Disabled},
    {"menu_VCARD_EXPORT", "menu_EXPORT_Vcard_Single", "Selected \"PersonalContact\"", "", Disabled},
    {"menu_VCARD_EXPORT", "menu_EXPORT_VCARD_LIST", "Export List : *", "", Disabled},
    {"menu_TOOLS", "ToolsImportData", "Import Data", "", Enabled},
    {"ToolsImportData", "menu_IMPORT_DATA", "Holdvex Format", "", Disabled},
    {"ToolsImportData", "menu_VCARD_IMPORT", "VCard [Address Book] Format", "", Disabled},
    {"ToolsImportData", "ImportDataMarbeth_RECIPE", "Marbeth_RECIPE", "", Disabled},
    {"menu_TOOLS", "UntitledSeparator4", "", "", Separator},
    {"menu_TOOLS", "menu_PW_GEN", "Password Generator", "", Disabled},
    {"menu_TOOLS", "menu_LOCKDOWN", "Lock Program", "", Disabled},
    {"", "HelpMenu", "Help", "", Enabled},
    {"HelpMenu", "menu_TUTORIAL", "Web based Help File", "", Disabled},
    {"HelpMenu", "UntitledSeparator1", "", "", Separator},
    {"HelpMenu", "menu_WEBSITE", "Tovrel Website", "", Disabled},
    {"HelpMenu", "menu_EMAIL", "Feedback", "", Disabled},
    {"HelpMenu", "WinSep2", "", "", Separator},
    {"HelpMenu", "menu_WIN_ABOUT", "About", "", Disabled},
};

// The code names of a widget's actions, in menu order, for comparison with the table.
QStringList names(const QList<QAction*>& actions)
{
    QStringList result;
    for (const QAction* action : actions)
        result << action->objectName();
    return result;
}

// A menu's rows in table order, so the order of kTree is the expected menu order. The empty parent
// gives the top-level menus, and a name with no rows gives an empty list.
QStringList childrenInTable(const char* parent)
{
    QStringList result;
    for (const Expected& row : kTree) {
        if (QByteArray(row.parent) == parent)
            result << QString::fromLatin1(row.name);
    }
    return result;
}

} // namespace

TEST(MenuBar, EveryItemIsFoundByItsCodeNameAsBuilt)
{
    for (const Expected& row : kTree) {
        SCOPED_TRACE(row.name);
        // Lookup of an unknown name throws, as a later test shows. The ASSERT then ends the whole
        // test, so the rows after it are not checked.
        QAction* item = MenuBar1::Item(QString::fromLatin1(row.name));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->isSeparator(), row.state == Separator);
        EXPECT_TRUE(item->isVisible());
        EXPECT_FALSE(item->isChecked());
        if (row.state == Separator)
            continue;
        EXPECT_EQ(item->text(), QString::fromUtf8(row.caption));
        // An empty shortcut text gives an empty key sequence, so an item without a listed shortcut
        // must have none.
        EXPECT_EQ(item->shortcut(), QKeySequence(QString::fromLatin1(row.shortcut)));
        EXPECT_EQ(item->isEnabled(), row.state == Enabled);
    }
}

TEST(MenuBar, EachMenuHoldsItsItemsInOrderAndNothingElse)
{
    QMenuBar* bar = MenuBar1::Bar();
    // The bar's actions are the menus' own actions, so each of them must carry its menu's code
    // name.
    EXPECT_EQ(names(bar->actions()), childrenInTable(""));
    int menus = 0;
    // findChildren searches the whole tree, so submenus are visited and counted too. Each must
    // hold exactly its rows, and a menu that is not a parent in the table must be empty.
    for (QMenu* menu : bar->findChildren<QMenu*>()) {
        ++menus;
        EXPECT_EQ(names(menu->actions()), childrenInTable(menu->objectName().toLatin1().constData()))
            << menu->objectName().toStdString();
    }
    EXPECT_EQ(menus, 10); // six menus and four submenus
}

TEST(MenuBar, AnUnknownCodeNameIsAFailure)
{
    // An unknown name is an exception, never a null item.
    EXPECT_THROW(MenuBar1::Item(QStringLiteral("menu_NOTHING")), RuntimeException);
}

TEST(MenuBar, AHandlerEnablesItsItemAndAnswersTheChoice)
{
    int chosen = 0;
    // Registering the handler is enough to enable the item; no other step is needed before it can
    // be chosen.
    MenuBar1::Handle(QStringLiteral("menu_EXPORT_Vcard_ALL"), [&] { ++chosen; });
    QAction* item = MenuBar1::Item(QStringLiteral("menu_EXPORT_Vcard_ALL"));
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_EQ(chosen, 1);
}

// An item that stands for a command word is offered only while the word has
// a handler; chosen, it hands the word on.
TEST(MenuBar, AnItemOfACommandWordIsOfferedOnlyWhileTheWordHasAHandler)
{
    const QString name = QStringLiteral("menu_Report");
    QStringList sent;
    // Binding a word does not by itself make the item usable: the word still needs a handler in
    // the registry.
    MenuBar1::Handle_Word(name, QStringLiteral("WIZ"), [&](const QString& word) { sent << word; });
    EXPECT_FALSE(MenuBar1::Has_Handler(name));
    EXPECT_FALSE(MenuBar1::Item(name)->isEnabled());

    // The word is registered in a different letter case, yet the item now has a handler, so
    // registry lookup ignores case.
    Command_Registry::Register(QStringLiteral("wiz"), [] {});
    EXPECT_TRUE(MenuBar1::Has_Handler(name));
    // The test enables the item itself so that the trigger reaches the word handler.
    MenuBar1::Item(name)->setEnabled(true);
    MenuBar1::Item(name)->trigger();
    // The word is passed on as it was given to Handle_Word, not in the spelling used for the
    // registry.
    EXPECT_EQ(sent, QStringList{QStringLiteral("WIZ")});

    // Registering nullptr under the other spelling removes the handler again.
    Command_Registry::Register(QStringLiteral("WIZ"), nullptr);
    EXPECT_FALSE(MenuBar1::Has_Handler(name));
}

// Captions set before the bar exists show when it is built; later ones at once.
TEST(MenuBar, RunTimeCaptionsReachTheItems)
{
    // The items are named here through MenuBarItems constants, which Item also accepts.
    MenuBarItems::Set_Text(MenuBarItems::menu_EXPORT_Vcard_Single, QStringLiteral("Selected Record only"));
    MenuBarItems::Set_Text(MenuBarItems::menu_EXPORT_Vcard_ALL, QStringLiteral("All records from 'Friends'"));
    EXPECT_EQ(MenuBar1::Item(MenuBarItems::menu_EXPORT_Vcard_Single)->text(), QStringLiteral("Selected Record only"));
    EXPECT_EQ(MenuBar1::Item(MenuBarItems::menu_EXPORT_Vcard_ALL)->text(), QStringLiteral("All records from 'Friends'"));

    // A second change to an item that already exists shows at once.
    MenuBarItems::Set_Text(MenuBarItems::menu_EXPORT_Vcard_ALL, QStringLiteral("All records from 'Family'"));
    EXPECT_EQ(MenuBar1::Item(MenuBarItems::menu_EXPORT_Vcard_ALL)->text(), QStringLiteral("All records from 'Family'"));
}

TEST(MenuBar, TheStandardEditItemsEditTheFocusedField)
{
    // The field must be in the active window and hold focus before the Edit items are triggered,
    // and both are asserted first. The undo step then restores the text cleared by the delete
    // step.
    QLineEdit field(QStringLiteral("hello"));
    field.show();
    field.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&field));
    field.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &field);
    MenuBar1::Item(QStringLiteral("EditSelectAll"))->trigger();
    EXPECT_EQ(field.selectedText(), QStringLiteral("hello"));
    MenuBar1::Item(QStringLiteral("EditClear"))->trigger();
    EXPECT_TRUE(field.text().isEmpty());
    MenuBar1::Item(QStringLiteral("EditUndo"))->trigger();
    EXPECT_EQ(field.text(), QStringLiteral("hello"));
}
