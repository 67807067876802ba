#pragma once

#include "store/favorite_records.h"

#include <QAbstractTableModel>
#include <QImage>

// The rows of the favourites list: one column, each row a favourite with
// its category's small icon and its label made ready to show. Rows move by
// dragging within the list; the model then tells rowsMoved.
class FavoritesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void Reset(const QVector<modDATABASE::Favorite_Record>& favorites);
    // The favourites in the order the rows stand.
    QVector<modDATABASE::Favorite_Record> Favorites() const;
    const modDATABASE::Favorite_Record& Favorite(int row) const { return m_rows.at(row).favorite; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool moveRows(const QModelIndex& source_parent, int source_row, int count, const QModelIndex& destination_parent,
                  int destination_child) override;

    // Dragging carries the row number; a drop moves the row there.
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

private:
    struct Row
    {
        modDATABASE::Favorite_Record favorite;
        QString shown;
        QImage icon;
    };
    QVector<Row> m_rows;
};
