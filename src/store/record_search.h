#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The store's side of the all-words search: the columns of a category with
// their input types, and one pass over its records.
namespace modDATABASE {

// A column of a category table and the input type of its layout row.
struct Table_Column
{
    QString name;
    bool has_layout_row = false;
    int inp_type = 0;
};

// The columns of table in table order. False when a query failed (the error
// has been shown).
bool Read_Table_Columns(const QString& table, QVector<Table_Column>& columns);

// A sort key of the record list: a field, compared as SQLite compares the
// lower() of its stored text (NULL first), and its direction.
struct Sort_Key
{
    QString field;
    bool descending = false;
};

// The sort keys of table's record list, first key first, read from the same
// display sort rows as the list's ORDER BY. False when the query failed
// (the error has been shown).
bool Read_Sort_Keys(const QString& table, QVector<Sort_Key>& keys);

// The ids of the records of table that hold every word, in the order of the
// keys, records of equal keys in table order, as the record list sorts them.
// Only the id, the searched columns and the keys are read, so a photo is
// never loaded. The words never reach the SQL. False when no database is
// connected or a query failed (the error has been shown); the hits are then
// empty.
bool Find_All_Words(const QString& table, const QStringList& words, const QVector<Sort_Key>& keys, QVector<int>& hits);

} // namespace modDATABASE
