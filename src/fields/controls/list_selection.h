#pragma once

#include <QAbstractItemView>
#include <QItemSelectionModel>

// The row of a single-selection list's selected row, -1 when none (or while
// the list has no model yet).
inline int Selected_Row(const QAbstractItemView& list)
{
    const QItemSelectionModel* selection = list.selectionModel();
    const QModelIndexList rows = selection ? selection->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.first().row();
}
