#pragma once

#include <QWidget>

class ControlSet;

// Page 3 of the main window: the categories to rename, hide, show and reorder.
class ConfigurationPage : public QWidget
{
    Q_OBJECT

public:
    ConfigurationPage(ControlSet& controls, QWidget* parent = nullptr);
};
