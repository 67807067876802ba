#pragma once

#include <QString>
#include <functional>

class Hosted_Page;

// The all-words search of the current category: Return or Tab in the search
// box finds the records that hold every word typed, and the hits open one
// after another on the record-entry page, in the order of the record list,
// the first again after the last. The search state is modSEARCH's. It
// reaches the window through its owner's host; without one it does nothing.
class AllWordsSearch
{
public:
    // What the search needs of the record list: select the record's row and
    // scroll it into view; false when the list holds no such record.
    using Show_In_List = std::function<bool(int record_id)>;

    AllWordsSearch(const Hosted_Page& owner, Show_In_List show_in_list);

    // Searches the current category for the words of the text, shows the hit
    // count and opens the next hit, or tells that nothing was found. A text
    // without words (empty or only blanks) is ignored.
    void Search_FOR(const QString& text);
    // Opens the hit after the one opened last; the first after the last.
    // Hits whose records are gone are dropped on the way.
    void Search_Next();

private:
    const Hosted_Page& m_owner;
    Show_In_List m_show_in_list;
};
