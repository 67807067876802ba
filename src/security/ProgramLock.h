#pragma once

#include "security/ActivityFilter.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class Lock_Doors;
class Lock_Host;
class Lock_Shield;
class Panel_Lock;
class QEventLoop;
class QWidget;

// The program lock of the main window: the doors and the lock panel over
// it, the idle check that locks the program after optionLockDown minutes
// without a key press or mouse click, and the question for the database
// password that the panel asks.
class Program_Lock : public QObject
{
    Q_OBJECT

public:
    static constexpr int kIdleCheckMs = 10000;

    // Lays the doors and the panel over the surface (the window's content,
    // whose size they take), above every control already on it.
    Program_Lock(Lock_Host& host, QWidget& surface);

    // Restarts the idle time: the lock comes due optionLockDown minutes from now.
    void Reset_Lockdown();
    QDateTime Lockdown_Time() const { return m_lockdownTime; }
    // The idle check (the idle timer's tick; tests call it directly).
    void TimerLockdown_Action();
    // Locks and, when ask is true, waits for the password that opens it.
    // force locks even when the idle lock is switched off. Nothing locks
    // while long work is under way (Long_Work).
    void lockdown_program(bool force, bool ask);

    // Covers the window at once; the menus go and the title says so. Until
    // the doors open again nothing outside the panel takes a key, a click or
    // the focus.
    void Door_CLOSE();
    // Starts opening the doors; the menus and the page's title come back.
    void Door_OPEN();
    // From Door_CLOSE until the next Door_OPEN.
    bool Doors_Closed() const { return m_closed; }
    // One step of the doors' opening (their timer's tick).
    void timer_door_Action();

    // Asks for the database password on the panel and waits for it. Empty
    // only when the wait ended because the program quits or the window closed.
    QString Get_DB_Password();
    bool Prompt_Waiting() const { return m_wait != nullptr; }

    Panel_Lock& Panel_Lock1() const { return *m_panel; }
    Lock_Doors& Doors() const { return *m_doors; }
    const QTimer& TimerLockdown() const { return m_idleTimer; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Unlock();
    bool Wait_May_Go_On() const;
    void Panel_Lock1_Value(const QString& password);
    void Hide_Other_Windows();
    void Show_Other_Windows();

    Lock_Host& m_host;
    QWidget& m_surface;
    Lock_Doors* m_doors = nullptr;
    Panel_Lock* m_panel = nullptr;
    Lock_Shield* m_shield = nullptr;
    QTimer m_idleTimer;
    QDateTime m_lockdownTime;
    bool m_closed = false;
    QEventLoop* m_wait = nullptr;
    QList<QPointer<QWidget>> m_hiddenWindows;
    Activity_Filter m_activity;
};
