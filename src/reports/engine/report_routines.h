#pragma once

#include "reports/core/printouts.h"

#include <QString>
#include <QStringList>
#include <functional>

// The report routines, each registered under its name by its report layer
// at start-up (modREPORTS::Register_Report_Routines) and reached by that
// name alone: the print command, the chooser and the snapshot run the
// routines the printout table (reports/core/printouts.h) names. Each takes
// the record id or choice it is given. The chooser offers a routine's row
// only while the routine is registered.
namespace Report_Routines {

// Gives the name its routine in place of any it had; an empty routine
// takes the name away.
void Register(const QString& name, std::function<void(int)> routine);
// The same for a routine that the program always has (the reports every
// category has): Reset keeps it.
void Register_Lasting(const QString& name, std::function<void(int)> routine);
bool Has(const QString& name);
// The registered names, sorted.
QStringList Names();
// Runs the routine with the argument; false, running nothing, when the
// name has none.
bool Run(const QString& name, int argument);
// Forgets every routine but the lasting ones (tests).
void Reset();

} // namespace Report_Routines
