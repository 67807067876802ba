#pragma once

#include <QWidget>

class ControlSet;

// Page 0 of the main window: the categories as a list of folder tabs.
class CategoryListPage : public QWidget
{
    Q_OBJECT

public:
    CategoryListPage(ControlSet& controls, QWidget* parent = nullptr);
};
