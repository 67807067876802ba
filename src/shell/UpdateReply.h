#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the update check decides, kept apart from the network and the
// windows so that every decision can be checked on its own: the version
// keys, the reading of the server's version file and the dialog that tells
// the outcome.
namespace modUPDATE {

// The version key of a dotted version ("2.5" gives "02.500.000"), or its
// readable form ("version 02.500", "PreRelease 17") when for_display is
// true. Keys compare as text; the build counts only for version 0.0.
QString format_version(const QString& version, bool for_display);

// The server's body with spaces, tabs and line ends removed from both ends.
QString Trim_Reply(const QString& body);

// The outcome of a check, as the dialog tells it.
enum Outcome : int {
    kCannotConnect = -1,
    kNothingToShow = 0,
    kUpToDate = 1,
    kNewerVersion = 2,
    kOlderVersion = 3,
    // The server has no version that this program would download: the
    // reply "*", or a newer version in a format other than an archive or
    // an installer package.
    kNoVersionAvailable = 4,
};

// What a trimmed version file says, compared with the running program's key.
struct Reply_Reading
{
    int outcome = kCannotConnect;
    QString version;  // the server's readable version
    std::optional<QString> date;
    QString format = QStringLiteral("DMG");
};

// Reads a trimmed reply.
Reply_Reading Read_Reply(const QString& reply, const QString& current_key);

// Whether a volume of the program's name is mounted (case ignored): the
// previously downloaded image has to be ejected before a new download.
bool Image_Is_Mounted(const QString& program, const QStringList& volume_names);
QString Mounted_Image_Note(const QString& program);

// Whether the server's download format is one that is offered: an archive
// or an installer package (dmg, pkg, zip, tar.gz, tgz, tar.xz, deb, rpm,
// in any letter case). A downloaded file is handed to the desktop to open,
// so a format that the desktop would run or install as something else
// (a launcher, a script) is never written.
bool Format_Can_Be_Downloaded(const QString& format);

enum class Dialog_Icon { Note, Caution };

// The platform's message dialog of one check. Its cancel button is never
// shown; the action button is the default button.
struct Update_Dialog
{
    Dialog_Icon icon = Dialog_Icon::Note;
    QString message;
    QString explanation;
    QString action_caption = QStringLiteral("Ok");
    bool alternate_shown = false;
    QString alternate_caption;
};

// What the dialog needs to know besides the reply.
struct Check_Facts
{
    QString program;          // the program's name
    QString address;          // the version file's address as composed, before lower-casing
    QString current_version;  // the running program's readable version
    bool mounted = false;     // an image of the program is still mounted
};

// The dialog for a reading, or nothing when an equal or older version is
// not to be reported or when no version is available (a plain message
// tells that instead).
std::optional<Update_Dialog> Compose_Dialog(const Reply_Reading& reading, const Check_Facts& facts,
                                            bool report_up_to_date);

// The name of the download file: the program's name, "." and the format,
// in lower case.
QString Download_File_Name(const QString& program, const QString& format);

// The text shown in the main window when a download ends with an HTTP
// status outside 200-299.
QString Download_Failure_Text(int http_status);
// The stop box of a download that failed.
QString Download_Error_Message(int code);

} // namespace modUPDATE
