#include "mainwindow/winMAIN.h"

#include "configdialogs/winUSERFIELDS.h"
#include "exchange/core/modTOOLS.h"
#include "fields/controls/classImageButton.h"
#include "fields/controls/classSEARCH_INPUT.h"
#include "fields/controls/control_making.h"
#include "fields/controls/RecordGate.h"
#include "fields/controls/SearchTextField.h"
#include "fields/messages.h"
#include "fields/module_state.h"
#include "fields/run_state.h"
#include "fields/state_events.h"
#include "mainwindow/StatusCanvases.h"
#include "mainwindow/Toolbar.h"
#include "navigation/CategoryListPage.h"
#include "navigation/ConfigurationPage.h"
#include "navigation/DocumentsPage.h"
#include "navigation/FavoritesPage.h"
#include "navigation/IconGridPage.h"
#include "navigation/PasswordLookupPage.h"
#include "navigation/RecordListPage.h"
#include "recordscreen/RecordEntryPage.h"
#include "security/ProgramLock.h"
#include "shell/DesktopScripts.h"
#include "shell/MenuBar1.h"
#include "shell/SetWindow.h"
#include "shell/Startup.h"
#include "shell/UpdateCheck.h"
#include "shell/winABOUT.h"
#include "shell/winSPLASH.h"
#include "shell/core/App.h"
#include "shell/core/ProgramIdentity.h"
#include "shell/core/long_work.h"
#include "shell/core/modOPTIONS.h"

#include <QAction>
#include <QCloseEvent>
#include <QDebug>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStyleHints>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

using namespace MainWindowControls;

namespace {

QPointer<winMAIN> g_window;

constexpr QSize kContentSize{1000, 697};
// The page panel reaches 25 pixels below the content; what lies there is cut off.
constexpr QRect kPagePanel{0, kStripHeight, 1000, 666};
constexpr QRect kSearchBox{600, 13, 290, 36};
constexpr QPoint kViewButtons{20, 660};
constexpr int kNoticeTime = 1500;
const QColor kDownloadColour(0x1F, 0x23, 0xFF);

const QStringList kLockedMenus = {
    QStringLiteral("menuFILE"),   QStringLiteral("EditMenu"),   QStringLiteral("RecordsMenu"),
    QStringLiteral("menu_Lists"), QStringLiteral("menu_TOOLS"), QStringLiteral("menu_UPDATES"),
    QStringLiteral("HelpMenu"),   QStringLiteral("menu_ABOUT"), QStringLiteral("menu_PREF"),
};

// Items that this platform shows elsewhere or not at all: hidden for good.
const QStringList kNeverShown = {
    QStringLiteral("menu_WIN_ABOUT"), QStringLiteral("menu_WIN_OPTIONS"), QStringLiteral("WinSep1"),
    QStringLiteral("WinSep2"),        QStringLiteral("WinSep3"),
};

void Fill(QWidget& widget, const QColor& colour)
{
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
}

// The window's content: below the top strip it is filled with the ground
// colour of the options, whatever part of it needs a repaint.
class Content_Area : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(0, kStripHeight, width(), height() - kStripHeight), modOPTIONS::optionSKIN_BGCOLOR);
    }
};

void Set_Text_Colour(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    widget.setPalette(palette);
}

// Refuses every further request to close the window while a close is
// saving or asking. The toolkit lets a close request through a modal box
// while a close() is under way, and a second request would then close the
// window behind the box without asking, ending the program whatever the
// answer.
class Close_Requests_Held : public QObject
{
public:
    explicit Close_Requests_Held(QWindow* window)
        : m_window(window)
    {
        if (m_window)
            m_window->installEventFilter(this);
    }
    ~Close_Requests_Held() override
    {
        if (m_window)
            m_window->removeEventFilter(this);
    }
    Close_Requests_Held(const Close_Requests_Held&) = delete;
    Close_Requests_Held& operator=(const Close_Requests_Held&) = delete;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        event->ignore();
        return true;
    }

private:
    QPointer<QWindow> m_window;
};

// The click that opens a page never presses a control of that page: the
// second click of a double click whose first one showed another page goes
// nowhere, with its release (the configuration's Reset Defaults stands where
// the category list has its gear). The first click is the last press, when
// the second came within the double-click time after it.
class Opening_Click_Guard : public QObject
{
public:
    Opening_Click_Guard(QStackedWidget& pages, QWidget& window)
        : QObject(&window)
        , m_window(window)
    {
        connect(&pages, &QStackedWidget::currentChanged, this, [this] { ++m_pages_shown; });
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        const auto* widget = qobject_cast<QWidget*>(target);
        if (!widget || widget->window() != &m_window)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_shown_at_press = m_pages_shown;
            m_press_time = static_cast<QMouseEvent*>(event)->timestamp();
            m_drop_release = false;
            return false;
        case QEvent::MouseButtonDblClick: {
            // A click without a time belongs to no press.
            const quint64 at = static_cast<QMouseEvent*>(event)->timestamp();
            const quint64 limit = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
            m_drop_release = m_shown_at_press != m_pages_shown && m_press_time > 0 && at >= m_press_time
                             && at - m_press_time <= limit;
            return m_drop_release;
        }
        case QEvent::MouseButtonRelease: {
            const bool drop = m_drop_release;
            m_drop_release = false;
            return drop;
        }
        default: return false;
        }
    }

private:
    const QWidget& m_window;
    int m_pages_shown = 0;
    int m_shown_at_press = 0;
    quint64 m_press_time = 0;
    bool m_drop_release = false;
};

} // namespace

winMAIN* winMAIN::Instance()
{
    // Opened only once it is the instance, so that whatever the opening
    // reaches finds this window through Instance().
    if (!g_window) {
        g_window = new winMAIN();
        g_window->Event_Open();
    }
    return g_window;
}

void winMAIN::Reset()
{
    delete g_window;
}

namespace {
const Module_State::Joined main_window_joined(&winMAIN::Reset);
} // namespace

// The pages are deleted with the window's widgets, once this window's own
// members are gone: from here on they reach it no more.
winMAIN::~winMAIN()
{
    for (Window_Page* page : m_page_list)
        page->Set_Host(nullptr);
}

QAction* winMAIN::Menu_Item(const QString& code_name)
{
    return MenuBar1::Item(code_name);
}

void winMAIN::Send_Email(const QString& to, const QString& subject)
{
    App::Send_Email(to, subject);
}

void winMAIN::Send_logon(const QString& url, const QString& user, const QString& password)
{
    App::Send_logon(url, user, password);
}

winMAIN::winMAIN()
{
    setObjectName(QStringLiteral("winMAIN"));
    setWindowTitle(PGM_Name);
    // Close and minimise only: the fixed layout has nothing to zoom into.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setMenuBar(MenuBar1::Bar());
    // The bar keeps its height while the locked program hides every menu,
    // so the window does not jump at each lock.
    menuBar()->setMinimumHeight(menuBar()->sizeHint().height());

    // Before the controls: their first enabling asks for the words.
    Register_Commands();
    CreateControls();
    Open_Controls();
    registerMenuHandlers();
    Follow_State_Events();
    Follow_Search_Field();
    // A finished download ends the program the way closing this window does.
    modUPDATE::Close_Main_Window().Install([] {
        if (g_window)
            g_window->close();
    });
    modUPDATE::Download_Label().Install([](const QString& text, const QColor& colour) {
        if (g_window)
            g_window->Show_Download_Label(text, colour);
        else
            qWarning().noquote() << text;
    });
    // The exports and imports end on this window: the notice, and the list
    // shown built again with the records that came in.
    modTOOLS::Completion_Notice().Install([](const QString& text) {
        if (g_window)
            g_window->Task_Complete(text);
    });
    ConfigDialogs::Install_User_Fields_Dialog(this);
    modTOOLS::Refresh_After_Import().Install([] {
        if (g_window)
            g_window->Show_Added_Records();
    });
}

// The idle lock's first time was set when the lock was made with the
// controls.
void winMAIN::Event_Open()
{
    App::Close_Splash();
    m_entry_page->Set_Font();
    SetWindow::SetRoundWindowTopBottom(*this, kStripHeight, 0);
    // No record is current until a category is opened.
    Module1::Record_ID = {-1, -1};
    Module1::Record_Pointer = -1;
    // No database yet: the category list stays empty until the connection
    // shows the first page again.
    Switch_Panel(Page::Category_List, true);
    // Dropped pictures and files are taken by the photo well alone; the
    // window only lets them reach it.
    setAcceptDrops(true);
}

int winMAIN::Top_After_Activation(int top, int available_top)
{
    return std::max(top, 2 * available_top + 1);
}

void winMAIN::Event_Activate()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const int top = geometry().top();
    const int wanted = Top_After_Activation(top, screen->availableGeometry().top());
    if (wanted != top)
        move(pos().x(), pos().y() + wanted - top);
}

QPoint winMAIN::Centred_Place(const QRect& available, const QSize& frame)
{
    const int left = available.left() + (available.width() - frame.width()) / 2;
    const int top = available.top() + (available.height() - frame.height()) / 2;
    return QPoint(std::max(available.left(), left), std::max(available.top(), top));
}

void winMAIN::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_placed || event->spontaneous())
        return;
    m_placed = true;
    if (const QScreen* on = screen())
        move(Centred_Place(on->availableGeometry(), frameGeometry().size()));
}

void winMAIN::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

// The order of creation is the stacking order: the pages lie lowest, the
// banner over them, the notice over the banner and the doors over all.
void winMAIN::CreateControls()
{
    // The content has the fixed size of the design; the window fits around
    // it and the menu bar, and cannot be resized.
    auto* content = new Content_Area();
    content->setFixedSize(kContentSize);
    setCentralWidget(content);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Create_Pages(content);
    Create_Top_Strip(content);
    Create_Helpers(content);

    // Made after every other control, so that the doors and the lock panel
    // lie above them all.
    m_lock = new Program_Lock(*this, *content);
}

void winMAIN::Create_Pages(QWidget* content)
{
    m_pages = m_controls.Add(QStringLiteral("PagePanel1"), new QStackedWidget(content));
    m_pages->setGeometry(kPagePanel);
    Fill(*m_pages, modOPTIONS::optionSKIN_BGCOLOR);
    // A page reaches this window from the moment it lies on the panel.
    const auto take = [this](auto* page) {
        m_page_list[size_t(m_pages->addWidget(page))] = page;
        page->Set_Host(this);
        return page;
    };
    m_category_page = take(new CategoryListPage(m_controls));
    m_record_list_page = take(new RecordListPage(m_controls));
    m_entry_page = take(new RecordEntryPage(m_controls));
    m_configuration_page = take(new ConfigurationPage(m_controls));
    m_favorites_page = take(new FavoritesPage(m_controls));
    take(new IconGridPage(m_controls, *m_category_page));
    m_documents_page = take(new DocumentsPage(m_controls));
    m_password_page = take(new PasswordLookupPage(m_controls));
    m_pages->setCurrentIndex(0);
    new Opening_Click_Guard(*m_pages, *this);
}

void winMAIN::Create_Tool(int index, QWidget* content)
{
    classImageButton* button = m_controls.Add(QStringLiteral("btn_tool"), index, Toolbar::Make_Tool(index, content));
    connect(button, &classImageButton::Action, this, [this, index](const QString& word) { btn_tool_Action(index, word); });
}

void winMAIN::Create_Top_Strip(QWidget* content)
{
    Create_Tool(9, content);
    for (int index = 7; index >= 0; --index)
        Create_Tool(index, content);

    QLabel* position = m_controls.Add(QStringLiteral("nav_LBL"), Make_Label(content, QStringLiteral("6 of 456"), 10, Qt::AlignHCenter));
    position->setGeometry(209, 38, 100, 11);
    Create_Tool(10, content);

    auto* box = m_controls.Add(QStringLiteral("mySpotlight"), new classSEARCH_INPUT(content));
    box->setGeometry(886, 13, 100, 36);
    box->setFocusPolicy(Qt::NoFocus);
    auto* field = m_controls.Add(QStringLiteral("SRCHText"), new Search_Text_Field(box));
    field->setGeometry(11, 8, 80, 22);
    field->setFrame(false);
    field->setAttribute(Qt::WA_MacShowFocusRect, false);

    QLabel* download = m_controls.Add(QStringLiteral("lblDOWNLOAD"),
                                      Make_Label(content, QStringLiteral("Downloading latest version.."), 16, Qt::AlignLeft));
    QFont font = download->font();
    font.setBold(true);
    font.setItalic(true);
    download->setFont(font);
    Set_Text_Colour(*download, kDownloadColour);
    Make_Opaque(*download);
    download->setGeometry(4, 5, 295, 20);
    download->hide();
    Create_Tool(8, content);
}

void winMAIN::Create_Helpers(QWidget* content)
{
    // The styled-text printing loads its text here and prints from it.
    auto* print_buffer = m_controls.Add(QStringLiteral("ta_print"), new QTextEdit(content));
    print_buffer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    print_buffer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Set_Text_Size(*print_buffer, 16);
    print_buffer->setGeometry(-142, 543, 100, 100);
    print_buffer->hide();

    m_controls.Add(QStringLiteral("canvasLogo"), new LogoCanvas(content))->setGeometry(0, 0, 465, 56);
    for (int index = 11; index <= 13; ++index)
        Create_Tool(index, content);

    const char* const view_icons[] = {"view_tile", "view_list"};
    for (int index = 0; index < 2; ++index) {
        QToolButton* button = m_controls.Add(QStringLiteral("btnVIEW"), index,
                                             Make_Bevel_Button(content, QString::fromLatin1(view_icons[index])));
        button->setGeometry(-100, 655 + 32 * index, 58, 22);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, &winMAIN::btnVIEW_Action);
    }

    m_controls.Add(QStringLiteral("canvas_page_top"), new PageBanner(*m_pages, content))->setGeometry(295, 62, 1000, 80);
    m_notice = m_controls.Add(QStringLiteral("msg_complete"), new CompletionNotice(content));
    m_notice->setGeometry(-57, 100, 100, 21);
    m_notice->hide();
    m_notice_timer = m_controls.Add(QStringLiteral("Timer_complete"), new QTimer(this));
    m_notice_timer->setSingleShot(true);
    m_notice_timer->setInterval(kNoticeTime);
    connect(m_notice_timer, &QTimer::timeout, this, &winMAIN::Timer_complete_Action);
    Create_Tool(14, content);
}

// What the controls do once all of them exist: the search box takes its
// place and its field, the view buttons share one spot, the banner spans
// the page area, the download's text lies over the logo's corner.
void winMAIN::Open_Controls()
{
    auto* box = m_controls.Get<classSEARCH_INPUT>(QStringLiteral("mySpotlight"));
    box->setGeometry(kSearchBox);
    box->AttachTextField(m_controls.Get<QLineEdit>(QStringLiteral("SRCHText")));
    box->Found(-1);
    for (int index = 0; index < 2; ++index)
        m_controls.Get<QWidget>(QStringLiteral("btnVIEW"), index)->move(kViewButtons);
    auto* banner = m_controls.Get<QWidget>(QStringLiteral("canvas_page_top"));
    banner->setGeometry(0, kStripHeight, kContentSize.width(), banner->height());
    auto* download = m_controls.Get<QWidget>(QStringLiteral("lblDOWNLOAD"));
    m_controls.Get<QWidget>(QStringLiteral("canvasLogo"))->stackUnder(download);
}

// A forgotten search hides its count; a cleared one empties the field.
void winMAIN::Follow_State_Events()
{
    connect(&Module1::Events(), &Module1::State_Events::Search_Reset, this, [this](bool clear_text) {
        Show_Search_Hits(-1);
        if (clear_text)
            m_controls.Get<QLineEdit>(QStringLiteral("SRCHText"))->clear();
    });
    connect(&Module1::Events(), &Module1::State_Events::Search_Hits, this, &winMAIN::Show_Search_Hits);
    // The first change of a record makes it cancellable.
    connect(&Module1::Events(), &Module1::State_Events::Record_Changed, this, &winMAIN::Button_Update);
}

// Quit stays within reach of the locked window: the File menu then shows
// it alone. Opened, the menus are brought up to date with the window again.
void winMAIN::set_menu(bool show)
{
    allowed_to_change_menus = show;
    for (const QString& name : kLockedMenus)
        MenuBar1::Item(name)->setVisible(show);
    const QAction* quit = MenuBar1::Item(QStringLiteral("FileQuit"));
    QAction* file = MenuBar1::Item(QStringLiteral("menuFILE"));
    file->setVisible(true);
    for (QAction* item : file->menu()->actions())
        if (item != quit)
            item->setVisible(show);
    for (const QString& name : kNeverShown)
        MenuBar1::Item(name)->setVisible(false);
    if (show)
        Event_EnableMenuItems();
}

void winMAIN::Door_CLOSE()
{
    m_lock->Door_CLOSE();
}

void winMAIN::Door_OPEN()
{
    m_lock->Door_OPEN();
}

bool winMAIN::Doors_Closed() const
{
    return m_lock->Doors_Closed();
}

void winMAIN::Reset_Lockdown()
{
    m_lock->Reset_Lockdown();
}

QDateTime winMAIN::Lockdown_Time() const
{
    return m_lock->Lockdown_Time();
}

// Nothing goes on behind the doors: a search under way would open its hit
// under them.
void winMAIN::Show_Pages(bool show)
{
    if (!show)
        m_record_list_page->Drop_Search();
    m_pages->setVisible(show);
}

// Closed doors hide the view buttons; open ones give back what the page
// switcher chose for the page shown.
void winMAIN::Show_View_Buttons(bool show)
{
    show = show && m_view_buttons_wanted;
    m_controls.Get<QWidget>(QStringLiteral("btnVIEW"), 0)->setVisible(show && !modOPTIONS::optionICON_VIEW);
    m_controls.Get<QWidget>(QStringLiteral("btnVIEW"), 1)->setVisible(show && modOPTIONS::optionICON_VIEW);
}

void winMAIN::btn_tool_Action(int index, const QString& word)
{
    const int rows = m_record_list_page->Row_Count();
    const int pointer = Module1::Record_Pointer;
    if (index == 0 && pointer <= 0)
        return;
    if (index == 1 && (rows < 2 || pointer < 0 || pointer >= rows - 1))
        return;
    if (word.isEmpty())
        return;
    action_COMMAND(word);
    // The command may have changed what the buttons stand for.
    Refresh_Buttons();
}

void winMAIN::setBTN_VIEW(bool show)
{
    m_view_buttons_wanted = show;
    Show_View_Buttons(!Doors_Closed());
}

void winMAIN::btnVIEW_Action()
{
    modOPTIONS::optionICON_VIEW = !modOPTIONS::optionICON_VIEW;
    Switch_Panel(Page::Category_List, true);
}

void winMAIN::Task_Complete(const QString& text)
{
    if (text.isEmpty())
        return;
    // Sized to the text before it is placed, so that it stands centred.
    m_notice->Set_Text(text);
    m_notice->move((kContentSize.width() - m_notice->width()) / 2, (kContentSize.height() - m_notice->height()) / 3);
    m_notice->show();
    m_notice_timer->start();
}

// A list page shown is built again with the new records; behind any other
// page the record list is read again in place, so that List, Previous, Next
// and the position go by the records now stored. The category list keeps its
// counts until it is shown: Print reads the count stored.
void winMAIN::Show_Added_Records()
{
    if (Current_Page() == Page::Category_List || Current_Page() == Page::Record_List) {
        Switch_Panel(Current_Page(), true);
        return;
    }
    m_record_list_page->Reload_Rows();
    Button_Update();
    update_nav_label();
}

void winMAIN::Timer_complete_Action()
{
    m_notice->hide();
    m_notice_timer->stop();
}

// The update download tells its failures here.
void winMAIN::Show_Download_Label(const QString& text, const QColor& colour)
{
    auto* label = m_controls.Get<QLabel>(QStringLiteral("lblDOWNLOAD"));
    label->setText(text);
    Set_Text_Colour(*label, colour);
    label->show();
}

// The changed record is saved (not while locked), the database closed and
// the settings written, then the program ends. Only a record that could
// not be saved may keep the window open.
void winMAIN::closeEvent(QCloseEvent* event)
{
    if (m_closed) {
        event->accept();
        return;
    }
    // The work's end would find the database closed under it.
    if (Long_Work::Under_Way()) {
        event->ignore();
        return;
    }
    const Close_Requests_Held held(windowHandle());
    // A record that could not be saved is not given up without asking. A
    // locked window writes nothing: what was not stored before the lock
    // stays unstored.
    if (!Doors_Closed() && !Record_Gate::May_Leave()
        && !Module1::msgConfirm(QStringLiteral("The record could not be saved"),
                                QStringLiteral("Close the program anyway? The changes will be lost."))) {
        event->ignore();
        return;
    }
    event->accept();
    m_closed = true;
    App::Close_Down();
    App::Quit(0);
}
