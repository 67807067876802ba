#pragma once

#include "fields/controls/after_menus_and_questions.h"
#include "store/record_search.h"

#include <QString>
#include <functional>
#include <memory>

class Hosted_Page;
class User_Input_Watch;

// The all-words search of the current category: Return or Tab in the search
// box finds the records that hold every word typed, and the hits open one
// after another on the record-entry page, in the order of the record list,
// the first again after the last. The search state is modSEARCH's. It
// reaches the window through its owner's host; without one it does nothing.
// The records are searched away from the window, which answers meanwhile;
// a new search, a reset of the search (its text edited, another category
// or database) or the shown record left for anything else drops the one
// under way, whose hits never arrive. A search that ends while a menu is
// shown or a question waits shows its count, and opens its hit, or says
// that nothing was found, only once they have gone, unless a command
// chosen there has dropped it. Once the record shown has been edited since
// the search began, or the user has pressed a key or clicked on the record
// page (whether the page took the input or refused it), its hit does not
// open, nor does the word that nothing was found show: the count says it,
// and the hits are reached by the next step the user takes.
class AllWordsSearch
{
public:
    // What the search needs of the record list: select the record's row and
    // scroll it into view; false when the list holds no such record.
    using Show_In_List = std::function<bool(int record_id)>;

    AllWordsSearch(const Hosted_Page& owner, Show_In_List show_in_list);
    ~AllWordsSearch();

    // Starts a search of the current category for the words of the text;
    // the search box says that it runs. Once it has run, the box shows the
    // hit count and the next hit opens, or the user is told that nothing
    // was found. A text without words (empty or only blanks) is ignored.
    void Search_FOR(const QString& text);
    // Opens the hit after the one opened last; the first after the last.
    // Hits whose records are gone are dropped on the way.
    void Search_Next();
    // Drops the search under way, if any.
    void Drop();
    bool Running() const { return m_pass.Running(); }

private:
    void Show_Hits(const QVector<int>& hits);
    // Runs the outcome once menus and questions have gone, unless the user
    // has turned to the record shown meanwhile.
    void Conclude(std::function<void()> outcome);

    const Hosted_Page& m_owner;
    Show_In_List m_show_in_list;
    modDATABASE::Search_Pass m_pass;
    // The first hit opened, or the word that nothing was found.
    After_Menus_And_Questions m_outcome;
    // Keys typed on the record shown stay on it: no hit opens over it.
    bool m_record_edited = false;
    // The keys and clicks on the record page from the search's start to
    // its outcome: those the page refuses never edit the record.
    std::unique_ptr<User_Input_Watch> m_record_page_input;
};
