#pragma once

#include "fields/seam.h"
#include "security/LockHost.h"

#include <QDateTime>
#include <QMainWindow>

class Program_Lock;

// The program's main window: one for the whole run, reached through
// Instance(). It carries the menu bar, the pages (still to come) and the
// lock doors that cover them while the program is locked.
class winMAIN : public QMainWindow, private Lock_Host
{
public:
    static winMAIN* Instance();
    // Deletes the window, menu bar included (tests).
    static void Reset();

    // The doors, the lock panel and the idle lock over the window.
    Program_Lock& Lock() const { return *m_lock; }
    // Covers the pages, hides the menus and says that the program is locked.
    void Door_CLOSE();
    // Opens the doors, shows the menus, gives back the title and restarts
    // the idle time.
    void Door_OPEN();
    bool Doors_Closed() const;

    // Shows or hides the menus that a locked program must not offer.
    void set_menu(bool show) override;
    bool allowed_to_change_menus = false;

    // The idle lock comes due optionLockDown minutes from now.
    void Reset_Lockdown();
    QDateTime Lockdown_Time() const;

    void Switch_Panel(int page, bool force);
    int Current_Page() const { return m_page; }

    // Saves a record changed on the record-entry page before the database
    // closes; the record-entry page installs it. False when the save failed.
    static Seam<bool()>& Save_Changed_Record();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    winMAIN();
    void registerMenuHandlers();
    void Show_Pages(bool show) override;
    void Show_View_Buttons(bool show) override;
    void Set_Title(const QString& title) override;

    QWidget* m_pages = nullptr;
    Program_Lock* m_lock = nullptr;
    int m_page = -1;
    bool m_closed = false;
};
