#include "mainwindow/winMAIN.h"

#include "fields/messages.h"
#include "fields/run_state.h"
#include "shell/MenuBar1.h"
#include "shell/SetWindow.h"
#include "shell/Startup.h"
#include "shell/UpdateCheck.h"
#include "shell/winABOUT.h"
#include "shell/winSPLASH.h"
#include "shell/core/App.h"
#include "shell/core/ProgramIdentity.h"
#include "shell/core/modOPTIONS.h"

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

    // The doors lie over the pages in the same cell of the grid.
    auto* content = new QWidget();
    auto* grid = new QGridLayout(content);
    // The pages and doors lie below the 56-pixel top strip.
    grid->setContentsMargins(0, 56, 0, 0);
    m_pages = plainPanel(QStringLiteral("PagePanel1"), QColor(0xF2, 0xF2, 0xF2));
    m_doors = plainPanel(QStringLiteral("Doors"), QColor(0x4A, 0x4F, 0x57));
    grid->addWidget(m_pages, 0, 0);
    grid->addWidget(m_doors, 0, 0);
    m_doors->hide();
    // The content has the fixed size of the design; the window fits around
    // it and the menu bar, and cannot be resized.
    content->setFixedSize(1000, 697);
    setCentralWidget(content);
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
    if (!Doors_Closed())
        m_openTitle = windowTitle();
    m_doors->show();
    m_doors->raise();
    m_pages->hide();
    set_menu(false);
    setWindowTitle(QStringLiteral("Program is Locked"));
}

void winMAIN::Door_OPEN()
{
    m_doors->hide();
    m_pages->show();
    set_menu(true);
    setWindowTitle(m_openTitle);
    Reset_Lockdown();
}

bool winMAIN::Doors_Closed() const
{
    return !m_doors->isHidden();
}

void winMAIN::Reset_Lockdown()
{
    m_lockdownTime = Module1::Now().addSecs(qint64(modOPTIONS::optionLockDown) * 60);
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
