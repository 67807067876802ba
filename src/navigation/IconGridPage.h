#pragma once

#include <QWidget>

class ControlSet;

// Page 5 of the main window: the categories as a grid of large icons.
class IconGridPage : public QWidget
{
    Q_OBJECT

public:
    IconGridPage(ControlSet& controls, QWidget* parent = nullptr);
};
