#pragma once

#include "fields/field_types.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The queries behind a category's record list: its configured columns, its
// rows in the configured order, and the membership of a record in a mailing
// list or cookbook.
namespace modDATABASE {

// One list column: a field of the category with a column position and a
// layout row.
struct List_Column
{
    QString field_name;
    QString heading;   // the layout row's label, apostrophes given back, trimmed
    int width = 0;     // the layout row's width: the column's claim on spare room
    FieldType::Code inp_type = FieldType::Text;
};

// The list columns of table in column order. A field without a layout row
// is left out, and so is a custom field out of use. False when the query failed (the error has been shown).
bool Read_List_Columns(const QString& table, QVector<List_Column>& columns);
// The same for the printed list's columns (zsys_report).
bool Read_Report_Columns(const QString& table, QVector<List_Column>& columns);

struct List_Row_Query
{
    QString table;
    QStringList fields;   // read for the columns, in column order
    QString order_by;     // "" or "ORDER BY ..." over the table's alias "a"
    // With a list table, each row also tells whether the record belongs to
    // the list named list_name.
    QString list_table;
    QString list_name;
};

// The rows of one query, in result order: the record id, the membership
// (with a list table only) and the stored text of every field, NULL as
// empty text. The texts lie one after the other in one string, so that a
// hundred thousand rows take a few allocations, not one per cell.
struct List_Rows
{
    int field_count = 0;
    QVector<int> ids;
    QVector<bool> members;
    QString text;
    QVector<qsizetype> ends;   // where each cell's text ends in text, row after row

    QStringView Cell(int row, int field) const
    {
        const qsizetype cell = qsizetype(row) * field_count + field;
        const qsizetype begin = cell == 0 ? 0 : ends.at(cell - 1);
        return QStringView(text).sliced(begin, ends.at(cell) - begin);
    }
};

// Reads every row of the query. False when no database is connected or the
// query failed (the error has been shown), rows then empty.
bool Read_List_Rows(const List_Row_Query& query, List_Rows& rows);

// Puts the record on the named list of list_table, or takes every entry of
// it off. False when the statement failed (the error has been shown).
bool Set_List_Member(const QString& list_table, const QString& list_name, int record_id, bool member);

} // namespace modDATABASE
