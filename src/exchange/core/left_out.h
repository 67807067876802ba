#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

// What an import or an export leaves out, told alike in every summary:
// "<the record>: <what of it> left out, <why>", with the reason as measured.
namespace modTOOLS {

// A record as a summary names it: a contact by its name, a recipe by its
// title, a record of another category by the category's title and the
// text of its record list's first column.
QString Contact_Record(const QString& name);
QString Recipe_Record(const QString& title);
QString Category_Record(const QString& category, const QString& shown);

// A value or a name as a summary quotes it: on one line, as the record
// list shows a value (so no mark of the message box inside it parts it),
// and no longer than a line of the summary holds, cut with an ellipsis.
QString Short_Value(const QString& value);

// The captions the user sees for a table's columns, by the column's name
// in capitals.
using Field_Labels = QHash<QString, QString>;

// A column of the database as a summary names it: by its caption, or, for
// a column shown without one, by its name in words ("Emer Name").
QString Column_Label(const Field_Labels& labels, const QString& column);

// One line of a summary: what of the record (a column, a row of a
// sub-record table) was left out; empty what: the whole record.
QString Left_Out(const QString& record, const QString& what, const QString& why);

// Why a value that is too long was left out: its bytes in the form that is
// checked (where, as "once stored"), against the limit.
QString Size_Over_Limit(qsizetype bytes, const QString& where);
// The same for a value in stored form, measured as a transfer file holds it.
QString Stored_Size_Over_Limit(const QString& value);
// Why a value that cannot be used was left out: "'<value>' is not <kind>".
QString Not_A(const QString& value, const QString& kind);
// Why a value that no column holds was left out.
QString No_Column_For(const QString& value);

} // namespace modTOOLS
