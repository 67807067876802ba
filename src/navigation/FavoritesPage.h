#pragma once

#include <QWidget>

class ControlSet;

// Page 4 of the main window: the favourite records, in the order the user drags them into.
class FavoritesPage : public QWidget
{
    Q_OBJECT

public:
    FavoritesPage(ControlSet& controls, QWidget* parent = nullptr);
};
