#pragma once

#include <functional>

class Program_Lock;

namespace modCRYPTO {

// Installs the questions for the database password, asked on the lock
// panel that lock_panel gives when the question comes (the main window's),
// and for a new password, asked in the new-password dialog.
void Install_Password_Dialogs(std::function<Program_Lock&()> lock_panel);

} // namespace modCRYPTO
