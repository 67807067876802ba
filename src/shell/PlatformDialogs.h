#pragma once

namespace App {

// Puts the program's windows behind the questions that the code below them
// asks: the message box behind every message, the platform's message dialog
// and folder chooser behind the database-location questions, the file
// dialog behind the photo chooser, the update check's dialog and the
// opening of its download, the print dialog behind every print job, the
// busy window of long work, and the import of transfer files
// (Install_Exchange).
void Install_Platform_Dialogs();

// The transfer-file import behind every call for one (the import menu and
// the import offered after a database was rebuilt), with the file dialog
// that chooses the file of an import.
void Install_Exchange();

} // namespace App
