#pragma once

#include "fields/controls/WindowPage.h"
#include "fields/seam.h"

#include <QWidget>

class ControlSet;
class ListBoxHeader;
class QLineEdit;
class QPushButton;
class QTableWidget;

// Page 3 of the main window: the categories to rename, hide, show and
// reorder. The shown flag and a title are stored at once; the order the
// rows are dragged into is stored when the page is left.
class ConfigurationPage : public QWidget, public Window_Page
{
    Q_OBJECT

public:
    ConfigurationPage(ControlSet& controls, QWidget* parent = nullptr);

    // HOME and the logo.
    Tool_Layout Tools() const override;
    // Reloads the list and starts with no row chosen and no title typed.
    void Open_Page() override;
    void Page_Shown() override;
    // Writes back a new order of the rows; no row stays chosen.
    void Leave_Page() override;

    // The row whose title the field last took (-1: none); a new title was
    // typed since the page was opened or a row was taken.
    int last_row = -1;
    bool new_cat_name_changed = false;

    // Refills the list with every category that is not a personal document.
    void Listbox_CONFIGURE_Load();
    // Stores the title typed for the row whose title the field last took,
    // then fills the field with the selected row's title.
    void Update_New_Cat_Name();
    // Writes the order the rows were dragged into back to the database.
    void Leave_Config_Screen();

    // The selected row, let go at that point of the list's viewport, lands
    // between the rows there.
    void Drop_Row_At(const QPoint& at);
    // Moves a row as a drag does: before the row that stood at insert_before
    // (the row count: to the end). The row keeps its selection.
    void Drag_Row(int from, int insert_before);

    void pbDEFAULTS_Action();
    void pbUSER_FIELDS_Action();

    // The dialog of a user category's own fields, for the row last clicked
    // (Module1::configure_table and configure_title), which the main window
    // installs.
    static Seam<void()>& User_Fields_Dialog();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool lb_CONFIGURE_CellClick(int row, int column);
    void lb_CONFIGURE_Change();
    void Toggle_Active(int row);
    int Row_Of(const QString& table) const;
    QString Table_Of(int row) const;
    int Selected_Row() const;

    QTableWidget* m_list = nullptr;
    ListBoxHeader* m_header = nullptr;
    QLineEdit* m_name = nullptr;
    QPushButton* m_user_fields = nullptr;
    // A row on the move is not a new choice of row.
    bool m_moving = false;
};
