#pragma once

#include "subrecords/SubRecordParent.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

class Canvas;
class ControlSet;
class Hosted_Page;
class ListBoxHeader;
class Page_Host;
class QMenu;
class QPainter;
class QTableWidget;
class QToolButton;
class SegmentedControl;
class myTextField;
namespace SubRecordViews {
struct Query;
}

// The sub-record block of a medical record or a stock account on the
// record-entry page: the segmented control that picks the view, the list of
// the record's rows in that view with its header and logo, and the add,
// delete and edit commands that open the sub-record editors. It works on
// the page's controls inp_SEGCTRL, inp_HEADER, inp_LISTBOX, inp_LOGO and
// btn_data 0-2, and keeps its state in the run state (Medical_Sub_Table,
// Record_ID, inp_lb_listindex). To the editors it opens it is the parent
// record: Record_ID[0], titled by the page's first text field. It reaches
// the window through the page's host; without one it opens no editor.
class SubRecordBlock : public QObject, public SubRecordParent
{
    Q_OBJECT

public:
    SubRecordBlock(const ControlSet& controls, const Hosted_Page& page, QObject* parent);

    // Empties the list and gives it and its header the columns of the view.
    void Setup_Table_Relation();
    // Lists the rows of record Record_ID[0] in the view; ends with no row
    // selected and the buttons updated.
    void Ref_Record_LOAD();
    // Add is always offered; delete and edit need a selected row.
    void Update_LB_Buttons();
    // Opens the view's editor for a new row or the selected one; an add
    // opens a new editor after every save until one is cancelled. The row
    // remembered when the list lost the focus is selected again afterwards.
    void Ref_Record_EDIT(bool add);
    // Deletes the row in hand once the user agrees, then lists again.
    void Ref_Record_DELETE();

    void inp_SEGCTRL_Action(int index);
    void inp_LISTBOX_Change();
    void inp_LISTBOX_DoubleClick(int row);
    // The three commands, named after the view ("Add a new Medication").
    void inp_LISTBOX_ConstructContextualMenu(QMenu& menu) const;
    void inp_LISTBOX_ContextualMenuAction(const QString& tag);
    void inp_LOGO_Paint(QPainter& g) const;

    int Parent_ID() const override;
    QString Parent_Title() const override;
    void Set_Parent_Title(const QString& title) override;
    // Saves the page's record, marked changed so that the save writes it.
    bool Store_Parent() override;
    void Reselect_List_Row() override;
    void Set_Window_Title(const QString& title) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Connect_Controls();
    void inp_LISTBOX_LostFocus();
    void Select_Remembered_Row();
    void Show_Contextual_Menu(const QPoint& at);
    void Apply_Column_Widths();
    void Add_Rows(const SubRecordViews::Query& query, int view);
    void Add_Row(const QStringList& cells, int id);
    int Selected_Row() const;
    void Run_Editor(int view);
    Page_Host* Host() const;

    const Hosted_Page& m_page;
    myTextField* m_title;
    QTableWidget* m_list;
    ListBoxHeader* m_header;
    SegmentedControl* m_segments;
    Canvas* m_logo;
    QObject* m_viewport;   // the list's, for telling its events apart
    std::array<QToolButton*, 3> m_buttons;
    QString m_widths;   // the column widths of the view listed
};
