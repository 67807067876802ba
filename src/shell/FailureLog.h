#pragma once

#include "fields/seam.h"

#include <QDateTime>
#include <QFileInfo>
#include <QString>
#include <QStringList>

// The last line of defence: a failure that no handler dealt with is written
// to an error log on the Desktop, the user is told where it is, the log is
// opened and the program ends. The program never goes on after such a
// failure.
namespace App {

// What is known of a failure that escaped every handler.
struct Unhandled_Failure
{
    QString type_name;   // as the platform names the exception's type
    QStringList stack;   // the routines it passed through, innermost first
};

// The failure being handled right now: inside a catch block or while the
// program terminates because of an exception. A RuntimeException brings the
// stack of the place that raised it; any other exception gets the stack of
// the caller.
Unhandled_Failure Current_Failure();

// The error log: "<executable's name>_ERRORLOG.txt" on the Desktop.
QString Error_Log_Path();

// The lines of the error log for a failure at the moment now, written by
// the executable file.
QStringList Error_Log_Lines(const Unhandled_Failure& failure, const QDateTime& now, const QFileInfo& executable);

// Writes the error log, shows the stop box, opens the log and quits. False,
// with nothing shown, when the log cannot be written: the platform's own
// last-resort handling is then left to deal with the failure.
bool Event_UnhandledException(const Unhandled_Failure& failure);

// Opens the written log with the application the system assigns to it. By
// default nothing is opened; the program installs the desktop's opener.
Seam<void(const QString& path)>& Error_Log_Opener();

// Sends every exception that no catch handles to the error log, start-up
// included, and lets the desktop open the log. Called first thing in main.
void Install_Failure_Handlers();

} // namespace App
