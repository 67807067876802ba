#pragma once

#include <QWidget>

class ControlSet;

// Page 0 of the main window: the categories as a list of folder tabs.
class CategoryListPage : public QWidget
{
    Q_OBJECT

public:
    CategoryListPage(ControlSet& controls, QWidget* parent = nullptr);

    // Rebuilds the list of categories (lb_CATEGORY, also drawn by the icon
    // grid) and clears the reload flag, whatever the outcome.
    void Listbox_CATEGORY_Load();
};
