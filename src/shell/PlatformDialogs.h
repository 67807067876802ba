#pragma once

namespace App {

// Puts the platform's message dialog and folder chooser behind the
// database-location questions.
void Install_Platform_Dialogs();

} // namespace App
