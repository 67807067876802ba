#pragma once

#include <QString>
#include <QStringList>

// Named lists of records: mailing lists of contacts and cookbooks of
// recipes. A list is the rows of its list table that carry its name: one
// marker row, written when the list is created, and one row per member.
// Names are always bound, never pasted into a statement. Every operation
// refuses a table other than the two list tables, and each write runs in
// one transaction: it happens whole or not at all.
namespace modDATABASE {

// The PC_ID of the row that makes a list exist while it has no member;
// never a record id.
constexpr int kListMarkerId = -999;

// True for ZSYS_MAILING_LIST and ZSYS_COOKBOOK (in any case).
bool Is_List_Table(const QString& list_table);

// The names of the lists in the table, each once, in the database's order
// of text. False when the query failed (the error has been shown).
bool Read_List_Names(const QString& list_table, QStringList& names);

// Whether a list of that name, compared without regard to case, exists.
// False when the query failed (the error has been shown); in_use is then
// left false.
bool List_Name_In_Use(const QString& list_table, const QString& name, bool& in_use);

// Writes the marker row of a new, empty list.
bool Create_List(const QString& list_table, const QString& name);

// Copies every row of a list, marker row included, under a new name.
bool Copy_List(const QString& list_table, const QString& from, const QString& to);

// Removes every row of a list.
bool Delete_List(const QString& list_table, const QString& name);

} // namespace modDATABASE
