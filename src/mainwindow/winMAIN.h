#pragma once

#include "fields/seam.h"

#include <QDateTime>
#include <QMainWindow>

// The program's main window: one for the whole run, reached through
// Instance(). It carries the menu bar, the pages (still to come) and the
// lock doors that cover them while the program is locked.
class winMAIN : public QMainWindow
{
public:
    static winMAIN* Instance();
    // Deletes the window, menu bar included (tests).
    static void Reset();

    // Covers the pages, hides the menus and says that the program is locked.
    void Door_CLOSE();
    // Uncovers the pages, shows the menus, gives back the title and
    // restarts the idle time.
    void Door_OPEN();
    bool Doors_Closed() const;

    // Shows or hides the menus that a locked program must not offer.
    void set_menu(bool show);
    bool allowed_to_change_menus = false;

    // The idle lock comes due optionLockDown minutes from now.
    void Reset_Lockdown();
    QDateTime Lockdown_Time() const { return m_lockdownTime; }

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

    QWidget* m_pages = nullptr;
    QWidget* m_doors = nullptr;
    QString m_openTitle;
    QDateTime m_lockdownTime;
    int m_page = -1;
    bool m_closed = false;
};
