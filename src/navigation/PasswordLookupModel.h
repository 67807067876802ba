#pragma once

#include "store/password_entries.h"

#include <QAbstractTableModel>
#include <QImage>

// The rows of the quick password lookup: a group row (its category's icon
// and fixed title) above the entries of each group, each entry shown by its
// description, or its web address when it has none. Which rows are group
// rows is kept apart from their texts, so no description can pass for one.
class PasswordLookupModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void Reset(const QVector<modDATABASE::Password_Entry>& entries);

    bool Is_Group(int row) const { return m_rows.at(row).entry < 0; }
    // The entry of an entry row; null for a group row.
    const modDATABASE::Password_Entry* Entry(int row) const;
    // The first entry row, -1 when there is none.
    int First_Entry_Row() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    struct Row
    {
        int entry;   // index into m_entries, -1 for a group row
        QString shown;
        QImage icon;
    };
    QVector<modDATABASE::Password_Entry> m_entries;
    QVector<Row> m_rows;
};
