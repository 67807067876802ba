/*
 * Flattens a list of password entries into one column of rows for a table view. Reset adds a group
 * row whenever the group title changes, ignoring case, and an entry row for each entry. Each row
 * keeps the index of its entry, -1 for a group row, so Entry, Is_Group and the group-row role all
 * read that index and never the shown text.
 */
#include "navigation/PasswordLookupModel.h"

#include "fields/category_icons.h"
#include "navigation/StripedRowDelegate.h"
#include "navigation/core/list_cell_text.h"

void PasswordLookupModel::Reset(const QVector<modDATABASE::Password_Entry>& entries)
{
    beginResetModel();
    m_entries = entries;
    m_rows.clear();
    QString last_title;
    for (int i = 0; i < m_entries.size(); ++i) {
        const modDATABASE::Password_Entry& entry = m_entries.at(i);
        // A group is any run of consecutive entries with the same title. Titles A, a, B give the
        // rows A, entry, entry, B, entry; a title that comes back after another group starts a
        // second group row.
        if (m_rows.isEmpty() || entry.group_title.compare(last_title, Qt::CaseInsensitive) != 0) {
            last_title = entry.group_title;
            m_rows.append({-1, entry.group_title, Module1::Get_Table_ICON(entry.table, false)});
        }
        const QString& text = entry.description.isEmpty() ? entry.website : entry.description;
        m_rows.append({i, Module1::List_Cell_Text(text), QImage()});
    }
    endResetModel();
}

const modDATABASE::Password_Entry* PasswordLookupModel::Entry(int row) const
{
    // The row must lie within rowCount().
    const int entry = m_rows.at(row).entry;
    return entry < 0 ? nullptr : &m_entries.at(entry);
}

int PasswordLookupModel::First_Entry_Row() const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (!Is_Group(row))
            return row;
    }
    return -1;
}

int PasswordLookupModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PasswordLookupModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant PasswordLookupModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole: return row.shown;
    // A null image gives an empty variant, so entry rows draw no icon.
    case Qt::DecorationRole: return row.icon.isNull() ? QVariant() : QVariant(row.icon);
    case StripedRowDelegate::Group_Row_Role: return row.entry < 0;
    default: return {};
    }
}
