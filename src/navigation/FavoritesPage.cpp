#include "navigation/FavoritesPage.h"

#include "mainwindow/ControlSet.h"
#include "mainwindow/control_making.h"

#include <QLabel>
#include <QTableWidget>

using namespace MainWindowControls;

FavoritesPage::FavoritesPage(ControlSet& controls, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FavoritesPage"));
    QTableWidget* list = controls.Add(QStringLiteral("lb_FAVORITES"), Make_List(this, 1, 40, 20));
    list->setDragDropMode(QAbstractItemView::InternalMove);
    Place(*list, QRect(20, 136, 960, 513), kPageOrigin);

    QLabel* hint = controls.Add(QStringLiteral("lbl"), 4,
                                Make_Label(this, QStringLiteral("Drag rows to change display order."), 16, Qt::AlignHCenter));
    Set_Italic(*hint);
    Place(*hint, QRect(0, 673, 1000, 20), kPageOrigin);
}

// The favourites are read in with the favourites commands; until then the
// list keeps what it holds.
void FavoritesPage::listbox_FAVORITES_Load() {}

// Nothing can be dragged before the list is filled.
void FavoritesPage::Leave_Favorites_Screen() {}
