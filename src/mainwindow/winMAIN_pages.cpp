// The main window's pages: the page switch, the titles, the toolbar's state,
// the record position and the keys that the window itself takes.
#include "mainwindow/winMAIN.h"

#include "fields/controls/RecordGate.h"
#include "fields/controls/WindowPage.h"
#include "fields/controls/classSEARCH_INPUT.h"
#include "fields/key_text.h"
#include "fields/modSEARCH.h"
#include "fields/run_state.h"
#include "mainwindow/Toolbar.h"
#include "navigation/CategoryListPage.h"
#include "navigation/FavoritesPage.h"
#include "navigation/RecordListPage.h"
#include "recordscreen/RecordEntryPage.h"
#include "shell/MenuBar1.h"
#include "shell/core/command_registry.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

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

QString Page_Title(Page page)
{
    switch (page) {
    case Page::Category_List: return QStringLiteral("Select a Category [List View]");
    case Page::Record_List: return QStringLiteral("Record Selection");
    case Page::Record_Entry: return Module1::Record_Mode == 0 ? QStringLiteral("Add NEW Record") : QStringLiteral("Edit Record");
    case Page::Configuration: return QStringLiteral("Configure Category Display");
    case Page::Favorites: return QStringLiteral("Favorite Data Records");
    case Page::Icon_Grid: return QStringLiteral("Select a Category [Icon View]");
    default: return QString();
    }
}

// The count of the first row's "cnt", 0 when the query fails (the failure
// has been reported by then).
int Count(const QString& statement, const QStringList& values = {})
{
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
// focus on, and Return is done with. The keypad's Enter is no search key:
// the field takes it without effect. The window never also handles either.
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
            // Left to the window, Enter would open the selected record.
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Tab)
                m_searcher.Search_FOR(m_field.text());
            return key == Qt::Key_Return || key == Qt::Key_Enter;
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

void winMAIN::Switch_Panel(Page page, bool force)
{
    if (Module1::no_switch)
        return;
    if (Module1::ReOrder)
        force = true;
    if (page == Page::Category_List && modOPTIONS::optionICON_VIEW)
        page = Page::Icon_Grid;
    if (page != Current_Page() || force)
        Build_Page(page);
    // The search box serves both record pages, whatever record the entry
    // page shows; it follows the page that the build left shown.
    const Page shown = Current_Page();
    const bool search = shown == Page::Record_List || shown == Page::Record_Entry;
    m_controls.Get<QWidget>(QStringLiteral("mySpotlight"))->setVisible(search);
    Button_Update();
    update_nav_label();
}

Page winMAIN::Current_Page() const
{
    return static_cast<Page>(m_pages->currentIndex());
}

QWidget* winMAIN::Page_Widget(Page page) const
{
    return m_pages->widget(int(page));
}

Window_Page& winMAIN::Page_At(Page page) const
{
    return *m_page_list.at(size_t(page));
}

Window_Page& winMAIN::Shown_Page() const
{
    return Page_At(Current_Page());
}

void winMAIN::Build_Page(Page page)
{
    m_controls.Get<QWidget>(QStringLiteral("canvas_page_top"))->show();
    Shown_Page().Leave_Page();
    const int build = ++m_page_builds;
    // Whatever the new page shows, it must not lose an edit in progress: a
    // record that could not be saved keeps its page.
    if (!Record_Gate::May_Leave())
        return;
    Module1::Record_Mode = 1;
    MenuBar1::Item(QStringLiteral("RecordsMenu"))->setEnabled(false);
    for (int index = 0; index < kTools; ++index)
        Button_Deactivate(index);
    m_controls.Get<QWidget>(QStringLiteral("canvasLogo"))->hide();
    setBTN_VIEW(false);

    // The documents tiles stand for the category page while they are the
    // category view, except when coming from the configuration or lookup.
    const Page shown = Current_Page();
    if ((page == Page::Category_List || page == Page::Icon_Grid) && Module1::personal_doc_flag
        && (shown == Page::Record_List || shown == Page::Record_Entry || shown == Page::Favorites))
        page = Page::Documents;

    Window_Page& next = Page_At(page);
    Lay_Out_Tools(next.Tools());
    next.Open_Page();
    // The list of an empty category goes on to a new record: the page that
    // its load built and titled stays shown.
    if (m_page_builds != build)
        return;
    m_pages->setCurrentIndex(static_cast<int>(page));
    next.Page_Shown();
    Set_Title(QString());
}

// The right-hand row stands one button width apart from the right edge
// leftwards; the left-hand row starts at kRowStart.
void winMAIN::Lay_Out_Tools(const Tool_Layout& tools)
{
    const int R = Right_Edge();
    const int w = Tool(PREV)->width();
    int x = kRowStart;
    for (const Toolbar::Index index : tools.left_row)
        x = Button_Activate(index, x, -1);
    int right = R;
    for (const Toolbar::Index index : tools.right_row) {
        Button_Activate(index, right, -1);
        right -= w;
    }
    if (!tools.low_pref_help.isEmpty()) {
        Button_Activate(PREF, R, Bottom_Line());
        Tool(PREF)->setToolTip(tools.low_pref_help);
    }
    m_controls.Get<QWidget>(QStringLiteral("canvas_page_top"))->setVisible(tools.banner);
    m_controls.Get<QWidget>(QStringLiteral("canvasLogo"))->setVisible(tools.logo);
    setBTN_VIEW(tools.view_buttons);
    if (!tools.record_tools)
        return;
    MenuBar1::Item(QStringLiteral("RecordsMenu"))->setEnabled(true);
    auto* label = m_controls.Get<QWidget>(QStringLiteral("nav_LBL"));
    const QRect search = m_controls.Get<QWidget>(QStringLiteral("mySpotlight"))->geometry();
    label->move(search.left() + (search.width() - label->width()) / 2, search.top() + kLabelBelowSearch);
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
    return m_open_title.isEmpty() ? Page_Title(Current_Page()) : m_open_title;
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
    state.page = Current_Page();
    state.click_is_ok = m_category_page->click_is_ok;
    state.record_pointer = Module1::Record_Pointer;
    state.record_mode = Module1::Record_Mode;
    state.record_changed = Module1::Record_Changed;
    state.record_rows = m_record_list_page->Row_Count();
    for (const Enabling& flag : Enabled_Buttons(state))
        Set_Enabled(flag.index, flag.enabled);
    Tool(PREV)->update();
    Tool(NEXT)->update();
    m_entry_page->Update_Sub_Record_Buttons();
    Event_EnableMenuItems();
}

// ---------------------------------------------------------------- record position

int winMAIN::Selected_Record_Row() const
{
    return m_record_list_page->Selected_Row();
}

std::optional<int> winMAIN::Selected_Record_ID() const
{
    const int row = Selected_Record_Row();
    if (row < 0)
        return std::nullopt;
    return m_record_list_page->Record_ID(row);
}

void winMAIN::Set_Pointer(int row)
{
    m_record_list_page->Select_Row(row);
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
    Set_Enabled(FAV_DEL, m_favorites_page->Row_Chosen());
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
    Shown_Page().Key_Down(key);
    if (!modSEARCH::search_results.isEmpty() && command_held && key.compare(QLatin1String("G"), Qt::CaseInsensitive) == 0) {
        m_record_list_page->Search_Next();
        return true;
    }
    return false;
}

void winMAIN::action_CURRENT_RECORD()
{
    Leave_Record_Then([this] { Open_Current_Record(); });
}

// A record that is gone opens nothing; the page shown stays.
void winMAIN::Open_Current_Record()
{
    if (!RecordEntryPage::Record_Exists(Module1::current_table, Module1::Record_ID[0]))
        return;
    m_record_list_page->Follow_Record(Module1::current_table, Module1::Record_ID[0]);
    m_entry_page->Build_Screen(Module1::current_table, Module1::current_title);
    // Filled before it shows, the page never shows the record it held last
    // under this one's counter; a long note follows as it is read.
    m_entry_page->RECORD_LOAD();
    Switch_Panel(Page::Record_Entry, false);
    m_entry_page->Edit_Loaded_Record();
}

void winMAIN::Load_Current_Record()
{
    m_entry_page->Set_Current_Record();
}

void winMAIN::Update_Search_Box()
{
    m_controls.Get<QWidget>(QStringLiteral("mySpotlight"))->setVisible(Selected_Record_Row() >= 0);
}

void winMAIN::Show_Search_Hits(int found)
{
    m_controls.Get<classSEARCH_INPUT>(QStringLiteral("mySpotlight"))->Found(found);
}

void winMAIN::Show_Search_Running(bool running)
{
    m_controls.Get<classSEARCH_INPUT>(QStringLiteral("mySpotlight"))->Searching(running);
}

void winMAIN::Repaint_Banner()
{
    m_controls.Get<QWidget>(QStringLiteral("canvas_page_top"))->update();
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
