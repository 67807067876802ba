#pragma once

#include "fields/seam.h"
#include "mainwindow/ControlSet.h"
#include "security/LockHost.h"

#include <QDateTime>
#include <QMainWindow>
#include <QStringList>

class CompletionNotice;
class Program_Lock;
class QStackedWidget;
class QTimer;
class RecordEntryPage;

// The program's main window: one for the whole run, reached through
// Instance(). Its content has the fixed size 1000 x 697: the top strip
// (logo, toolbar, search box), the page banner, the eight pages on one
// stacked panel below the strip, the completion notice and the lock doors
// over them. Every control is created once, with the window, and is reached
// by its name (and index) through Controls().
class winMAIN : public QMainWindow, private Lock_Host
{
public:
    static winMAIN* Instance();
    // Deletes the window, menu bar included (tests).
    static void Reset();

    const ControlSet& Controls() const { return m_controls; }
    RecordEntryPage& Entry_Page() const { return *m_entry_page; }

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
    int Current_Page() const;

    // Takes a command word of the toolbar, keys and menus. The words are not
    // acted on yet; each one received is kept (Received_Commands).
    void action_COMMAND(const QString& word);
    const QStringList& Received_Commands() const { return m_commands; }

    // A toolbar button was pressed. The record-stepping buttons drop a press
    // that would step past either end of the record list.
    void btn_tool_Action(int index, const QString& word);

    // Shows the view button that leads to the other category view, or none.
    void setBTN_VIEW(bool show);
    // Either view button: the category page comes back in the other view.
    void btnVIEW_Action();

    // Shows the completion notice with the text for 1500 ms, centred a third
    // of the way down the window.
    void Task_Complete(const QString& text);
    // The notice's time is up.
    void Timer_complete_Action();

    // Saves a record changed on the record-entry page before the database
    // closes; the record-entry page installs it. False when the save failed.
    static Seam<bool()>& Save_Changed_Record();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    winMAIN();
    void registerMenuHandlers();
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
    void Set_Title(const QString& title) override;

    ControlSet m_controls;
    QStackedWidget* m_pages = nullptr;
    RecordEntryPage* m_entry_page = nullptr;
    CompletionNotice* m_notice = nullptr;
    QTimer* m_notice_timer = nullptr;
    Program_Lock* m_lock = nullptr;
    QStringList m_commands;
    bool m_closed = false;
};
