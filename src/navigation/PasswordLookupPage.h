#pragma once

#include "fields/controls/WindowPage.h"
#include "store/password_entries.h"

#include <QWidget>
#include <array>

class ControlSet;
class PasswordLookupModel;
class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;
class classSTRENGTH;

// Page 7 of the main window: the quick password lookup, a list of the password-bearing records and the details of the one chosen.
class PasswordLookupPage : public QWidget, public Window_Page
{
    Q_OBJECT

public:
    PasswordLookupPage(ControlSet& controls, QWidget* parent = nullptr);

    // The favourites, HOME and the logo.
    Tool_Layout Tools() const override;
    // Collects the passwords again.
    void Open_Page() override;

    // Refills the list with the entries of the password-bearing categories
    // and shows and selects the first entry.
    void Collect_Passwords();
    // Shows the entry's details: the empty ones hidden, the others stacked
    // without gaps, each with its copy and log-on buttons, and the strength
    // of the password under it.
    void display_password_info(const modDATABASE::Password_Entry& entry);
    // Copies a detail of the entry shown (0-3) or logs on with it (4-7).
    void pwBTN_Copy_Action(int index);

private:
    // A click on a group row stands for the first entry of the group.
    void lb_PASSWORD_CellClick(int row);
    void Show_Row(int row);

    PasswordLookupModel* m_model;
    QTableView* m_list;
    std::array<QLabel*, 5> m_captions{};
    std::array<QLineEdit*, 5> m_fields{};
    std::array<QToolButton*, 8> m_buttons{};
    classSTRENGTH* m_strength = nullptr;
    modDATABASE::Password_Entry m_shown;
};
