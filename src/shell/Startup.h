#pragma once

#include "fields/seam.h"

#include <QString>

class QApplication;

namespace App {

// Starts the program in its fixed order (identity, options, the locked main
// window, then the database) and runs the event loop until the main window
// closes. Answers the exit status.
int Run(QApplication& app);

// The database steps of the start: locate (or ask for) the database folder,
// connect and open the main window's doors, then refresh the stock values
// and the vCard menu captions. False when the program is to end.
bool Initialize_App();

// The end of every run, from the main window's close: closes the database
// and writes the settings file.
void Close_Down();

// Installs the password questions: the database password is asked on the
// main window's lock panel, a new password in the new-password dialog.
void Install_Password_Questions();

// Told the name of each start-up step as it begins, so that the order can
// be followed; does nothing by default.
Seam<void(const QString& step)>& Startup_Step();

} // namespace App
