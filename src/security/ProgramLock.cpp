#include "security/ProgramLock.h"

#include "fields/run_state.h"
#include "fields/state_events.h"
#include "security/LockDoors.h"
#include "security/LockHost.h"
#include "security/LockShield.h"
#include "security/PanelLock.h"
#include "shell/core/App.h"
#include "shell/core/long_work.h"
#include "shell/core/modOPTIONS.h"
#include "store/database_key.h"
#include "store/modDATABASE.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace {

constexpr int kPanelTop = 310;

} // namespace

Program_Lock::Program_Lock(Lock_Host& host, QWidget& surface)
    : QObject(&surface)
    , m_host(host)
    , m_surface(surface)
    , m_lockdownTime(Module1::Now())
    , m_activity([this] { Reset_Lockdown(); })
{
    // Made last, so that the doors lie above every page and the panel above them.
    m_doors = new Lock_Doors(surface);
    m_panel = new Panel_Lock(&surface);
    m_panel->move((surface.width() - Panel_Lock::kWidth) / 2, kPanelTop);
    m_panel->raise();
    m_shield = new Lock_Shield(surface, *m_panel, this);

    connect(m_doors, &Lock_Doors::Moved, this, [this] { m_host.Show_Pages(true); });
    connect(m_doors, &Lock_Doors::Opened, this, [this] { m_host.Show_View_Buttons(true); });
    connect(m_panel, &Panel_Lock::Value, this, &Program_Lock::Panel_Lock1_Value);
    connect(&Module1::Events(), &Module1::State_Events::User_Activity, this, &Program_Lock::Reset_Lockdown);

    m_idleTimer.setInterval(kIdleCheckMs);
    connect(&m_idleTimer, &QTimer::timeout, this, &Program_Lock::TimerLockdown_Action);
    m_idleTimer.start();
    // The wait for a password ends when the window closes.
    surface.window()->installEventFilter(this);
}

void Program_Lock::Reset_Lockdown()
{
    m_lockdownTime = Module1::Now().addSecs(qint64(modOPTIONS::optionLockDown) * 60);
}

// An empty key in force (no password asked yet, or none to ask) never locks.
void Program_Lock::TimerLockdown_Action()
{
    if (modOPTIONS::optionLockDown != 0 && !modCRYPTO::Cypher_Key.isEmpty() && Module1::Now() >= m_lockdownTime)
        lockdown_program(false, true);
}

void Program_Lock::lockdown_program(bool force, bool ask)
{
    if (modOPTIONS::optionLockDown == 0 && !force)
        return;
    // A question already waiting keeps the panel; a program with no key in
    // force has nothing that would open it. Long work under way would end
    // under the doors, its busy window hidden with the other windows.
    if (Prompt_Waiting() || modCRYPTO::Cypher_Key.isEmpty() || Long_Work::Under_Way())
        return;
    m_idleTimer.stop();
    Door_CLOSE();
    Hide_Other_Windows();
    if (!ask || !Unlock())
        return;
    Show_Other_Windows();
    Reset_Lockdown();
    m_idleTimer.start();
    Door_OPEN();
}

// Asks until the answer opens the lock: any answer for a plain database,
// the exact key in force for an encrypted one. False when the program ends
// while it waits.
bool Program_Lock::Unlock()
{
    for (;;) {
        const QString answer = Get_DB_Password();
        if (answer.isEmpty())
            return false;
        if (!modDATABASE::Database_Is_Encrypted || answer == modCRYPTO::Cypher_Key)
            return true;
    }
}

void Program_Lock::Door_CLOSE()
{
    m_doors->Close();
    m_panel->raise();
    m_closed = true;
    m_shield->Raise();
    m_host.set_menu(false);
    m_host.Show_Pages(false);
    m_host.Show_View_Buttons(false);
    m_surface.window()->update();
    m_host.Show_Lock_Title(QStringLiteral("Program is Locked"));
}

void Program_Lock::Door_OPEN()
{
    m_panel->hide();
    m_doors->Open();
    m_closed = false;
    m_shield->Lower();
    m_host.set_menu(true);
    m_host.Show_Lock_Title(QString());
    Reset_Lockdown();
}

void Program_Lock::timer_door_Action()
{
    m_doors->timer_door_Action();
}

QString Program_Lock::Get_DB_Password()
{
    modCRYPTO::Temp_Cypher_Key.clear();
    m_panel->Initialize();
    m_panel->show();
    m_panel->raise();
    m_panel->Focus_Field();
    QEventLoop wait;
    // A wait begun inside another one gives it back its place when done.
    QEventLoop* const outer = std::exchange(m_wait, &wait);
    while (modCRYPTO::Temp_Cypher_Key.isEmpty() && Wait_May_Go_On())
        wait.exec();
    m_wait = outer;
    return modCRYPTO::Temp_Cypher_Key;
}

bool Program_Lock::Wait_May_Go_On() const
{
    return !App::Quit_Requested() && m_surface.window()->isVisible();
}

void Program_Lock::Panel_Lock1_Value(const QString& password)
{
    modCRYPTO::Temp_Cypher_Key = password;
    m_panel->hide();
    if (m_wait)
        m_wait->quit();
}

bool Program_Lock::eventFilter(QObject* watched, QEvent* event)
{
    // Looked at once the close or hide is done, when the window's
    // visibility tells whether it really went.
    if (m_wait && (event->type() == QEvent::Close || event->type() == QEvent::Hide))
        QMetaObject::invokeMethod(m_wait, &QEventLoop::quit, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

// Every other window of the program goes while the program is locked, a
// modal dialog included. Its platform window is hidden rather than the
// dialog, so that the dialog's own wait goes on and it comes back as it was.
void Program_Lock::Hide_Other_Windows()
{
    QWidget* main_window = m_surface.window();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget == main_window || !widget->isVisible() || !widget->windowHandle())
            continue;
        if (widget->windowType() == Qt::Popup) {
            widget->close();
            continue;
        }
        if (widget->windowType() == Qt::ToolTip)
            continue;
        widget->windowHandle()->setVisible(false);
        m_hiddenWindows.append(widget);
    }
    main_window->activateWindow();
}

void Program_Lock::Show_Other_Windows()
{
    for (const QPointer<QWidget>& widget : std::as_const(m_hiddenWindows))
        if (widget && widget->windowHandle())
            widget->windowHandle()->setVisible(true);
    m_hiddenWindows.clear();
}
