#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

// The categories as the category list, the icon grid and the configuration
// page read and change them. Every name goes into the statements as a
// bound value; a table name that must stand in a statement as a table is
// first checked against the registered categories.
namespace modDATABASE {

// Whether the name is a category of the database's register (any other
// name never stands in a statement as a table).
bool Is_Registered_Category(const QString& table);

struct Category_Entry
{
    QString table;   // as registered, trimmed
    QString title;   // the user's title in display form, else the default one
    bool active = false;
};

// The categories in display order, the personal-document ones left out;
// only the shown ones unless every one is asked for. Nothing when the
// query failed (its error has been shown).
std::optional<QVector<Category_Entry>> Read_Categories(bool shown_only);

// The title a category shows: the user's title (stored with backquotes for
// apostrophes) trimmed and in display form, or the default title when that
// is empty.
QString Category_Title(const QString& user_desc, const QString& description);

// The category's default title, trimmed; empty when it cannot be read.
QString Category_Description(const QString& table);

bool Set_Category_Active(const QString& table, bool active);
// Stores a title the user typed (apostrophes as backquotes).
bool Set_Category_Title(const QString& table, const QString& title);

// Numbers the categories 1, 2, 3 ... in the order given, in one
// transaction; a table not registered keeps its number.
void Write_Category_Order(const QStringList& tables);

// Every category shown under its default title, numbered in the order of
// those titles. False when the reset statement failed.
bool Reset_Categories();

// The sub-record tables whose rows belong to the records of a category.
QStringList Sub_Record_Tables(const QString& table);

} // namespace modDATABASE
