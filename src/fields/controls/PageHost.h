#pragma once

#include "fields/controls/page_id.h"

#include <QString>
#include <optional>

class QAction;
class QWidget;

// What the pages and the dialogs over them ask of the window that shows
// them: its commands, the page switch, the toolbar, the title, the record
// position, the idle lock, the menu bar's items and the desktop's mail and
// log-in. The main window is the host; it hands itself to each page as it
// takes the page in, and whoever opens a dialog hands it on.
class Page_Host
{
public:
    virtual ~Page_Host() = default;

    // The window itself: the parent of the dialogs shown over it.
    virtual QWidget* Host_Window() = 0;

    // A command word of the toolbar, keys and menus; saves a changed record
    // first.
    virtual void action_COMMAND(const QString& word) = 0;
    virtual void action_ADD() = 0;
    virtual void action_CURRENT_RECORD() = 0;
    // Deletes the current record (id 0 or more), or with kDeleteAll every
    // record of the category.
    virtual void action_DELETE_PRIMARY(int id) = 0;
    static constexpr int kDeleteAll = -999;

    // Shows the page; with force the page is built again.
    virtual void Switch_Panel(Page page, bool force) = 0;
    virtual Page Current_Page() const = 0;
    // The page's widget on the panel, where the keys and clicks on it land.
    virtual QWidget* Page_Widget(Page page) const = 0;
    // The window title; the empty text gives back the page's own.
    virtual void Set_Title(const QString& text) = 0;
    // Places toolbar button index (a coordinate of 0 or less stays) and
    // switches it on.
    virtual int Button_Activate(int index, int left, int top) = 0;
    // Enables the shown page's toolbar buttons by the page and record state.
    virtual void Button_Update() = 0;
    // Selects that row of the record list, then shows the record position.
    virtual void Set_Pointer(int row) = 0;
    // The record id of the record list's selected row; nothing when no row
    // is selected.
    virtual std::optional<int> Selected_Record_ID() const = 0;
    virtual void update_nav_label() = 0;
    // Records came in (a new record saved, an import): the record list that
    // the toolbar, the menus and the record position go by is read again at
    // once, and the list page shown is built again with it.
    virtual void Show_Added_Records() = 0;
    // The record-entry page loads the current record.
    virtual void Load_Current_Record() = 0;
    // The search box shows while the record list has a selected row; it
    // tells how many records the last search found, or that one runs.
    virtual void Update_Search_Box() = 0;
    virtual void Show_Search_Hits(int found) = 0;
    virtual void Show_Search_Running(bool running) = 0;
    // The page banner is drawn again (the open list's name changed).
    virtual void Repaint_Banner() = 0;
    // The idle lock comes due its full time from now.
    virtual void Reset_Lockdown() = 0;
    // The key rules of the window for a key that a control passed on.
    virtual bool Handle_Key(const QString& key, bool command_held) = 0;
    // Shows the completion notice with the text.
    virtual void Task_Complete(const QString& text) = 0;

    // The menu bar's item of that code name.
    virtual QAction* Menu_Item(const QString& code_name) = 0;
    // A new message to the address in the mail program; a log-in to a web
    // site in the browser.
    virtual void Send_Email(const QString& to, const QString& subject) = 0;
    virtual void Send_logon(const QString& url, const QString& user, const QString& password) = 0;

};

// A page's way to its host: none until a window takes the page in, and none
// again once that window is being taken down, so that nothing the page does
// meanwhile reaches a window that is not whole.
class Hosted_Page
{
public:
    explicit Hosted_Page(Page_Host* host = nullptr)
        : m_host(host)
    {
    }
    virtual ~Hosted_Page() = default;

    void Set_Host(Page_Host* host) { m_host = host; }
    Page_Host* Host() const { return m_host; }

private:
    Page_Host* m_host;
};
