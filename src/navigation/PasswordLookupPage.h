#pragma once

#include <QWidget>

class ControlSet;

// Page 7 of the main window: the quick password lookup, a list of the password-bearing records and the details of the one chosen.
class PasswordLookupPage : public QWidget
{
    Q_OBJECT

public:
    PasswordLookupPage(ControlSet& controls, QWidget* parent = nullptr);

    // Refills the list with the entries of the password-bearing categories.
    void Collect_Passwords();
};
