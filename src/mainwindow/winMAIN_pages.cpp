// The main window's pages: the page switch, the titles, the toolbar's state,
// the record position and the keys that the window itself takes.
#include "mainwindow/winMAIN.h"

#include "fields/controls/FileBox.h"
#include "fields/controls/list_selection.h"
#include "fields/key_text.h"
#include "fields/modSEARCH.h"
#include "fields/run_state.h"
#include "mainwindow/Toolbar.h"
#include "navigation/CategoryListPage.h"
#include "navigation/ConfigurationPage.h"
#include "navigation/DocumentsPage.h"
#include "navigation/FavoritesPage.h"
#include "navigation/PasswordLookupPage.h"
#include "navigation/RecordListModel.h"
#include "navigation/RecordListPage.h"
#include "navigation/RecordListView.h"
#include "recordscreen/RecordEntryPage.h"
#include "recordscreen/SubRecordBlock.h"
#include "shell/MenuBar1.h"
#include "shell/core/command_registry.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"
#include "store/run_state_queries.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>

using namespace Toolbar;

namespace {

// PREF's low place lies this far above the window's bottom edge.
constexpr int kBottomLine = 35;
// The right-most button stands this far in from the window's right edge.
constexpr int kRightMargin = 8;
// The left row of the record pages starts here.
constexpr int kRowStart = 8;
// The position label stands this far below the search box's top.
constexpr int kLabelBelowSearch = 22;

QString Page_Title(int page)
{
    switch (page) {
    case 0: return QStringLiteral("Select a Category [List View]");
    case 1: return QStringLiteral("Record Selection");
    case 2: return Module1::Record_Mode == 0 ? QStringLiteral("Add NEW Record") : QStringLiteral("Edit Record");
    case 3: return QStringLiteral("Configure Category Display");
    case 4: return QStringLiteral("Favorite Data Records");
    case 5: return QStringLiteral("Select a Category [Icon View]");
    default: return QString();
    }
}

// The count of the first row's "cnt", 0 when the query fails (the failure
// has been reported by then).
int Count(const QString& statement, const QStringList& values = {})
{
    modDATABASE::SQL = statement;
    std::unique_ptr<RecordSet> rs;
    if (!modDATABASE::DB_Select_Bound(statement, values, rs) || rs->EOF_())
        return 0;
    return rs->Field(QStringLiteral("cnt")).IntegerValue();
}

QString Position_Text(int row, int total)
{
    if (total == 0)
        return QStringLiteral("No records");
    if (row < 0 || row >= total)
        return QString::number(total) + QStringLiteral(" records");
    return QString::number(row + 1) + QStringLiteral(" of ") + QString::number(total);
}

// Return or Tab in the search field runs the search; Tab then moves the
// focus on, and Return is done with: the window never also handles it.
// Behind closed doors the field takes no key.
class Search_Keys : public QObject
{
public:
    Search_Keys(QLineEdit& field, RecordListPage& searcher, const winMAIN& window)
        : QObject(&field)
        , m_field(field)
        , m_searcher(searcher)
        , m_window(window)
    {
        field.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_field && event->type() == QEvent::KeyPress) {
            if (m_window.Doors_Closed())
                return true;
            // The keypad's Enter searches as Return does; left to the window
            // it would open the selected record instead.
            const int key = static_cast<QKeyEvent*>(event)->key();
            const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
            if (enter || key == Qt::Key_Tab)
                m_searcher.Search_FOR(m_field.text());
            return enter;
        }
        return false;
    }

private:
    QLineEdit& m_field;
    RecordListPage& m_searcher;
    const winMAIN& m_window;
};

} // namespace

// ---------------------------------------------------------------- page switch

void winMAIN::Switch_Panel(int page, bool force)
{
    if (Module1::no_switch)
        return;
    if (Module1::ReOrder)
        force = true;
    if (page == 0 && modOPTIONS::optionICON_VIEW)
        page = 5;
    if (page != m_pages->currentIndex() || force)
        Build_Page(page);
    // The search box serves the record list and a record opened from its
    // selected row; it follows the page that the build left shown.
    const int shown = m_pages->currentIndex();
    const bool search = shown == 1 || (shown == 2 && Selected_Record_Row() >= 0);
    m_controls.Get<QWidget>(QStringLiteral("mySpotlight"))->setVisible(search);
    Button_Update();
    update_nav_label();
}

int winMAIN::Current_Page() const
{
    return m_pages->currentIndex();
}

void winMAIN::Build_Page(int page)
{
    m_controls.Get<QWidget>(QStringLiteral("canvas_page_top"))->show();
    Write_Back_Order();
    const int build = ++m_page_builds;
    // Whatever the new page shows, it must not lose an edit in progress: a
    // record that could not be saved keeps its page.
    if (!Save_Changed_Record()())
        return;
    Module1::Record_Mode = 1;
    MenuBar1::Item(QStringLiteral("RecordsMenu"))->setEnabled(false);
    for (int index = 0; index < kTools; ++index)
        Button_Deactivate(index);
    m_controls.Get<QWidget>(QStringLiteral("canvasLogo"))->hide();
    setBTN_VIEW(false);

    // The documents tiles stand for the category page while they are the
    // category view, except when coming from the configuration or lookup.
    const int shown = m_pages->currentIndex();
    if ((page == 0 || page == 5) && Module1::personal_doc_flag && (shown == 1 || shown == 2 || shown == 4))
        page = 6;

    switch (page) {
    case 0:
    case 5: Build_Category_Page(); break;
    case 1:
    case 2: Build_Record_Pages(page); break;
    case 3: Build_Configuration_Page(); break;
    case 4: Build_Favorites_Page(); break;
    case 6: Build_Documents_Page(); break;
    case 7: Build_Password_Page(); break;
    default: break;
    }
    // The list of an empty category goes on to a new record: the page that
    // its load built and titled stays shown.
    if (m_page_builds != build)
        return;
    m_pages->setCurrentIndex(page);
    if (page == 3)
        m_controls.Get<QWidget>(QStringLiteral("ListBoxHeader3"))->update();
    // Lets what the new page set off run (a click queued meanwhile may ask
    // for yet another page) before it is titled.
    if (page == 2 || page == 3)
        QCoreApplication::processEvents();
    Set_Title(QString());
}

// Rows dragged into a new order are written back when their page is left.
void winMAIN::Write_Back_Order()
{
    if (!Module1::ReOrder)
        return;
    const int shown = m_pages->currentIndex();
    if (shown == 4)
        m_favorites_page->Leave_Favorites_Screen();
    if (shown == 3) {
        m_configuration_page->Leave_Config_Screen();
        Module1::reload_category_screen = true;
    }
}

void winMAIN::Build_Category_Page()
{
    const int R = Right_Edge();
    const int w = Tool(PREV)->width();
    Module1::personal_doc_flag = false;
    Module1::update_personal_documents();

    // GO needs a real category under the selection (an empty cell's tag is "*").
    auto* categories = m_controls.Get<FileBox>(QStringLiteral("lb_CATEGORY"));
    click_is_ok = false;
    const int row = categories->ListIndex();
    if (row >= 0 && categories->listcolumn < categories->columnCount()) {
        const QTableWidgetItem* cell = categories->item(row, categories->listcolumn);
        click_is_ok = cell && cell->data(Qt::UserRole).toStringList().value(0) != QLatin1String("*");
    }

    m_controls.Get<QWidget>(QStringLiteral("canvas_page_top"))->hide();
    setBTN_VIEW(true);
    m_controls.Get<QWidget>(QStringLiteral("canvasLogo"))->show();
    Button_Activate(PREF, R, Bottom_Line());
    Tool(PREF)->setToolTip(QStringLiteral("Customize Categories"));
    Button_Activate(SHW_PW, R - 2 * w, -1);
    Button_Activate(FAV, R - w, -1);
    Button_Activate(GO, R, -1);
    if (Module1::reload_category_screen)
        m_category_page->Listbox_CATEGORY_Load();
    m_controls.Get<QTableWidget>(QStringLiteral("lb_CONFIGURE"))->clearSelection();
}

void winMAIN::Build_Record_Pages(int page)
{
    const int R = Right_Edge();
    MenuBar1::Item(QStringLiteral("RecordsMenu"))->setEnabled(true);
    int x = kRowStart;
    for (const int index : {PREV, NEXT, ADD, DEL, CANCEL})
        x = Button_Activate(index, x, -1);

    auto* label = m_controls.Get<QWidget>(QStringLiteral("nav_LBL"));
    const QRect search = m_controls.Get<QWidget>(QStringLiteral("mySpotlight"))->geometry();
    label->move(search.left() + (search.width() - label->width()) / 2, search.top() + kLabelBelowSearch);
    Button_Activate(HOME, R, -1);

    if (page == 2) {
        Button_Activate(PAGE, Tool(HOME)->x() - Tool(HOME)->width(), -1);
        // The categories that print a list of their own offer it here.
        x = Button_Activate(Module1::Special_Table(true) ? PRINT : SNAP, x, -1);
        Button_Activate(FAV_ADD, x, -1);
        return;
    }
    Button_Activate(PRINT, x, -1);
    Button_Activate(PREF, R, Bottom_Line());
    Tool(PREF)->setToolTip(QStringLiteral("Customize Column Display"));
    Button_Activate(FAV, R - Tool(PREV)->width(), -1);
    if (Module1::reload_record_screen)
        m_record_list_page->Listbox_SELECT_Load();
    auto* records = m_controls.Get<QTableView>(QStringLiteral("lb_SELECT"));
    if (records->model()->rowCount() > 0 && Selected_Row(*records) < 0)
        records->selectRow(0);
    records->setFocus();
}

void winMAIN::Build_Configuration_Page()
{
    m_controls.Get<QWidget>(QStringLiteral("canvasLogo"))->show();
    Button_Activate(HOME, Right_Edge(), -1);
    m_configuration_page->Listbox_CONFIGURE_Load();
    last_row = -1;
    m_controls.Get<QTableWidget>(QStringLiteral("lb_CONFIGURE"))->clearSelection();
    m_controls.Get<QLineEdit>(QStringLiteral("new_cat_name"))->clear();
    new_cat_name_changed = false;
}

void winMAIN::Build_Favorites_Page()
{
    const int w = Tool(PREV)->width();
    const int R = Right_Edge();
    m_controls.Get<QWidget>(QStringLiteral("canvasLogo"))->show();
    Button_Activate(SHW_PW, R - 2 * w, -1);
    Button_Activate(FAV_DEL, R - w, -1);
    Button_Activate(HOME, R, -1);
    if (Module1::reload_favorites)
        m_favorites_page->listbox_FAVORITES_Load();
}

void winMAIN::Build_Documents_Page()
{
    const int w = Tool(PREV)->width();
    const int R = Right_Edge();
    Module1::Set_Current_Table({QStringLiteral("DOCUMENTS"), DocumentsPage::PDOC_Title()});
    Module1::personal_doc_flag = true;
    Module1::update_personal_documents();
    m_controls.Get<QWidget>(QStringLiteral("canvasLogo"))->show();
    Button_Activate(FAV, R - w, -1);
    Button_Activate(HOME, R, -1);
}

void winMAIN::Build_Password_Page()
{
    const int w = Tool(PREV)->width();
    const int R = Right_Edge();
    m_controls.Get<QWidget>(QStringLiteral("canvasLogo"))->show();
    Button_Activate(FAV, R - w, -1);
    Button_Activate(HOME, R, -1);
    m_password_page->Collect_Passwords();
}

// The right-most button's left edge: one button width and a margin in from
// the window's right edge; the buttons to its left follow at widths apart.
int winMAIN::Right_Edge() const
{
    return centralWidget()->width() - Tool(PREV)->width() - kRightMargin;
}

// Where PREF sits on the pages that place it low.
int winMAIN::Bottom_Line() const
{
    return centralWidget()->height() - kBottomLine;
}

// ---------------------------------------------------------------- titles

void winMAIN::Set_Title(const QString& text)
{
    m_open_title = text;
    setWindowTitle(Open_Title());
}

// A sub-record editor open under the lock gets its title back with the
// pages.
void winMAIN::Show_Lock_Title(const QString& title)
{
    setWindowTitle(title.isEmpty() ? Open_Title() : title);
}

QString winMAIN::Open_Title() const
{
    return m_open_title.isEmpty() ? Page_Title(m_pages->currentIndex()) : m_open_title;
}

// ---------------------------------------------------------------- toolbar state

QWidget* winMAIN::Tool(int index) const
{
    return m_controls.Get<QWidget>(QStringLiteral("btn_tool"), index);
}

void winMAIN::Set_Button_State(int index, bool on)
{
    Tool(index)->setVisible(on);
    Tool(index)->setEnabled(on && Command_Registry::Has(QString::fromLatin1(kToolbar[index].word)));
    if (index == PREV || index == NEXT) {
        Tool(PREV)->setVisible(on);
        Tool(NEXT)->setVisible(on);
        m_controls.Get<QWidget>(QStringLiteral("nav_LBL"))->setVisible(on);
    }
}

int winMAIN::Button_Activate(int index, int left, int top)
{
    QWidget* button = Tool(index);
    button->move(left > 0 ? left : button->x(), top > 0 ? top : button->y());
    Set_Button_State(index, true);
    return left + button->width();
}

// A hidden button stays disabled, so that a page's layout alone says which
// commands it offers; so does a button whose word has no handler.
void winMAIN::Set_Enabled(int index, bool on)
{
    Tool(index)->setEnabled(on && !Tool(index)->isHidden() && Command_Registry::Has(QString::fromLatin1(kToolbar[index].word)));
}

void winMAIN::Button_Deactivate(int index)
{
    Set_Button_State(index, false);
}

void winMAIN::Refresh_Buttons()
{
    for (int index = PREV; index <= SNAP; ++index) {
        if (!Tool(index)->isHidden())
            Tool(index)->update();
    }
}

void winMAIN::Button_Update()
{
    Enabling_State state;
    state.page = m_pages->currentIndex();
    state.click_is_ok = click_is_ok;
    state.record_pointer = Module1::Record_Pointer;
    state.record_mode = Module1::Record_Mode;
    state.record_changed = Module1::Record_Changed;
    state.record_rows = m_controls.Get<QTableView>(QStringLiteral("lb_SELECT"))->model()->rowCount();
    for (const Enabling& flag : Enabled_Buttons(state))
        Set_Enabled(flag.index, flag.enabled);
    Tool(PREV)->update();
    Tool(NEXT)->update();
    if (!m_controls.Get<QWidget>(QStringLiteral("inp_LISTBOX"))->isHidden())
        m_entry_page->Sub_Records().Update_LB_Buttons();
    Event_EnableMenuItems();
}

// ---------------------------------------------------------------- record position

int winMAIN::Selected_Record_Row() const
{
    return Selected_Row(*m_controls.Get<QTableView>(QStringLiteral("lb_SELECT")));
}

std::optional<int> winMAIN::Selected_Record_ID() const
{
    const int row = Selected_Record_Row();
    if (row < 0)
        return std::nullopt;
    return m_controls.Get<RecordListView>(QStringLiteral("lb_SELECT"))->Rows().Record_ID(row);
}

void winMAIN::Set_Pointer(int row)
{
    auto* records = m_controls.Get<QTableView>(QStringLiteral("lb_SELECT"));
    if (row >= 0 && row < records->model()->rowCount())
        records->selectRow(row);
    update_nav_label();
}

void winMAIN::update_nav_label()
{
    // The table's count, not the list's rows: a list can hold rows that the
    // table no longer has.
    const int total = modDATABASE::Get_Rowcount(Module1::current_table);
    const int row = Selected_Record_Row();
    m_controls.Get<QLabel>(QStringLiteral("nav_LBL"))->setText(Position_Text(row, total));
    Set_Enabled(PREV, row >= 1 && total >= 2);
    Set_Enabled(NEXT, total >= 2 && row >= 0 && row < total - 1);
    Tool(PREV)->update();
    Tool(NEXT)->update();

    // FAV is enabled by the page's layout; here it only goes off while
    // there is no favourite to show.
    if (Count(QStringLiteral("SELECT count(*) as cnt FROM zsys_FAVORITES")) < 1)
        Set_Enabled(FAV, false);
    const int is_favourite
        = Count(QStringLiteral("SELECT COUNT(display_order) as cnt FROM zsys_Favorites WHERE table_name=?1 and record_id=?2"),
                {Module1::current_table, QString::number(Module1::Record_ID[0])});
    // A record never saved cannot be kept.
    Set_Enabled(FAV_ADD, Module1::Record_ID[0] >= 0 && is_favourite == 0);
    auto* favourites = m_controls.Get<QAbstractItemView>(QStringLiteral("lb_FAVORITES"));
    Set_Enabled(FAV_DEL, Selected_Row(*favourites) >= 0);
    for (const int index : {FAV, FAV_ADD, FAV_DEL})
        Tool(index)->update();
    Refresh_Buttons();
    Event_EnableMenuItems();
}

// ---------------------------------------------------------------- keys and search

// Behind closed doors no key reaches a page.
bool winMAIN::Event_KeyDown(const QString& key, bool command_held)
{
    if (Doors_Closed())
        return false;
    const int page = m_pages->currentIndex();
    if (page == 0 && Module1::Enter_KEY(key) && m_controls.Get<FileBox>(QStringLiteral("lb_CATEGORY"))->ListIndex() >= 0)
        action_COMMAND(QStringLiteral("GO"));
    if (page == 1 && Module1::Enter_KEY(key) && Selected_Record_Row() >= 0)
        action_CURRENT_RECORD();
    if (!modSEARCH::search_results.isEmpty() && command_held && key.compare(QLatin1String("G"), Qt::CaseInsensitive) == 0) {
        m_record_list_page->Search_Next();
        return true;
    }
    return false;
}

// A record that is gone opens nothing; the page shown stays.
void winMAIN::action_CURRENT_RECORD()
{
    if (!Save_Changed_Record()())
        return;
    if (!RecordEntryPage::Record_Exists(Module1::current_table, Module1::Record_ID[0]))
        return;
    m_record_list_page->Follow_Record(Module1::current_table, Module1::Record_ID[0]);
    m_entry_page->Build_Screen(Module1::current_table, Module1::current_title);
    Switch_Panel(2, false);
    m_entry_page->Set_Current_Record();
}

void winMAIN::keyPressEvent(QKeyEvent* event)
{
    const QString key = Module1::Key_Text(*event);
    if (Event_KeyDown(key, event->modifiers().testFlag(Qt::ControlModifier)))
        event->accept();
    else
        QMainWindow::keyPressEvent(event);
}

// Any edit of the text forgets where the last search stood.
void winMAIN::Follow_Search_Field()
{
    auto* field = m_controls.Get<QLineEdit>(QStringLiteral("SRCHText"));
    connect(field, &QLineEdit::textChanged, this, [] { modSEARCH::Reset_Search(false); });
    new Search_Keys(*field, *m_record_list_page, *this);
}
