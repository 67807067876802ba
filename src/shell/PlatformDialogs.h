#pragma once

namespace App {

// Puts the program's windows behind the questions that the code below them
// asks: the message box behind every message, the platform's message dialog
// and folder chooser behind the database-location questions, the file
// dialog behind the photo chooser, the update check's dialog and the
// opening of its download, and the print dialog behind every print job.
void Install_Platform_Dialogs();

} // namespace App
