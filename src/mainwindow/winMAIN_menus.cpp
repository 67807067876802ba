// The main window's menus: which items can be chosen, and what each item of
// the menu bar does.
#include "mainwindow/winMAIN.h"

#include "configdialogs/winOPTIONS.h"
#include "exchange/core/modTOOLS.h"
#include "exchange/recipe_import.h"
#include "exchange/transfer_export.h"
#include "exchange/vcard_export.h"
#include "exchange/vcard_import.h"
#include "fields/controls/WindowPage.h"
#include "fields/messages.h"
#include "fields/run_state.h"
#include "mainwindow/Toolbar.h"
#include "navigation/CategoryListPage.h"
#include "navigation/RecordListPage.h"
#include "navigation/named_list_commands.h"
#include "recordscreen/RecordEntryPage.h"
#include "reports/printing/print_command.h"
#include "security/ProgramLock.h"
#include "security/winPASS_GEN.h"
#include "shell/DesktopScripts.h"
#include "shell/DesktopServices.h"
#include "shell/MenuBar1.h"
#include "shell/UpdateCheck.h"
#include "shell/winABOUT.h"
#include "shell/core/ProgramIdentity.h"
#include "shell/core/modOPTIONS.h"
#include "store/database_key.h"
#include "store/modDATABASE.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QUrl>

using namespace Toolbar;

namespace {

void Apply(const QString& name, const MenuEnabling::Item_State& state)
{
    QAction* item = MenuBar1::Item(name);
    if (state.visible)
        item->setVisible(*state.visible);
    if (state.checked) {
        item->setCheckable(true);
        item->setChecked(*state.checked);
    }
    if (state.text)
        item->setText(*state.text);
    // A command whose handler (or whose word's handler) is missing is never
    // offered.
    if (state.enabled)
        item->setEnabled(*state.enabled && (item->menu() || MenuBar1::Has_Handler(name)));
}

bool Same_File(const QString& a, const QString& b)
{
    return QDir::cleanPath(a).compare(QDir::cleanPath(b), Qt::CaseInsensitive) == 0;
}

} // namespace

// ---------------------------------------------------------------- enabling

void winMAIN::Follow_Menus()
{
    for (QMenu* menu : MenuBar1::Bar()->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToShow, this, &winMAIN::Event_EnableMenuItems);
}

// Behind closed doors the menus stay as the lock left them.
void winMAIN::Event_EnableMenuItems()
{
    if (Doors_Closed())
        return;
    const QMap<QString, MenuEnabling::Item_State> items = MenuEnabling::Menu_Items(Menu_State());
    for (auto item = items.cbegin(); item != items.cend(); ++item)
        Apply(item.key(), item.value());
}

// A database without a password offers encryption, whatever the lock panel
// answered for it at start.
MenuEnabling::Menu_State winMAIN::Menu_State() const
{
    MenuEnabling::Menu_State state;
    state.key_in_force = modDATABASE::Database_Is_Encrypted && !modCRYPTO::Cypher_Key.isEmpty();
    state.page = Current_Page();
    state.add_enabled = Tool(ADD)->isEnabled();
    state.delete_enabled = Tool(DEL)->isEnabled();
    state.cancel_enabled = Tool(CANCEL)->isEnabled();
    state.record_row_selected = Selected_Record_Row() >= 0;
    state.category_row_selected = Shown_Page().Row_Chosen();
    state.current_table = Module1::current_table;
    state.open_list = Module1::Current_List();
    state.encrypt_exports = modOPTIONS::option_encrypt_exports;
    state.special_table = Module1::Special_Table(false);
    state.can_print_report = m_category_page->Can_Print_Report();
    return state;
}

// ---------------------------------------------------------------- handlers

void winMAIN::registerMenuHandlers()
{
    MenuBar1::Handle(QStringLiteral("FileQuit"), [this] { close(); });
    const auto about = [this] {
        if (allowed_to_change_menus)
            App::Show_About();
    };
    MenuBar1::Handle(QStringLiteral("menu_ABOUT"), about);
    MenuBar1::Handle(QStringLiteral("menu_WIN_ABOUT"), about);
    const auto preferences = [this] {
        if (allowed_to_change_menus)
            ConfigDialogs::Show_Preferences(*this);
    };
    MenuBar1::Handle(QStringLiteral("menu_PREF"), preferences);
    MenuBar1::Handle(QStringLiteral("menu_WIN_OPTIONS"), preferences);
    MenuBar1::Handle(QStringLiteral("menu_UPDATES"), [] { modUPDATE::Check_for_Update(true); });
    MenuBar1::Handle(QStringLiteral("menu_LOCKDOWN"), [this] { m_lock->lockdown_program(true, true); });
    MenuBar1::Handle(QStringLiteral("menu_PW_GEN"), [] { modCRYPTO::Show_Password_Generator(); });

    MenuBar1::Handle(QStringLiteral("menu_DELETE"), [this] { action_DELETE_PRIMARY(Module1::Record_ID[0]); });
    MenuBar1::Handle(QStringLiteral("menu_CANCEL"), [this] { action_CANCEL(); });
    MenuBar1::Handle(QStringLiteral("Menu_Encrypt_Exports"), [this] {
        modOPTIONS::option_encrypt_exports = !modOPTIONS::option_encrypt_exports;
        Event_EnableMenuItems();
    });

    MenuBar1::Handle(QStringLiteral("menu_TUTORIAL"), [this] { menu_TUTORIAL_Action(); });
    MenuBar1::Handle(QStringLiteral("menu_WEBSITE"), [this] { menu_WEBSITE_Action(); });
    MenuBar1::Handle(QStringLiteral("menu_EMAIL"), [this] { menu_EMAIL_Action(); });
    Handle_Leaving_Items();
    Follow_Menus();
}

// The items that leave the shown record: the data read or replaced whole
// (print, export, import, a new key or folder) or the record list shown
// otherwise (a named list). Each runs only once the record gate has let the
// record go; the items that stand for a command word run as that word,
// whose dispatcher does the same.
void winMAIN::Handle_Leaving_Items()
{
    for (const auto& [item, word] : {std::pair{"menu_Report", "WIZ"}, std::pair{"menu_ADD", "ADD"}})
        MenuBar1::Handle_Word(QString::fromLatin1(item), QString::fromLatin1(word),
                              [this](const QString& command) { action_COMMAND(command); });
    const std::pair<const char*, std::function<void()>> items[] = {
        {"menu_PRINT", [this] { modREPORTS::Print_Chosen_Report(*this, true); }},
        {"menu_ENCRYPT", [this] { menu_ENCRYPT_Action(); }},
        {"menu_PASSWORD", [this] { menu_ENCRYPT_Action(); }},
        {"menu_DECRYPT", [this] { Change_Database_Key(QString()); }},
        {"menu_MOVE_DB", [this] { menu_MOVE_DB_Action(); }},
        {"menu_EXPORT_DB", [] { modTOOLS::Export_Database(); }},
        {"menu_EXPORT_TABLE", [] { modTOOLS::Export_Table(Module1::current_table, -1); }},
        {"menu_EXPORT_RECORD", [this] { menu_EXPORT_RECORD_Action(); }},
        {"menu_EXPORT_VCARD_LIST", [this] { menu_EXPORT_VCARD_LIST_Action(); }},
        {"menu_EXPORT_Vcard_ALL", [] { modTOOLS::EXPORT_VCARD(-1, true, true); }},
        {"menu_EXPORT_Vcard_Single", [this] { menu_EXPORT_Vcard_Single_Action(); }},
        {"menu_IMPORT_DATA", [] { modTOOLS::IMPORT_Data(); }},
        {"menu_VCARD_IMPORT",
         [this] {
             if (modTOOLS::IMPORT_VCARD())
                 Switch_Panel(Page::Record_List, true);
         }},
        {"ImportDataMarbeth_RECIPE", [] { modDATABASE::marbeths_recipes(); }},
        {"menu_LIST_NEW", [this] { modMailing_Labels::Mailing_List_NEW(*this); }},
        {"menu_LIST_OPEN", [this] { modMailing_Labels::Mailing_List_Open(*this); }},
        {"menu_LIST_CLOSE", [this] { modMailing_Labels::Mailing_List_Close(*this); }},
        {"menu_LIST_DUP", [this] { modMailing_Labels::Mailing_List_Dup(*this); }},
        {"menu_LIST_DELETE", [this] { modMailing_Labels::Mailing_List_Delete(*this); }},
    };
    for (const auto& [item, action] : items)
        MenuBar1::Handle(QString::fromLatin1(item), [this, action = action] { Leave_Record_Then(action); });
}

// A cancelled dialog answers no password and changes nothing.
void winMAIN::menu_ENCRYPT_Action()
{
    const QString key = modCRYPTO::Get_New_Password();
    if (!key.isEmpty())
        Change_Database_Key(key);
}

// A re-key that fails has told the user why and leaves key, logo and menus
// as they were.
void winMAIN::Change_Database_Key(const QString& key)
{
    if (!modDATABASE::DB_Set_Encrypt(key))
        return;
    m_controls.Get<QWidget>(QStringLiteral("canvasLogo"))->update();
    Event_EnableMenuItems();
}

// The record selected in the record list, or the one shown on the
// record-entry page (saved by then, so that a new record has its id).
void winMAIN::menu_EXPORT_RECORD_Action()
{
    const int id = modREPORTS::Selected_Record(*this).value_or(0);
    if (id > 0)
        modTOOLS::Export_Table(Module1::current_table, id);
}

// The contacts ticked in the record list's membership column, the members
// of the open list, as the cards of one file.
void winMAIN::menu_EXPORT_VCARD_LIST_Action()
{
    const QVector<int> ticked = m_record_list_page->Ticked_Records();
    if (ticked.isEmpty()) {
        Module1::myMsgBox(QStringLiteral("No records to export^Export aborted."), 0);
        return;
    }
    for (qsizetype i = 0; i < ticked.size(); ++i)
        modTOOLS::EXPORT_VCARD(ticked[i], i == 0, i == ticked.size() - 1);
}

// The contact selected in the record list, or the one shown on the
// record-entry page, as one card.
void winMAIN::menu_EXPORT_Vcard_Single_Action()
{
    const int id = modREPORTS::Selected_Record(*this).value_or(0);
    if (id > 0)
        modTOOLS::EXPORT_VCARD(id, true, true);
}

// Cancelling keeps the folder in use; the file in the old folder is never
// touched.
void winMAIN::menu_MOVE_DB_Action()
{
    const QString old_file = modDATABASE::Path_to_Database();
    const QString old_folder = modOPTIONS::optionDatabasePath;
    bool cancelled = false;
    const QString folder = modDATABASE::MOVE_DATABASE(cancelled);
    if (cancelled || folder.isEmpty())
        return;
    modOPTIONS::optionDatabasePath = folder;
    if (Same_File(modDATABASE::Path_to_Database(), old_file))
        return;

    // The record on the page, and a note still being read for it, are of
    // the file left behind: the page lets go of them while that file is
    // still open, as clearing it has the toolbar count the file's rows.
    m_entry_page->Clear_Entry_Screen();
    if (modDATABASE::DB)
        modDATABASE::DB->Close();
    Door_CLOSE();
    if (!modDATABASE::DB_Connect()) {
        modOPTIONS::optionDatabasePath = old_folder;
        return;
    }
    // The settings name the file in use from now on, not at the clean exit
    // alone: a crash must not bring back the copy left behind.
    modOPTIONS::Config_Save();
    // The row chosen in the file left behind chooses nothing in this one.
    m_record_list_page->Clear_Selection();
    Module1::reload_category_screen = true;
    Module1::reload_record_screen = true;
    Switch_Panel(Page::Category_List, true);
    Door_OPEN();
}

void winMAIN::menu_TUTORIAL_Action()
{
    if (!modOPTIONS::optionLOCAL_HELP) {
        const QString address = (Module1::web_Main_Root() + PGM_Name + QStringLiteral("/help")).toLower();
        App::Url_Opener()(QUrl(address));
        return;
    }
    const QString folder = QDir(modOPTIONS::Application_Path()).filePath(QStringLiteral("HELP"));
    const QString index = QDir(folder).filePath(QStringLiteral("INDEX.HTML"));
    const QString missing = !QFileInfo(folder).isDir() ? folder : !QFileInfo::exists(index) ? index : QString();
    if (!missing.isEmpty()) {
        Module1::myMsgBox(QStringLiteral("HELP FILE NOT FOUND^") + QDir::toNativeSeparators(missing));
        return;
    }
    App::Url_Opener()(QUrl::fromLocalFile(index));
}

// An address that names its scheme keeps it; any other is taken as HTTP.
bool winMAIN::menu_WEBSITE_Action()
{
    QString address = modOPTIONS::optionWEBSITE;
    if (address.isEmpty()) {
        Module1::myMsgBox(QStringLiteral("Vendor Website URL is missing from Configuration file"));
        return false;
    }
    if (!address.contains(QLatin1String("://")))
        address.prepend(QStringLiteral("HTTP://"));
    App::Url_Opener()(QUrl(address));
    return true;
}

void winMAIN::menu_EMAIL_Action()
{
    App::Send_Email(QStringLiteral("feedback@") + App::Program_Domain(), QStringLiteral("Feedback about `") + PGM_Name + QStringLiteral("`"));
}
