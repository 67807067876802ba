#pragma once

#include <QString>

// The reports that every category has: the column list of all its records,
// the sheet of one record and, for free notes, the notes report. Each
// starts its own print job and prints nothing when the print dialog is
// cancelled.
namespace modREPORTS {

// The text printed in a cell for a stored value of a field type.
QString Report_Text(const QString& value, int type);

// Every record of the current category as a row of the report columns.
void PRINT_Generic_Report();
// One record of the current category on one sheet, with its notes.
void PRINT_Generic_Report_Single(int id);
// The free note with that id; every note, newest first, for an id below 1.
void PRINT_Notes_Report(int id);

} // namespace modREPORTS
