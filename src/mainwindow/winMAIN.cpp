#include "mainwindow/winMAIN.h"

#include "fields/messages.h"
#include "security/ProgramLock.h"
#include "shell/MenuBar1.h"
#include "shell/SetWindow.h"
#include "shell/Startup.h"
#include "shell/UpdateCheck.h"
#include "shell/winABOUT.h"
#include "shell/winSPLASH.h"
#include "shell/core/App.h"
#include "shell/core/ProgramIdentity.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>

namespace {

QPointer<winMAIN> g_window;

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

QWidget* plainPanel(const QString& name, const QColor& colour)
{
    auto* panel = new QWidget();
    panel->setObjectName(name);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    return panel;
}

} // namespace

winMAIN* winMAIN::Instance()
{
    if (!g_window)
        g_window = new winMAIN();
    return g_window;
}

void winMAIN::Reset()
{
    delete g_window;
    Save_Changed_Record().Restore_Default();
}

Seam<bool()>& winMAIN::Save_Changed_Record()
{
    static Seam<bool()> seam([] { return true; });
    return seam;
}

winMAIN::winMAIN()
{
    setObjectName(QStringLiteral("winMAIN"));
    setWindowTitle(PGM_Name);
    setMenuBar(MenuBar1::Bar());
    // The bar keeps its height while the locked program hides every menu,
    // so the window does not jump at each lock.
    menuBar()->setMinimumHeight(menuBar()->sizeHint().height());

    auto* content = new QWidget();
    auto* grid = new QGridLayout(content);
    // The pages lie below the 56-pixel top strip.
    grid->setContentsMargins(0, 56, 0, 0);
    m_pages = plainPanel(QStringLiteral("PagePanel1"), QColor(0xF2, 0xF2, 0xF2));
    grid->addWidget(m_pages, 0, 0);
    // The content has the fixed size of the design; the window fits around
    // it and the menu bar, and cannot be resized.
    content->setFixedSize(1000, 697);
    setCentralWidget(content);
    // Made after every other control, so that the doors and the lock panel
    // lie above them all.
    m_lock = new Program_Lock(*this, *content);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    App::Close_Splash();
    SetWindow::SetRoundWindowTopBottom(*this, 56, 0);

    registerMenuHandlers();
    // A finished download ends the program the way closing this window does.
    modUPDATE::Close_Main_Window().Install([] {
        if (g_window)
            g_window->close();
    });
}

void winMAIN::registerMenuHandlers()
{
    MenuBar1::Handle(QStringLiteral("FileQuit"), [this] { close(); });
    const auto about = [this] {
        if (allowed_to_change_menus)
            App::Show_About();
    };
    MenuBar1::Handle(QStringLiteral("menu_ABOUT"), about);
    MenuBar1::Handle(QStringLiteral("menu_WIN_ABOUT"), about);
    MenuBar1::Handle(QStringLiteral("menu_UPDATES"), [] { modUPDATE::Check_for_Update(true); });
    MenuBar1::Handle(QStringLiteral("menu_LOCKDOWN"), [this] { m_lock->lockdown_program(true, true); });
}

void winMAIN::set_menu(bool show)
{
    allowed_to_change_menus = show;
    for (const QString& name : kLockedMenus)
        MenuBar1::Item(name)->setVisible(show);
    for (const QString& name : kNeverShown)
        MenuBar1::Item(name)->setVisible(false);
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

void winMAIN::Show_Pages(bool show)
{
    m_pages->setVisible(show);
}

// The view buttons come with the category pages.
void winMAIN::Show_View_Buttons(bool /*show*/) {}

// Until the pages give their own titles, the open window bears the
// program's name.
void winMAIN::Set_Title(const QString& title)
{
    setWindowTitle(title.isEmpty() ? PGM_Name : title);
}

void winMAIN::Switch_Panel(int page, bool /*force: the pages that it rebuilds come later*/)
{
    m_page = page;
    MenuBar1::Item(QStringLiteral("RecordsMenu"))->setEnabled(page == 1 || page == 2);
}

// Never refuses: the changed record is saved, the database closed and the
// settings written, then the program ends.
void winMAIN::closeEvent(QCloseEvent* event)
{
    if (m_closed) {
        event->accept();
        return;
    }
    // A record that could not be saved is not given up without asking.
    if (!Save_Changed_Record()()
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
