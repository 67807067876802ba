#pragma once

#include <QString>

// The creation passes run on every connection: each creates the tables
// that are missing and keeps one running result (false after the first
// failing statement, after which nothing more is created).
namespace modDATABASE {

// System and sub-record tables. A version table created now sets version
// to 112; an existing one leaves it as read before. stamp is the SQL
// literal of the moment the file is created.
void Create_System_Tables(bool& ok, int& version, const QString& stamp);
// The 33 category tables in creation order.
void Create_Category_Tables(bool& ok);
// Reads the stored schema version; false (after an error box) when it
// cannot be read.
bool Read_Schema_Version(int& version);

// Portrait reports for the four categories whose pages are narrow.
bool Landscape_Reset();
// Moves, relabels and retypes the layout rows of a 1.10 or 1.11 file and
// stamps version 1.12, all or nothing.
bool Upgrade_Layout(int version);

} // namespace modDATABASE
