#pragma once

#include "fields/field_types.h"
#include "fields/message_details.h"

#include <QHash>
#include <QString>
#include <QtGlobal>
#include <optional>

// What an import or an export leaves out, told alike in every summary:
// "<the record>: <what of it> left out, <why>", with the reason as measured.
namespace modTOOLS {

// A record as a summary names it: a contact by its name, a recipe by its
// title, a record of another category by the category's title and the
// text of its record list's first column.
QString Contact_Record(const QString& name);
QString Recipe_Record(const QString& title);
QString Category_Record(const QString& category, const QString& shown);

struct Transfer_Record;

// What names a record of a category: the category's title and the record
// list's first column (its name in capitals), with that column's field type.
struct Record_Naming
{
    QString title;
    QString column;
    FieldType::Code kind = FieldType::Text;
};

// A record of a file as a summary names it: by its category and its value
// of the naming column, as the record list shows that value.
QString Record_Name(const Transfer_Record& record, const Record_Naming& naming);

// A row of a sub-record table (any case) as a summary names it: its noun
// and its name, as in its editor ("healthcare provider "Carl Maybe""), or
// for a table of no editor "a row of <table>".
QString Row_Name(const Transfer_Record& row, const QString& table);

// The list of a sub-record table as a summary names it ("medications").
QString List_Title(const QString& table);

// A yes/no value of a file as the program spells it ("True", "False"), from
// 1/0, true/false or yes/no in any case; empty or none is "False", as a new
// row in its editor starts. Nothing for any other value.
std::optional<QString> Yes_No_Spelling(const QString& given);

// A value or a name as a summary quotes it: on one line, as the record
// list shows a value (so no mark of the message box inside it parts it),
// and no longer than a line of the summary holds, in the characters the
// user sees and in its length, cut between characters with an ellipsis.
// Only its start is looked at, so a value of any size costs little.
QString Short_Value(const QString& value);

// A text of a file (or quoting one) in the body of a message, where a caret
// ends a line: each caret shows as the modifier letter that looks like it.
QString Caret_Shown(QString text);
// A value or a name as the body of a message quotes it: as Short_Value
// quotes it, its carets as Caret_Shown shows them.
QString Short_Body_Value(const QString& value);

// The captions the user sees for a table's columns, by the column's name
// in capitals.
using Field_Labels = QHash<QString, QString>;

// A column of the database as a summary names it: by its caption, or, for
// a column shown without one, by its name in words ("Emer Name").
QString Column_Label(const Field_Labels& labels, const QString& column);

// What of a sub-row (a column, named as Column_Label names it) as a summary
// names it: "<what> of <row>"; empty row: what of the record itself.
QString Of_Row(const QString& what, const QString& row);

// A part of a record (a column, a column of one of its rows) as a summary
// names it: "<the record>: <what of it>".
QString Of_Record(const QString& record, const QString& what);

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
// Why a record that the file ends inside was left out, begun on first_line.
QString File_Ends_Inside(qint64 first_line);

// Lines of a file as a summary names them: "line 8 of the file", "lines 6
// to 8 of the file".
QString Lines_Of_The_File(qint64 first, qint64 last);
// A line of a summary for lines that held nothing to name them by: "Lines
// 6 to 8 of the file not understood".
QString Lines_Not_Understood(qint64 first, qint64 last);

// What a reader left out of a file whole, in the order of the file:
// records, each told as Left_Out tells a record left out whole, and runs
// of lines not understood, each told by its lines.
struct File_Left_Out
{
    Module1::Message_Details told;
    int records = 0;
    int lines = 0;   // in the runs not understood
};

} // namespace modTOOLS
