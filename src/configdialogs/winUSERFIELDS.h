#pragma once

#include "fields/controls/one_window.h"

#include <QDialog>
#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The labels and data types of the ten custom fields of the user category
// Module1::configure_table names, over the main window. It reads the
// layout rows when it opens and writes them only on Done or Reset; each
// writes all its rows or none, and a failed write leaves the sheet open.
// When the rows cannot be read, Done stays disabled.
class winUSERFIELDS : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kRows = 10;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QFrame* Separator1 = nullptr;
    std::array<QLabel*, kRows> lblFIELD{};
    std::array<QLineEdit*, kRows> txtFIELD{};
    std::array<QComboBox*, kRows> puFIELD{};
    QPushButton* pbReset = nullptr;
    QPushButton* pbCANCEL = nullptr;
    QPushButton* pbDONE = nullptr;

    void pbDONE_Action();
    void pbReset_Action();
    void pbCANCEL_Action();

    // Only the buttons close the sheet.
    void reject() override {}

private:
    template <typename Window, typename... Arguments>
    friend Window* One_Window(Arguments&&... arguments);
    explicit winUSERFIELDS(QWidget* main_window);

    void Event_Open();
    void txtFIELD_TextChange(int row);

    const QString m_table;
};

namespace ConfigDialogs {

// Shows the custom fields sheet modally over the main window.
void Edit_User_Fields(QWidget* main_window);
// Lets the configuration page's "User Fields" button open the sheet over
// the main window.
void Install_User_Fields_Dialog(QWidget* main_window);

} // namespace ConfigDialogs
