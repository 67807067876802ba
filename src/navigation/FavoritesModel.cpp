/*
 * A one-column item model over the stored favourites that lets the list reorder its rows by
 * internal drag and drop. Reset copies each record together with its display text and small icon,
 * and Favorites hands the records back in the current row order for storing. A drag packs the
 * dragged row's number into a private MIME format. The drop passes that number to moveRows, which
 * emits the move signals that the page listens for.
 */
#include "navigation/FavoritesModel.h"

#include "fields/category_icons.h"
#include "navigation/core/list_cell_text.h"

#include <QMimeData>

namespace {
// A private format, so a drop is accepted only when it carries data in this format.
const QString kRowMime = QStringLiteral("application/x-holdvex-favourite-row");
} // namespace

void FavoritesModel::Reset(const QVector<modDATABASE::Favorite_Record>& favorites)
{
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(favorites.size());
    for (const modDATABASE::Favorite_Record& favorite : favorites)
        m_rows.append({favorite, Module1::List_Cell_Text(favorite.label), Module1::Get_Table_ICON(favorite.table, false)});
    endResetModel();
}

QVector<modDATABASE::Favorite_Record> FavoritesModel::Favorites() const
{
    QVector<modDATABASE::Favorite_Record> favorites;
    favorites.reserve(m_rows.size());
    for (const Row& row : m_rows)
        favorites.append(row.favorite);
    return favorites;
}

int FavoritesModel::rowCount(const QModelIndex& parent) const
{
    // The model is a flat list: any valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int FavoritesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant FavoritesModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole: return row.shown;
    case Qt::DecorationRole: return row.icon;
    default: return {};
    }
}

Qt::ItemFlags FavoritesModel::flags(const QModelIndex& index) const
{
    // A row is dropped between rows (the list itself takes it), never onto
    // another row.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

bool FavoritesModel::moveRows(const QModelIndex& source_parent, int source_row, int count,
                              const QModelIndex& destination_parent, int destination_child)
{
    if (source_parent.isValid() || destination_parent.isValid() || count != 1 || source_row < 0
        || source_row >= m_rows.size() || destination_child < 0 || destination_child > m_rows.size())
        return false;
    // Dropping a row just before or after itself leaves it where it is.
    if (destination_child == source_row || destination_child == source_row + 1)
        return false;
    // beginMoveRows takes the destination as the row the item lands before, counted before
    // removal, while QVector::move takes the final index. Moving row 1 to before row 4 therefore
    // becomes move(1, 3).
    beginMoveRows(QModelIndex(), source_row, source_row, QModelIndex(), destination_child);
    m_rows.move(source_row, destination_child > source_row ? destination_child - 1 : destination_child);
    endMoveRows();
    return true;
}

Qt::DropActions FavoritesModel::supportedDragActions() const
{
    return Qt::MoveAction;
}

Qt::DropActions FavoritesModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

QStringList FavoritesModel::mimeTypes() const
{
    return {kRowMime};
}

QMimeData* FavoritesModel::mimeData(const QModelIndexList& indexes) const
{
    if (indexes.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    // Only the first index's row is carried, as a decimal number. Any other selected rows are not
    // moved.
    data->setData(kRowMime, QByteArray::number(indexes.first().row()));
    return data;
}

// The row is moved here, not inserted: the view's removal of the dragged
// row that follows a move finds nothing to remove, as the model removes no
// rows.
bool FavoritesModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int /*column*/,
                                  const QModelIndex& parent)
{
    if (action != Qt::MoveAction || !data || !data->hasFormat(kRowMime))
        return false;
    bool read = false;
    const int from = data->data(kRowMime).toInt(&read);
    // Data that does not read as an integer is refused, and nothing moves.
    if (!read)
        return false;
    // A drop below the last row comes in with row -1 and moves the row to the end. A valid parent,
    // meaning a drop onto a row, is refused by moveRows.
    return moveRows(QModelIndex(), from, 1, parent, row >= 0 ? row : int(m_rows.size()));
}
