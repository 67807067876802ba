#pragma once

#include <QString>

// The bridge to the scripting service through which the program drives
// other applications: a script is built line by line in one shared buffer
// and then run as a whole.
namespace App {

// The script being built. Each line ends with one carriage return. The
// bridge never empties it: every builder does before its first line.
extern QString Apple_Script;

// Appends a line, each pair of single quotes in it turned into a double
// quote (script lines are written with '' wherever the script needs ").
void Add_Script(const QString& line);

// A text in the form that can stand between the double quotes of a script
// string: backslash and double quote escaped, every line end as \n.
QString Escape(const QString& text);

// A value as it goes between '' and '' of a line: escaped, and with the
// string closed and reopened after a single quote that another single
// quote follows or that ends the value, so that Add_Script can never join
// it with a neighbour into a double quote. A value never changes a script.
QString Script_Value(const QString& value);

// Runs the whole buffer and answers the script's result as text (the
// scripts run on this system give none: empty text). Throws a
// RuntimeException with a description when the script fails.
QString Execute_Script();

// Empties the buffer, as at start.
void Reset_Scripting();

} // namespace App
