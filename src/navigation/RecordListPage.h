#pragma once

#include "navigation/AllWordsSearch.h"

#include <QWidget>

class ControlSet;

// Page 1 of the main window: the records of the current category, one row each, under a drawn title bar.
class RecordListPage : public QWidget
{
    Q_OBJECT

public:
    RecordListPage(ControlSet& controls, QWidget* parent = nullptr);

    // Opens the current category: rebuilds the record list and clears the
    // reload flag. Without a category it does nothing.
    void Listbox_SELECT_Load();
    // Searches the current category for the words of the text and opens
    // the next hit.
    void Search_FOR(const QString& text);
    // Opens the next hit of the last search, the first after the last.
    void Search_Next();
    // Selects the row of the record and scrolls it into view; a record
    // without a row leaves the selection as it is.
    void Show_Record(int record_id);

private:
    AllWordsSearch m_search;
};
