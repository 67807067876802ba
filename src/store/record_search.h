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

// The ids of the records of table that hold every word, in the order that
// order_by gives ("" or "ORDER BY ..." over the table's alias "a", as the
// record list sorts). Only the id and the searched columns are read, so a
// photo is never loaded. The words never reach the SQL. False when no
// database is connected or a query failed (the error has been shown); the
// hits are then empty.
bool Find_All_Words(const QString& table, const QStringList& words, const QString& order_by, QVector<int>& hits);

} // namespace modDATABASE
