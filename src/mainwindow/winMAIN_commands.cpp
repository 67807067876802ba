// The main window's commands: the dispatcher behind the toolbar, keys and
// menus, and the record commands (add, cancel, step, delete).
#include "mainwindow/winMAIN.h"

#include "configdialogs/ColumnChoosers.h"
#include "fields/controls/RecordGate.h"
#include "fields/messages.h"
#include "fields/modSEARCH.h"
#include "fields/run_state.h"
#include "mainwindow/Toolbar.h"
#include "navigation/FavoritesPage.h"
#include "navigation/RecordListPage.h"
#include "recordscreen/RecordEntryPage.h"
#include "reports/engine/page_framework.h"
#include "reports/printing/print_command.h"
#include "shell/core/command_registry.h"
#include "shell/core/long_work.h"
#include "store/modDATABASE.h"
#include "store/record_deletion.h"
#include "store/record_writer.h"

#include <QImage>
#include <QStackedWidget>

using namespace Toolbar;

// ---------------------------------------------------------------- record commands

// A record that cannot be saved is not left for a new one.
void winMAIN::action_ADD()
{
    Leave_Record_Then([this] { Add_Record(); });
}

void winMAIN::Add_Record()
{
    // The new record has no row: none stays highlighted for it, to be
    // opened or deleted in its place.
    m_record_list_page->Clear_Selection();
    if (Current_Page() != Page::Record_Entry) {
        m_entry_page->Build_Screen(Module1::current_table, Module1::current_title);
        Switch_Panel(Page::Record_Entry, false);
        if (Current_Page() != Page::Record_Entry)
            return;
    }
    Module1::Record_Mode = 0;
    Button_Update();
    m_entry_page->RECORD_NEW();
    // The new record has no id yet: nothing to keep as a favourite.
    update_nav_label();
    Set_Title(QString());
}

void winMAIN::action_CANCEL()
{
    if (!Tool(CANCEL)->isEnabled())
        return;
    if (Module1::Record_Mode == 0) {
        // Nothing of the new record is kept: the page switch finds nothing to save.
        Module1::Set_Record_Changed(false);
        Switch_Panel(Record_Rows() > 0 ? Page::Record_List : Page::Category_List, false);
        return;
    }
    const QString question = QStringLiteral("Any changes will be lost and cannot be recovered") + Module1::EOL()
                             + QStringLiteral("Are you sure?");
    if (Module1::Record_Changed && Module1::msgConfirm(QStringLiteral("Cancel all changes?"), question))
        m_entry_page->RECORD_LOAD();
    Module1::Record_Mode = 1;
    Button_Activate(ADD, -1, -1);
    Button_Update();
}

void winMAIN::action_MOVE_POINTER(int step)
{
    Set_Pointer(Selected_Record_Row() + step);
}

// Only the category list's delete-all gesture passes kDeleteAll, after its
// own two warnings; any other id below 0 is a record never saved, and
// nothing is deleted for it.
void winMAIN::action_DELETE_PRIMARY(int id)
{
    const bool every_record = id == kDeleteAll;
    if (id < 0 && !every_record)
        return;
    if (every_record || Module1::msgConfirmDelete()) {
        const QString table = Module1::current_table;
        // A record deleted meanwhile is as gone as one deleted now: whatever
        // still lists it is read again.
        if (every_record ? modDATABASE::Delete_All_Records(table)
                         : modDATABASE::Delete_Record(table, id) != modDATABASE::Deletion::Refused) {
            // No record of the category is left to be current, or found.
            if (every_record) {
                Module1::Record_ID = {-1, -1};
                Module1::Record_Pointer = -1;
                modSEARCH::Reset_Search(false);
            } else {
                modSEARCH::Drop_Hit(id);
            }
            Module1::reload_record_screen = true;
            Module1::reload_category_screen = true;
            Module1::reload_favorites = true;
            // Nothing of the deleted record is left to save.
            Module1::Set_Record_Changed(false);
        }
        Show_List_After_Delete();
    }
    Button_Update();
}

// Deleting ends on the record list, or on the categories once the
// category is empty.
void winMAIN::Show_List_After_Delete()
{
    if (modDATABASE::Get_Rowcount(Module1::current_table) == 0) {
        Switch_Panel(Page::Category_List, true);
        return;
    }
    Switch_Panel(Page::Record_List, true);
    m_record_list_page->Listbox_SELECT_Load();
}

int winMAIN::Record_Rows() const
{
    return m_record_list_page->Row_Count();
}

// ---------------------------------------------------------------- dispatcher

// The words whose handlers the window owns; they go with the window.
void winMAIN::Register_Commands()
{
    const std::pair<const char*, void (winMAIN::*)()> words[] = {
        {"PREV", &winMAIN::Command_PREV},
        {"NEXT", &winMAIN::Command_NEXT},
        {"ADD", &winMAIN::Add_Record},
        {"DEL", &winMAIN::Command_DEL},
        {"CANCEL", &winMAIN::action_CANCEL},
        {"HOME", &winMAIN::Command_HOME},
        {"GO", &winMAIN::Command_GO},
        {"PREF", &winMAIN::Command_PREF},
        {"PAGE", &winMAIN::Command_PAGE},
        {"FAV", &winMAIN::Command_FAV},
        {"FAV_ADD", &winMAIN::Command_FAV_ADD},
        {"FAV_DEL", &winMAIN::Command_FAV_DEL},
        {"SHW_PW", &winMAIN::Command_SHW_PW},
        {"CUR_REC", &winMAIN::Open_Current_Record},
        {"WIZ", &winMAIN::Command_WIZ},
        {"SNAP", &winMAIN::Action_SNAP},
    };
    for (const auto& [word, action] : words)
        Command_Registry::Register(QString::fromLatin1(word), [this, action = action] { (this->*action)(); }, this);
    modREPORTS::Register_Print_Command(*this, this);
}

void winMAIN::action_COMMAND(const QString& word)
{
    if (Long_Work::Under_Way())
        return;
    const QString command = word.toUpper();
    const auto run = [&command, &word] {
        if (!Command_Registry::Run(command))
            Module1::myMsgBox(QStringLiteral("!Unsupported Command : ") + word);
    };
    // A record that cannot be saved keeps the page, its edits and the list's
    // row: no command but CANCEL runs past it (the save has shown why).
    if (command == QLatin1String("CANCEL"))
        run();
    else
        Leave_Record_Then(run);
    Set_Title(QString());
    Button_Update();
}

void winMAIN::Leave_Record_Then(const std::function<void()>& action)
{
    if (!Record_Gate::May_Leave())
        return;
    Set_Title(QString());
    action();
}

void winMAIN::Command_PREV()
{
    action_MOVE_POINTER(-1);
}

void winMAIN::Command_NEXT()
{
    action_MOVE_POINTER(1);
}

void winMAIN::Command_DEL()
{
    action_DELETE_PRIMARY(Module1::Record_ID[0]);
}

void winMAIN::Command_HOME()
{
    Switch_Panel(Page::Category_List, false);
}

void winMAIN::Command_GO()
{
    m_record_list_page->Listbox_SELECT_Load();
}

// On the record list PREF chooses its columns; elsewhere it configures
// the categories.
void winMAIN::Command_PREF()
{
    if (Current_Page() != Page::Record_List) {
        Switch_Panel(Page::Configuration, false);
        return;
    }
    Module1::src_table = QStringLiteral("zsys_category_display");
    ConfigDialogs::Choose_Columns(*this);
}

// The printed list's columns, or its sort fields for the categories that
// print in a form of their own.
void winMAIN::Command_WIZ()
{
    Module1::src_table = QStringLiteral("zsys_report");
    if (modREPORTS::Printouts_Of(Module1::current_table).setup == modREPORTS::Report_Setup::Sort)
        ConfigDialogs::Choose_Sort(*this);
    else
        ConfigDialogs::Choose_Columns(*this);
}

void winMAIN::Action_SNAP()
{
    if (modREPORTS::Print_Record_Sheet(Module1::Record_ID[0]))
        return;
    const std::unique_ptr<Page_Surface> page = modREPORTS::Get_Printer_Graphic(2);
    if (!page)
        return;
    // The page area as it looks, its banner over its top as on the screen.
    QImage picture(m_pages->size(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    m_pages->render(&picture);
    auto* banner = m_controls.Get<QWidget>(QStringLiteral("canvas_page_top"));
    if (!banner->isHidden())
        banner->render(&picture, QPoint(0, 0), QRegion(), QWidget::DrawChildren);
    // Stretched to the whole page, which keeps the page's proportions.
    page->Draw_Picture(picture, QRectF(0, 0, page->Width(), page->Height()));
}

void winMAIN::Command_PAGE()
{
    Switch_Panel(Record_Rows() > 0 ? Page::Record_List : Page::Category_List, false);
}

void winMAIN::Command_FAV()
{
    Switch_Panel(Page::Favorites, false);
}

void winMAIN::Command_SHW_PW()
{
    Switch_Panel(Page::Password_Lookup, false);
}

// A record never saved has no id to keep.
void winMAIN::Command_FAV_ADD()
{
    const int id = Module1::Record_ID[0];
    if (id < 0)
        return;
    modDATABASE::Show_Write_Error(modDATABASE::Add_Favorite(Module1::current_table, id));
    update_nav_label();
    Module1::reload_favorites = true;
}

void winMAIN::Command_FAV_DEL()
{
    m_favorites_page->Delete_Selected_Favorite();
    update_nav_label();
}

// ---------------------------------------------------------------- keys

bool winMAIN::Handle_Key(const QString& key, bool command_held)
{
    Reset_Lockdown();
    Event_KeyDown(key, command_held);
    return false;
}
