#pragma once

class QApplication;

namespace App {

// Starts the program: identity, options, number separators, the platform
// dialogs, then the application initialisation (database location and
// connection). Answers the exit status.
int Run(QApplication& app);

// The database steps of the start: locate (or ask for) the database folder,
// connect, then refresh the stock values and the vCard menu captions.
// False when the program is to end.
bool Initialize_App();

// The end of every run, also one that start-up stopped: closes the database
// and writes the settings file.
void Close_Down();

} // namespace App
