/*
 * Builds one menu bar from the static table kTree and lets the rest of the program find, caption
 * and arm its items by code name. Bar() builds the tree on first use and keeps it in a guarded
 * pointer, so a bar that has been deleted is built again on the next call. After building, Bar()
 * applies any captions that MenuBarItems keeps and installs a follower for later ones. Command
 * items start disabled until Handle or Handle_Word connects a handler, which is skipped while long
 * work runs, and sets the dynamic properties that Has_Handler reads. Standard Edit items work from
 * the start and pass their action to the focused widget.
 */
#include "shell/MenuBar1.h"

#include "fields/module_state.h"
#include "shell/core/command_registry.h"
#include "shell/core/long_work.h"
#include "shell/core/MenuBarItems.h"
#include "shell/core/RuntimeException.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPointer>

namespace MenuBar1 {
namespace {

// Kind decides how build treats a row. Menu rows become QMenus, and Separators get no caption.
// StandardEdit rows are enabled and wired at build time. Command and Display rows start disabled,
// and only Handle or Handle_Word enables an item.
enum class Kind {
    Menu,         // top-level menu or submenu parent
    Command,      // handled by the main window
    Separator,
    StandardEdit, // answered by the focused text field
    Display,      // a line that is never enabled
};

// One line of the tree. parent and name are code names matched against object names, so a child's
// parent must name a Menu row listed earlier. caption is UTF-8 text and is ignored for separators.
// role is passed to Qt, which places items such as Quit or Preferences by their role on platforms
// that do so.
struct Row
{
    const char* parent; // nullptr: a top-level menu
    const char* name;
    const char* caption;
    const char* shortcut; // "" for none
    Kind kind;
    QAction::MenuRole role = QAction::NoRole;
};

// The tree in building order: a parent always comes before its children.
const Row kTree[] = {
    {nullptr, "menuFILE", "File", "", Kind::Menu},
    {"menuFILE", "menu_ABOUT", "About...", "", Kind::Command, QAction::AboutRole},
    {"menuFILE", "menu_PREF", "Preferences", "Ctrl+,", Kind::Command, QAction::PreferencesRole},
    {"menuFILE", "menu_UPDATES", "Check for Updates", "", Kind::Command, QAction::ApplicationSpecificRole},
    {"menuFILE", "menu_WIN_Pref_Sep", "-", "", Kind::Separator},
    {"menuFILE", "menu_ENCRYPT", "Encrypt Database", "", Kind::Command},
    {"menuFILE", "menu_DECRYPT", "Decrypt Database", "", Kind::Command},
    {"menuFILE", "menu_PASSWORD", "Change Password", "", Kind::Command},
    {"menuFILE", "UntitledSeparator0", "-", "", Kind::Separator},
    {"menuFILE", "menu_MOVE_DB", "Move Database", "", Kind::Command},
    {"menuFILE", "menu_SepReport", "-", "", Kind::Separator},
    {"menuFILE", "menu_Report", "Report Wizard", "", Kind::Command},
    {"menuFILE", "menu_PRINT", "Print", "Ctrl+P", Kind::Command},
    {"menuFILE", "WinSep3", "-", "", Kind::Separator},
    {"menuFILE", "FileQuit", "&Quit", "Ctrl+Q", Kind::Command, QAction::QuitRole},

    {nullptr, "EditMenu", "&Edit", "", Kind::Menu},
    {"EditMenu", "EditUndo", "&Undo", "Ctrl+Z", Kind::StandardEdit},
    {"EditMenu", "UntitledMenu1", "-", "", Kind::Separator},
    {"EditMenu", "EditCut", "Cu&t", "Ctrl+X", Kind::StandardEdit},
    {"EditMenu", "EditCopy", "&Copy", "Ctrl+C", Kind::StandardEdit},
    {"EditMenu", "EditPaste", "&Paste", "Ctrl+V", Kind::StandardEdit},
    {"EditMenu", "EditClear", "&Delete", "", Kind::StandardEdit},
    {"EditMenu", "UntitledMenu0", "-", "", Kind::Separator},
    {"EditMenu", "EditSelectAll", "Select &All", "Ctrl+A", Kind::StandardEdit},
    {"EditMenu", "WinSep1", "-", "", Kind::Separator},
    {"EditMenu", "menu_WIN_OPTIONS", "Options", "", Kind::Command},

    {nullptr, "RecordsMenu", "Records", "", Kind::Menu},
    {"RecordsMenu", "menu_ADD", "Add New Record", "Ctrl+N", Kind::Command},
    {"RecordsMenu", "menu_DELETE", "Delete Record", "Ctrl+Del", Kind::Command},
    {"RecordsMenu", "UntitledSeparator", "-", "", Kind::Separator},
    {"RecordsMenu", "menu_CANCEL", "Cancel", "Ctrl+.", Kind::Command},

    {nullptr, "menu_Lists", "Lists", "", Kind::Menu},
    {"menu_Lists", "menu_LIST_CURRENT", "Untitled", "", Kind::Display},
    {"menu_Lists", "UntitledSeparator3", "-", "", Kind::Separator},
    {"menu_Lists", "menu_LIST_NEW", "New", "", Kind::Command},
    {"menu_Lists", "menu_LIST_OPEN", "Open", "", Kind::Command},
    {"menu_Lists", "menu_LIST_CLOSE", "Close", "", Kind::Command},
    {"menu_Lists", "UntitledSeparator2", "-", "", Kind::Separator},
    {"menu_Lists", "menu_LIST_DUP", "Save as...", "", Kind::Command},
    {"menu_Lists", "menu_LIST_DELETE", "Delete", "", Kind::Command},

    {nullptr, "menu_TOOLS", "Tools", "", Kind::Menu},
    {"menu_TOOLS", "ToolsExportData", "Export Data", "", Kind::Menu},
    {"ToolsExportData", "ExportDataHoldvexFormat", "Holdvex Format", "", Kind::Menu},
    {"ExportDataHoldvexFormat", "Menu_Encrypt_Exports", "Encrypt Exports", "", Kind::Command},
    {"ExportDataHoldvexFormat", "UntitledSeparator6", "-", "", Kind::Separator},
    {"ExportDataHoldvexFormat", "menu_EXPORT_DB", "Export Entire Database", "", Kind::Command},
    {"ExportDataHoldvexFormat", "menu_EXPORT_TABLE", "Export Current Table", "", Kind::Command},
    {"ExportDataHoldvexFormat", "menu_EXPORT_RECORD", "Export Current Record", "", Kind::Command},
    {"ToolsExportData", "menu_VCARD_EXPORT", "VCard [Address Book] Format", "", Kind::Menu},
    {"menu_VCARD_EXPORT", "menu_EXPORT_Vcard_ALL", "All \"PersonalContacts\"", "", Kind::Command},
    {"menu_VCARD_EXPORT", "menu_EXPORT_Vcard_Single", "Selected \"PersonalContact\"", "", Kind::Command},
    {"menu_VCARD_EXPORT", "menu_EXPORT_VCARD_LIST", "Export List : *", "", Kind::Command},
    {"menu_TOOLS", "ToolsImportData", "Import Data", "", Kind::Menu},
    {"ToolsImportData", "menu_IMPORT_DATA", "Holdvex Format", "", Kind::Command},
    {"ToolsImportData", "menu_VCARD_IMPORT", "VCard [Address Book] Format", "", Kind::Command},
    {"ToolsImportData", "ImportDataMarbeth_RECIPE", "Marbeth_RECIPE", "", Kind::Command},
    {"menu_TOOLS", "UntitledSeparator4", "-", "", Kind::Separator},
    {"menu_TOOLS", "menu_PW_GEN", "Password Generator", "", Kind::Command},
    {"menu_TOOLS", "menu_LOCKDOWN", "Lock Program", "", Kind::Command},

    {nullptr, "HelpMenu", "Help", "", Kind::Menu},
    {"HelpMenu", "menu_TUTORIAL", "Web based Help File", "", Kind::Command},
    {"HelpMenu", "UntitledSeparator1", "-", "", Kind::Separator},
    {"HelpMenu", "menu_WEBSITE", "Tovrel Website", "", Kind::Command},
    {"HelpMenu", "menu_EMAIL", "Feedback", "", Kind::Command},
    {"HelpMenu", "WinSep2", "-", "", Kind::Separator},
    {"HelpMenu", "menu_WIN_ABOUT", "About", "", Kind::Command},
};

// QPointer turns null when the bar is deleted, either by an owning window or by Reset, and this is
// what makes Bar() build it again.
QPointer<QMenuBar> g_bar;

// Dynamic property names set on each action: handled is set by both Handle and Handle_Word, word
// only by Handle_Word, and Has_Handler reads both.
constexpr const char* kHandledProperty = "holdvex_handled";
constexpr const char* kWordProperty = "holdvex_word";

// findChild searches recursively, so submenus at any depth are found. A parent that is not built
// yet, because its row comes later in kTree or is misspelt, throws here and stops the build.
QMenu* menuNamed(QMenuBar* bar, const QString& code_name)
{
    QMenu* menu = bar->findChild<QMenu*>(code_name);
    if (!menu)
        throw RuntimeException(QStringLiteral("No menu named ") + code_name);
    return menu;
}

// The focused text field answers the standard Edit items itself, as it does
// for their keys; a widget without that editing ignores them.
void editFocused(const char* code_name)
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused)
        return;
    const QString name = QString::fromLatin1(code_name);
    // Delete has no common slot on text widgets, so it is sent as a Delete key press, which the
    // widget handles as it handles the key itself.
    if (name == QLatin1String("EditClear")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(focused, &press);
        return;
    }
    // The signatures are in the normalised form that indexOfMethod expects. A widget that lacks
    // the slot gives -1 and nothing happens, for example a focused button when Copy is chosen.
    static const QHash<QString, const char*> slots = {
        {QStringLiteral("EditUndo"), "undo()"},   {QStringLiteral("EditCut"), "cut()"},
        {QStringLiteral("EditCopy"), "copy()"},   {QStringLiteral("EditPaste"), "paste()"},
        {QStringLiteral("EditSelectAll"), "selectAll()"},
    };
    const int index = focused->metaObject()->indexOfMethod(slots.value(name));
    if (index >= 0)
        focused->metaObject()->method(index).invoke(focused);
}

QAction* addItem(QMenu* parent, const Row& row)
{
    const QString caption = QString::fromUtf8(row.caption);
    // Separators still take their object name and role, but no caption; every other kind becomes a
    // captioned action.
    QAction* item = row.kind == Kind::Separator ? parent->addSeparator() : parent->addAction(caption);
    item->setObjectName(QString::fromLatin1(row.name));
    item->setMenuRole(row.role);
    if (*row.shortcut)
        item->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
    // Only StandardEdit items are usable at once; commands wait for Handle, and Display lines stay
    // greyed.
    item->setEnabled(row.kind == Kind::StandardEdit);
    if (row.kind == Kind::StandardEdit)
        QObject::connect(item, &QAction::triggered, item, [name = row.name] { editFocused(name); });
    return item;
}

void addMenu(QMenuBar* bar, const Row& row)
{
    const QString name = QString::fromLatin1(row.name);
    const QString caption = QString::fromUtf8(row.caption);
    // A submenu is hung from its parent, found by name. The menu and its menuAction share the code
    // name, so Item finds a menu through its action too.
    QMenu* menu = row.parent ? menuNamed(bar, QString::fromLatin1(row.parent))->addMenu(caption)
                             : bar->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
}

// Captions kept before the bar existed, and every later change, reach the items.
void followRunTimeCaptions()
{
    // Only these two items carry kept captions. An empty kept text leaves the caption from kTree
    // in place.
    for (const QString& name : {MenuBarItems::menu_EXPORT_Vcard_ALL, MenuBarItems::menu_EXPORT_Vcard_Single}) {
        const QString kept = MenuBarItems::Text(name);
        if (!kept.isEmpty())
            Item(name)->setText(kept);
    }
    // Each later caption change retitles the item through Item, which looks it up in the current
    // bar and throws if the name is not in the tree. This step is repeated on every rebuild.
    MenuBarItems::Text_Changed().Install(
        [](const QString& item, const QString& text) { Item(item)->setText(text); });
}

QMenuBar* build()
{
    auto* bar = new QMenuBar();
    bar->setObjectName(QStringLiteral("MenuBar1"));
    // Rows are taken in table order, so the build depends on each parent row coming before its
    // children.
    for (const Row& row : kTree) {
        if (row.kind == Kind::Menu)
            addMenu(bar, row);
        else
            addItem(menuNamed(bar, QString::fromLatin1(row.parent)), row);
    }
    return bar;
}

} // namespace

QMenuBar* Bar()
{
    if (!g_bar) {
        // g_bar is set before followRunTimeCaptions runs, so its calls to Item, which go through
        // Bar(), find the new bar instead of building another.
        g_bar = build();
        followRunTimeCaptions();
    }
    return g_bar;
}

QAction* Item(const QString& code_name)
{
    QAction* item = Bar()->findChild<QAction*>(code_name);
    if (!item)
        throw RuntimeException(QStringLiteral("No menu item named ") + code_name);
    return item;
}

void Handle(const QString& code_name, std::function<void()> handler)
{
    QAction* item = Item(code_name);
    // Each call adds another connection, so handling an item twice runs both handlers. A click
    // while Long_Work reports work under way is dropped, not queued.
    QObject::connect(item, &QAction::triggered, item, [handler = std::move(handler)] {
        if (!Long_Work::Under_Way())
            handler();
    });
    // The handled mark is what Has_Handler checks. A plain handler has no word, so it counts as
    // soon as it is set.
    item->setProperty(kHandledProperty, true);
    item->setEnabled(true);
}

void Handle_Word(const QString& code_name, const QString& word, std::function<void(const QString& word)> send)
{
    QAction* item = Item(code_name);
    QObject::connect(item, &QAction::triggered, item, [word, send = std::move(send)] {
        if (!Long_Work::Under_Way())
            send(word);
    });
    item->setProperty(kHandledProperty, true);
    item->setProperty(kWordProperty, word);
    // The enabled state is worked out once, at this call. For example, a word with no entry in
    // Command_Registry at this moment leaves the item disabled even though the connection exists.
    item->setEnabled(Has_Handler(code_name));
}

bool Has_Handler(const QString& code_name)
{
    const QAction* item = Item(code_name);
    const QString word = item->property(kWordProperty).toString();
    // An item that was never handled has no property, which reads as false. Word items also need
    // their word registered, and this is checked again on each call.
    return item->property(kHandledProperty).toBool() && (word.isEmpty() || Command_Registry::Has(word));
}

void Reset()
{
    // Deleting a null QPointer does nothing, so Reset can run when no bar was built.
    delete g_bar;
}

namespace {
// Reset is handed to Module_State::Joined at static initialisation.
const Module_State::Joined menu_bar_joined(&Reset);
} // namespace

} // namespace MenuBar1
