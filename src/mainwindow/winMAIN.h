#pragma once

#include "fields/controls/ControlSet.h"
#include "fields/controls/PageHost.h"
#include "mainwindow/MenuEnabling.h"
#include "security/LockHost.h"

#include <QDateTime>
#include <QMainWindow>
#include <QStringList>
#include <array>
#include <functional>

class CategoryListPage;
class CompletionNotice;
class ConfigurationPage;
class DocumentsPage;
class FavoritesPage;
class PasswordLookupPage;
class Program_Lock;
class QStackedWidget;
class QTimer;
class RecordEntryPage;
class RecordListPage;
class Window_Page;
struct Tool_Layout;

// The program's main window: one for the whole run, reached through
// Instance(). Its content has the fixed size 1000 x 697: the top strip
// (logo, toolbar, search box), the page banner, the eight pages on one
// stacked panel below the strip, the completion notice and the lock doors
// over them. Every control is created once, with the window, and is reached
// by its name (and index) through Controls(); the pages are asked
// through their Window_Page interface.
class winMAIN : public QMainWindow, public Page_Host, private Lock_Host
{
public:
    // Made, and opened, at the first call.
    static winMAIN* Instance();
    // Deletes the window, menu bar included (tests).
    static void Reset();
    ~winMAIN() override;

    QWidget* Host_Window() override { return this; }
    const ControlSet& Controls() const { return m_controls; }
    RecordEntryPage& Entry_Page() const { return *m_entry_page; }
    CategoryListPage& Category_Page() const { return *m_category_page; }
    ConfigurationPage& Configuration_Page() const { return *m_configuration_page; }
    // The page at that place of the stack, and the one shown.
    Window_Page& Page_At(Page page) const;
    Window_Page& Shown_Page() const;

    // The doors, the lock panel and the idle lock over the window.
    Program_Lock& Lock() const { return *m_lock; }

    // Covers the pages, hides the menus and says that the program is locked.
    void Door_CLOSE();
    // Opens the doors, shows the menus, gives back the title and restarts
    // the idle time.
    void Door_OPEN();
    bool Doors_Closed() const;

    // Shows or hides the menus that a locked program must not offer; the
    // File menu stays with Quit alone.
    void set_menu(bool show) override;
    bool allowed_to_change_menus = false;

    // The idle lock comes due optionLockDown minutes from now.
    void Reset_Lockdown() override;
    QDateTime Lockdown_Time() const;

    // The one way to change the page: saves a changed record, lays
    // out the toolbar and the top strip for the page, reloads its list when
    // its reload flag asks for it, shows it and titles the window. With
    // force, the page shown is built again. Ends with the toolbar enabling
    // and the record position.
    void Switch_Panel(Page page, bool force) override;
    Page Current_Page() const override;
    QWidget* Page_Widget(Page page) const override;
    // The window title: the text, or the title of the page shown when it is
    // empty. A lock covers it for a while and then gives it back.
    void Set_Title(const QString& text) override;

    // Shows and enables the toolbar button, or hides and disables it; the
    // record steppers and the position label come and go together.
    void Set_Button_State(int index, bool on);
    // Places the button (a coordinate of 0 or less stays) and switches it
    // on; answers where the next button of a row begins.
    int Button_Activate(int index, int left, int top) override;
    void Button_Deactivate(int index);
    // Redraws the visible buttons of the record tools (PREV to SNAP).
    void Refresh_Buttons();
    // Enables the shown page's buttons by the page and record state.
    void Button_Update() override;

    // Selects that row of the record list when it exists, then refreshes
    // the position label.
    void Set_Pointer(int row) override;
    std::optional<int> Selected_Record_ID() const override;
    // The record position ("3 of 12") and the enabling of the record
    // steppers and the favourites buttons.
    void update_nav_label() override;
    void Show_Added_Records() override;
    void Load_Current_Record() override;
    void Update_Search_Box() override;
    void Show_Search_Hits(int found) override;
    void Show_Search_Running(bool running) override;
    void Repaint_Banner() override;

    // A key that no control took. Return or Enter open the selected
    // category or record; Control-G shows the next search hit and is the
    // only key taken (true).
    bool Event_KeyDown(const QString& key, bool command_held);
    // The key handler shared by the lists, canvases and entry fields: the
    // idle time starts again and the window's key rules apply. The key is
    // never taken (false).
    bool Handle_Key(const QString& key, bool command_held) override;

    // Takes a command word of the toolbar, keys and menus (any letter case):
    // saves a changed record first (except for CANCEL), runs the handler
    // that the word's owner registered (Command_Registry), then titles the
    // window and updates the toolbar. A word without a handler is told to
    // the user. Nothing runs while long work is under way (Long_Work).
    void action_COMMAND(const QString& word) override;

    // The record commands. action_ADD and action_CURRENT_RECORD save a
    // changed record first; their command words have had it saved by the
    // dispatcher.
    void action_ADD() override;
    void action_CANCEL();
    // Opens the current record on the record-entry page; the record list's
    // selection and the record position follow it.
    void action_CURRENT_RECORD() override;
    // Prints the record shown on the record-entry page: the item sheet of
    // INVENTORY and the recipe of RECIPES once their routines exist, and
    // for every other category the picture of the page area with its
    // banner, stretched over one landscape page.
    void Action_SNAP();
    // Selects the row step rows from the selected one, when it exists.
    void action_MOVE_POINTER(int step);
    // Deletes the current record (id 0 or more) with everything that hangs
    // on it, or with kDeleteAll every record of the category; any other id
    // deletes nothing.
    void action_DELETE_PRIMARY(int id) override;

    // Brings the menu items up to date with the page and record state;
    // nothing while the doors are closed, whose opening does it.
    void Event_EnableMenuItems();

    // A toolbar button was pressed. The record-stepping buttons drop a press
    // that would step past either end of the record list.
    void btn_tool_Action(int index, const QString& word);

    // Shows the view button that leads to the other category view, or none;
    // while the doors are closed the choice waits for them to open.
    void setBTN_VIEW(bool show);
    // Either view button: the category page comes back in the other view.
    void btnVIEW_Action();

    // Shows the completion notice with the text for 1500 ms, centred a third
    // of the way down the window.
    void Task_Complete(const QString& text) override;
    // The notice's time is up.
    void Timer_complete_Action();

    // The menu bar and the desktop's scripts, for the pages.
    QAction* Menu_Item(const QString& code_name) override;
    void Send_Email(const QString& to, const QString& subject) override;
    void Send_logon(const QString& url, const QString& user, const QString& password) override;

    // Where the content's top goes when the window becomes active: never
    // above twice the main screen's available top plus one, so that the
    // window stays clear of the menu bar.
    static int Top_After_Activation(int top, int available_top);
    // Where a frame of that size stands centred in a screen's available
    // area; a frame larger than the area keeps its top left corner in it.
    static QPoint Centred_Place(const QRect& available, const QSize& frame);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    winMAIN();
    // The start state, once every control exists and has taken its place.
    void Event_Open();
    void Event_Activate();
    void registerMenuHandlers();
    void Handle_Leaving_Items();
    void Follow_Menus();
    MenuEnabling::Menu_State Menu_State() const;

    // Runs what leaves the shown record once the record gate has let the
    // record go: a changed record is saved first, and a new record saved so
    // is titled as edited from then on. A refused save runs nothing (it has
    // shown why).
    void Leave_Record_Then(const std::function<void()>& action);

    // The menu items that decide something themselves.
    void Change_Database_Key(const QString& key);
    void menu_ENCRYPT_Action();
    void menu_MOVE_DB_Action();
    void menu_EXPORT_RECORD_Action();
    void menu_EXPORT_VCARD_LIST_Action();
    void menu_EXPORT_Vcard_Single_Action();
    void menu_TUTORIAL_Action();
    bool menu_WEBSITE_Action();
    void menu_EMAIL_Action();

    // The dispatcher's words that the window owns.
    void Register_Commands();
    void Add_Record();
    void Open_Current_Record();
    void Command_PREV();
    void Command_NEXT();
    void Command_DEL();
    void Command_HOME();
    void Command_GO();
    void Command_PREF();
    void Command_PAGE();
    void Command_FAV();
    void Command_FAV_ADD();
    void Command_FAV_DEL();
    void Command_SHW_PW();
    void Command_WIZ();
    void Show_List_After_Delete();
    int Record_Rows() const;
    void CreateControls();
    void Create_Pages(QWidget* content);
    void Create_Top_Strip(QWidget* content);
    void Create_Tool(int index, QWidget* content);
    void Create_Helpers(QWidget* content);
    void Open_Controls();
    void Follow_State_Events();
    void Show_Download_Label(const QString& text, const QColor& colour);
    void Show_Pages(bool show) override;
    void Show_View_Buttons(bool show) override;
    void Show_Lock_Title(const QString& title) override;
    QString Open_Title() const;

    // The page switch, step by step.
    void Build_Page(Page page);
    // Shows, places and hides the top strip's tools and marks as the page
    // asks.
    void Lay_Out_Tools(const Tool_Layout& tools);
    int Selected_Record_Row() const;
    void Follow_Search_Field();
    QWidget* Tool(int index) const;
    int Right_Edge() const;
    int Bottom_Line() const;
    void Set_Enabled(int index, bool on);

    ControlSet m_controls;
    QStackedWidget* m_pages = nullptr;
    RecordEntryPage* m_entry_page = nullptr;
    CategoryListPage* m_category_page = nullptr;
    RecordListPage* m_record_list_page = nullptr;
    ConfigurationPage* m_configuration_page = nullptr;
    FavoritesPage* m_favorites_page = nullptr;
    DocumentsPage* m_documents_page = nullptr;
    PasswordLookupPage* m_password_page = nullptr;
    std::array<Window_Page*, kPageCount> m_page_list{};
    CompletionNotice* m_notice = nullptr;
    QTimer* m_notice_timer = nullptr;
    Program_Lock* m_lock = nullptr;
    // What the page switcher chose for the view buttons of the page shown.
    bool m_view_buttons_wanted = false;
    // What the pages and their editors last asked the title to be.
    QString m_open_title;
    bool m_closed = false;
    // The first show centres the window on its screen; later shows keep
    // the place the user gave it.
    bool m_placed = false;
    // Counts the page builds, so that a build can tell that its page's load
    // went on to build another.
    int m_page_builds = 0;
};
