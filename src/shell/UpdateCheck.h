#pragma once

#include "fields/seam.h"
#include "shell/UpdateReply.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <chrono>

class classHTTPSocket;

// The update check: on the user's request the program asks the update
// server for the newest version, tells the outcome and, when the user
// chooses, downloads the new version to the Desktop.
namespace modUPDATE {

// How long the version request may take.
inline constexpr std::chrono::milliseconds kVersionTimeOut{4000};

// The update server: the host followed by "/", optionally with a scheme
// and a port ("http://host:8080/"); HTTPS when it names no scheme.
// HOLDVEX_UPDATE_SERVER names another server (a test server, a mirror).
QString Update_Server_Address();
// The address of a request: HTTPS unless the address names its scheme. What
// is downloaded is opened, so it must come from the server it names.
QUrl Request_Url(const QString& address);

// The whole check: asks for the version file, shows the outcome and starts
// the download the user chooses. report_up_to_date false keeps quiet about
// an equal or older server version. A check asked while another one waits
// for its reply or its dialog does nothing.
void Check_for_Update(bool report_up_to_date);
void Check_for_Update(bool report_up_to_date, const QString& server, std::chrono::milliseconds time_out);

// The download under way, if any (it ends by itself).
classHTTPSocket* Running_Download();

// The platform's message dialog that tells the outcome, as a sheet of the
// main window. Without a window the action button is pressed, so nothing is
// downloaded.
enum class Update_Button { Action, Alternate };
Seam<Update_Button(const Update_Dialog&)>& Update_Question();

// The display names of the mounted volumes.
Seam<QStringList()>& Mounted_Volume_Names();

// Opens a downloaded file with its default application. Without the
// program's windows it is left on the Desktop.
Seam<void(const QString& file)>& Open_Downloaded_File();

// Closes the main window after a complete download, which ends the program.
// Without a main window the program quits.
Seam<void()>& Close_Main_Window();

// The download label of the main window's top strip: shown with a text
// in a colour. Without the main window the text goes to the error output.
Seam<void(const QString& text, const QColor& colour)>& Download_Label();

// Forgets a running check and download (tests).
void Reset();

} // namespace modUPDATE
