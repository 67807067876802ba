#pragma once

namespace modCRYPTO {

// Installs the questions for the database password and a new password.
// They stand in for the lock panel and the new-password dialog.
void Install_Password_Dialogs();

} // namespace modCRYPTO
