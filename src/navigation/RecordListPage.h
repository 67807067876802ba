#pragma once

#include "fields/controls/WindowPage.h"
#include "store/record_list_rows.h"
#include "navigation/AllWordsSearch.h"

#include <QVector>
#include <QWidget>
#include <optional>

class ControlSet;
class ListBoxHeader;
class QMenu;
class RecordListView;

// Page 1 of the main window: the records of the current category, one row
// each, under a drawn title bar. The list's selection is the current
// record, also while the record-entry page shows it.
class RecordListPage : public QWidget, public Window_Page
{
    Q_OBJECT

public:
    RecordListPage(ControlSet& controls, QWidget* parent = nullptr);

    // The record tools and PRINT from the left, HOME and the favourites
    // from the right, PREF low; the Records menu.
    Tool_Layout Tools() const override;
    // Reloads the list when its reload flag asks for it, selects the first
    // row when none is selected and takes the focus.
    void Open_Page() override;
    // Return or Enter open the selected record.
    void Key_Down(const QString& key) override;
    bool Row_Chosen() const override;

    // The list's rows, the selected one (-1: none) and the record of a row.
    int Row_Count() const;
    int Selected_Row() const;
    int Record_ID(int row) const;
    // Selects the row when the list has it.
    void Select_Row(int row);
    void Clear_Selection();
    // The records ticked in the membership column: the members of the open
    // named list.
    QVector<int> Ticked_Records() const;

    // Opens the current category: lists its records with the configured
    // columns in the configured order and shows the list, keeping the record
    // in force selected when the list held it, else the row selected before. An empty category starts a new record instead, and
    // DOCUMENTS shows its tiles. A failed query ends the load after its
    // error box with the list empty, the page unchanged and the reload flag
    // still set. Without a category it does nothing.
    void Listbox_SELECT_Load();
    // Reads the current category's rows again where the list stands, behind
    // whatever page is shown: the current record keeps its row (none for a
    // record never saved) and no page is shown or record opened for them.
    void Reload_Rows();
    // Searches the current category for the words of the text and opens
    // the next hit.
    void Search_FOR(const QString& text);
    // Opens the next hit of the last search, the first after the last.
    void Search_Next();
    // Drops the search under way, if any: its hits never arrive.
    void Drop_Search();

    // The selection changed: it becomes the current record (none when the
    // selection is empty), which the record-entry page loads while shown.
    void lb_SELECT_Change();
    // Opens the current record on the record-entry page.
    void lb_SELECT_DoubleClick();
    // The user ticked or cleared the membership box of the row: the open
    // mailing list or cookbook follows at once.
    void lb_SELECT_CellAction(int row, bool member);
    // The list's context menu as it stands now: edit, add, delete and
    // print, each enabled as its toolbar button is, each for the selected
    // row's record. The caller owns it.
    QMenu* lb_SELECT_ConstructContextualMenu();
    // Selects the row of the record and scrolls it into view; a record
    // without a row leaves the selection as it is and answers false.
    bool Show_Record(int record_id);
    // The record-entry page opens the record, however it was reached: the
    // list selects its row (none when the list does not hold it) without
    // opening it again, and the record position goes from there.
    void Follow_Record(const QString& table, int record_id);

private:
    // Fills the list with the current category's rows and answers how many;
    // nothing, with the list emptied, when they could not be read.
    std::optional<qsizetype> Read_Rows();
    bool Load_Rows(QVector<modDATABASE::List_Column>& columns, modDATABASE::List_Rows& rows);
    void Fill_List(const QVector<modDATABASE::List_Column>& columns, modDATABASE::List_Rows rows, bool membership);
    void Empty_List();
    void Show_List(int wanted_row);
    void Show_Context_Menu(const QPoint& at);
    // Selects the row again without opening anything.
    void Keep_Row(int row);
    // Whether the list holds the records of the category.
    bool Lists(const QString& table) const;

    ControlSet& m_controls;
    RecordListView* m_list;
    ListBoxHeader* m_header;
    AllWordsSearch m_search;
    bool m_keeping_row = false;
    // The category whose records the list holds.
    QString m_listed_table;
};
