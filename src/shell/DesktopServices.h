#pragma once

#include "fields/seam.h"
#include "shell/ScriptInterpreter.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>
#include <QUrl>

// What stands in for the scripting service on this system: the steps of a
// script are carried out with the desktop's URL opener and, for typing into
// the web browser in an X11 session, with xdotool. Values reach the desktop
// only as fields of a URL or as text on xdotool's standard input; no shell
// ever sees them, and a password is never part of a command line.
namespace App {

// Carries out the steps in order. Answers empty text when the script ran
// (a default browser that is not running is no failure), otherwise what
// went wrong, for the user.
QString Run_Script_Steps(const QList<Script_Step>& steps);

// Why typing into the web browser is not possible in this environment;
// empty when it is: an X11 session with xdotool on the search path.
QString Missing_Keystroke_Service(const QProcessEnvironment& environment);

// The outcome of a helper program.
struct Program_Result
{
    bool ran = false;        // started and ended with exit status 0
    QByteArray output;       // its standard output
};

// ---- The seams. By default nothing is opened, run or waited for; the
// program installs the desktop's side at start (Install_Desktop_Services).

// Opens an address with the desktop's handler for its scheme.
Seam<bool(const QUrl& url)>& Url_Opener();
// Runs a helper program directly (no shell) with input on its standard input.
Seam<Program_Result(const QString& program, const QStringList& arguments, const QByteArray& input)>& Helper_Program();
// Why typing is not possible here (Missing_Keystroke_Service of the
// program's environment); by default "no keystroke service".
Seam<QString()>& Keystroke_Service();
// Waits while the browser loads the page.
Seam<void(int seconds)>& Script_Delay();

void Install_Desktop_Services();

} // namespace App
