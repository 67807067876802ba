/*
 * Shows the favourites in a drag-sortable table and carries out the toolbar's favourite commands.
 * The model is refilled from the database when Module1::reload_favorites asks for it. A drag sets
 * Module1::ReOrder, and the row order is written back on leaving the page only while that flag is
 * set. Deleting reloads the whole list, which leaves no row selected. Opening a favourite makes
 * its category current, runs GO, then shows the record through the host. A filter on the viewport
 * turns double clicks into opening and swallows presses on empty space.
 */
#include "navigation/FavoritesPage.h"

#include "fields/controls/ControlSet.h"
#include "fields/controls/control_making.h"
#include "fields/controls/list_selection.h"
#include "fields/controls/RecordGate.h"
#include "fields/run_state.h"
#include "navigation/FavoritesModel.h"
#include "navigation/StripedRowDelegate.h"
#include "store/modDATABASE.h"

#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QTableView>

using namespace MainWindowControls;

namespace {
// The label stands right of the 32-pixel icon.
constexpr int kLabelLeft = 42;
} // namespace

FavoritesPage::FavoritesPage(ControlSet& controls, QWidget* parent)
    : QWidget(parent)
    , m_model(new FavoritesModel(this))
    , m_list(controls.Add(QStringLiteral("lb_FAVORITES"), new QTableView(this)))
{
    setObjectName(QStringLiteral("FavoritesPage"));
    Set_List_Look(m_list, 40, 20);
    m_list->setModel(m_model);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->setItemDelegate(new StripedRowDelegate(kLabelLeft, kLabelLeft, m_list));
    // InternalMove with overwrite off makes the view drop between rows, and the model carries that
    // drop out as moveRows.
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    m_list->setDragDropOverwriteMode(false);
    m_list->setDropIndicatorShown(true);
    Place(*m_list, QRect(20, 136, 960, 513), kPageOrigin);
    // The filter sits on the viewport because that is where the mouse events arrive, not on the
    // view itself.
    m_list->viewport()->installEventFilter(this);
    // A row dragged to a new place is stored when the page is left.
    connect(m_model, &QAbstractItemModel::rowsMoved, this, [] { Module1::ReOrder = true; });
    // A click selects the row before the toolbar follows it (FAV_DEL).
    connect(m_list, &QAbstractItemView::pressed, this, [this] {
        if (Page_Host* host = Host())
            host->update_nav_label();
    });

    QLabel* hint = controls.Add(QStringLiteral("lbl"), 4,
                                Make_Label(this, QStringLiteral("Drag rows to change display order."), 16, Qt::AlignHCenter));
    Set_Italic(*hint);
    Place(*hint, QRect(0, 673, 1000, 20), kPageOrigin);
}

void FavoritesPage::listbox_FAVORITES_Load()
{
    QVector<modDATABASE::Favorite_Record> favorites;
    // Read_Favorites fills the vector passed to it.
    modDATABASE::Read_Favorites(favorites);
    m_model->Reset(favorites);
    // A model reset clears the selection, so the host's label is refreshed to match a list with no
    // row chosen.
    if (Page_Host* host = Host())
        host->update_nav_label();
}

Tool_Layout FavoritesPage::Tools() const
{
    Tool_Layout tools;
    tools.right_row = {Toolbar::HOME, Toolbar::FAV_DEL, Toolbar::SHW_PW};
    return tools;
}

void FavoritesPage::Open_Page()
{
    if (Module1::reload_favorites)
        listbox_FAVORITES_Load();
}

void FavoritesPage::Leave_Page()
{
    if (Module1::ReOrder)
        Leave_Favorites_Screen();
}

bool FavoritesPage::Row_Chosen() const
{
    return Selected_Row() >= 0;
}

void FavoritesPage::Leave_Favorites_Screen()
{
    modDATABASE::Write_Favorite_Order(m_model->Favorites());
}

void FavoritesPage::Delete_Selected_Favorite()
{
    const int row = Selected_Row();
    if (row < 0)
        return;
    // The record is copied because the reload below resets the model that the returned reference
    // points into.
    const modDATABASE::Favorite_Record favorite = m_model->Favorite(row);
    modDATABASE::Delete_Favorite(favorite.table, favorite.record_id);
    listbox_FAVORITES_Load();
}

void FavoritesPage::Open_Selected_Favorite()
{
    const int row = Selected_Row();
    Page_Host* host = Host();
    if (row < 0 || !host)
        return;
    // A record that cannot be saved stays open.
    if (!Record_Gate::May_Leave())
        return;
    const modDATABASE::Favorite_Record favorite = m_model->Favorite(row);
    // The category title comes from the database's table description, not from the favourite
    // record.
    Module1::Set_Current_Table({favorite.table, modDATABASE::Get_Table_Description(favorite.table)});
    // The record list of the category is loaded behind the page shown.
    Module1::no_switch = true;
    host->action_COMMAND(QStringLiteral("GO"));
    // Record_ID[0] is set after GO has run with no_switch set. action_CURRENT_RECORD is called
    // last, once both the id and the flag are in place.
    Module1::Record_ID[0] = favorite.record_id;
    Module1::no_switch = false;
    host->action_CURRENT_RECORD();
}

int FavoritesPage::Selected_Row() const
{
    // This is the free function from list_selection. Callers treat a negative result as no row
    // selected.
    return ::Selected_Row(*m_list);
}

// A click below the last row keeps the selection, and a double click
// anywhere in the list opens the selected row.
bool FavoritesPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_list->viewport())
        return false;
    if (event->type() == QEvent::MouseButtonDblClick) {
        Open_Selected_Favorite();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress)
        return !m_list->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).isValid();
    return false;
}
