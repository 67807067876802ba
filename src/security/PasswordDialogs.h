#pragma once

namespace modCRYPTO {

// Installs the questions for the database password, asked on the main
// window's lock panel, and for a new password, asked in the new-password
// dialog.
void Install_Password_Dialogs();

} // namespace modCRYPTO
