#pragma once

#include <QString>
#include <QStringList>
#include <QTableWidgetItem>

// The tag of a cell of the category list: the table name and the text of
// its record count, or "*" and -1 for the empty cell that a two-column list
// of an odd number of categories ends with. The list, the icon grid and the
// page switch read a cell's category from here, never from the database.
namespace CategoryCells {

inline QStringList Tag(const QString& table, int count)
{
    return {table, QString::number(count)};
}

inline QStringList Empty_Tag()
{
    return {QStringLiteral("*"), QStringLiteral("-1")};
}

inline QStringList Tag_Of(const QTableWidgetItem* cell)
{
    return cell ? cell->data(Qt::UserRole).toStringList() : QStringList();
}

inline QString Table_Of(const QTableWidgetItem* cell)
{
    return Tag_Of(cell).value(0);
}

// The record count, truncated to a whole number; 0 when there is none.
inline int Count_Of(const QTableWidgetItem* cell)
{
    return int(Tag_Of(cell).value(1).toDouble());
}

// A cell that holds a category (not the empty cell, not a missing one).
inline bool Is_Real(const QTableWidgetItem* cell)
{
    const QString table = Table_Of(cell);
    return !table.isEmpty() && table != QLatin1String("*");
}

} // namespace CategoryCells
