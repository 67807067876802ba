#pragma once

#include "fields/controls/WindowPage.h"

#include <QWidget>

class ControlSet;
class FavoritesModel;
class QTableView;

// Page 4 of the main window: the favourite records, in the order the user drags them into.
class FavoritesPage : public QWidget, public Window_Page
{
    Q_OBJECT

public:
    FavoritesPage(ControlSet& controls, QWidget* parent = nullptr);

    // The password list, FAV_DEL, HOME and the logo.
    Tool_Layout Tools() const override;
    // Reloads the list when its reload flag asks for it.
    void Open_Page() override;
    // Writes back a new order of the rows.
    void Leave_Page() override;
    bool Row_Chosen() const override;

    // Refills the list from the favourites table, with no row selected.
    void listbox_FAVORITES_Load();
    // Writes the order the rows were dragged into back to the database.
    void Leave_Favorites_Screen();
    // Forgets the selected favourite (the FAV_DEL command) and lists the
    // rest; without a selected row it does nothing.
    void Delete_Selected_Favorite();
    // Opens the selected favourite on the record-entry page, its category
    // becoming the current one.
    void Open_Selected_Favorite();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int Selected_Row() const;

    FavoritesModel* m_model;
    QTableView* m_list;
};
