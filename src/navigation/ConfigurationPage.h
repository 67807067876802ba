#pragma once

#include <QWidget>

class ControlSet;

// Page 3 of the main window: the categories to rename, hide, show and reorder.
class ConfigurationPage : public QWidget
{
    Q_OBJECT

public:
    ConfigurationPage(ControlSet& controls, QWidget* parent = nullptr);

    // Refills the list with every category that is not a personal document.
    void Listbox_CONFIGURE_Load();
    // Writes the order the rows were dragged into back to the database.
    void Leave_Config_Screen();
};
