#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

// The columns and sort fields of a category's record list ("zsys_category_display")
// and printed list ("zsys_report"), as the column and sort choosers read and
// rewrite them.
namespace modDATABASE {

enum class Choice { Columns, Sort };

// The configuration table a source-table name stands for, spelled as the
// schema spells it, or nothing for any other name: the name goes into the
// statements as it is, so only these two may pass.
std::optional<QString> Choice_Table(const QString& src_table);
bool Is_Report_Table(const QString& src_table);

// The most fields the chosen list may hold.
int Choice_Limit(Choice choice, const QString& src_table);

// One field as a chooser lists it: the text shown and the field name.
struct Choice_Row
{
    QString text;
    QString field_name;
};

// A field's readable text: its name (in a user category the column chooser
// takes its label) with blanks for underscores, in title case.
QString Choice_Text(Choice choice, const QString& table, const QString& field_name, const QString& field_label);

// The category's fields that may still be chosen, and those chosen, in
// their positions. A failed query has shown its error and gives no rows.
QVector<Choice_Row> Available_Fields(Choice choice, const QString& src_table, const QString& table);
QVector<Choice_Row> Chosen_Fields(Choice choice, const QString& src_table, const QString& table);

// Rewrites the category's positions of the chooser's kind to the fields
// given, numbered from 1, and drops rows left with no position at all; the
// report's landscape flag goes with the columns when one is given. All or
// nothing: after a failure the old choices stand.
bool Write_Choices(Choice choice, const QString& src_table, const QString& table, const QStringList& field_names,
                   std::optional<bool> landscape = std::nullopt);

} // namespace modDATABASE
