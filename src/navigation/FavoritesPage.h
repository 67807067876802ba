#pragma once

#include <QWidget>

class ControlSet;

// Page 4 of the main window: the favourite records, in the order the user drags them into.
class FavoritesPage : public QWidget
{
    Q_OBJECT

public:
    FavoritesPage(ControlSet& controls, QWidget* parent = nullptr);

    // Refills the list from the favourites table.
    void listbox_FAVORITES_Load();
    // Writes the order the rows were dragged into back to the database.
    void Leave_Favorites_Screen();
};
