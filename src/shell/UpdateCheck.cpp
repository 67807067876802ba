/*
 * Asks the update server for the newest version and downloads it when the user chooses.
 * Check_for_Update sends the version request through a classHTTPSocket, reads the trimmed reply
 * with Read_Reply, builds the dialog with Compose_Dialog and asks the Update_Question seam. Only
 * an Alternate answer to a dialog that showed that button hands the same socket to startDownload,
 * which writes into the Desktop folder. g_checking keeps a second check from starting while one
 * runs, and g_download follows the download until its socket is destroyed.
 */
#include "shell/UpdateCheck.h"

#include "fields/messages.h"
#include "fields/module_state.h"
#include "shell/HTTPSocket.h"
#include "shell/core/App.h"
#include "shell/core/version.h"
#include "shell/core/ProgramIdentity.h"
#include "shell/core/modOPTIONS.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QStorageInfo>
#include <QtDebug>
#include <memory>

namespace modUPDATE {

namespace {

// Set only through Check_Under_Way; a check started while it is true returns at once.
bool g_checking = false;
// A QPointer, so it reads null once the socket is deleted, and Running_Download then answers null.
QPointer<classHTTPSocket> g_download;

// Marks the check under way for as long as it runs, however it ends.
class Check_Under_Way
{
public:
    Check_Under_Way() { g_checking = true; }
    // Runs on every exit of Check_for_Update, its early returns and any exception included.
    ~Check_Under_Way() { g_checking = false; }
    Check_Under_Way(const Check_Under_Way&) = delete;
    Check_Under_Way& operator=(const Check_Under_Way&) = delete;
};

QStringList mountedVolumeNames()
{
    QStringList names;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        names << volume.displayName();
    return names;
}

void startDownload(std::unique_ptr<classHTTPSocket> socket, const QString& folder, const QString& format)
{
    // A download chosen again starts afresh: the older one would otherwise
    // write into a file that is no longer on the Desktop and open this one.
    if (g_download) {
        g_download->Stop_Download();
        // Stopped first, then deleted by the event loop rather than at once.
        g_download->deleteLater();
    }
    const QString name = Download_File_Name(PGM_Name, format);
    // A new account may have no Desktop folder yet.
    const QString desktop = modOPTIONS::Desktop_Folder();
    QDir().mkpath(desktop);
    const QString file = QDir(desktop).filePath(name);
    if (QFile::exists(file))
        QFile::remove(file);
    // Ownership passes from the unique_ptr to the Download_Ended connection, which deletes the
    // socket when the download ends.
    classHTTPSocket* download = socket.release();
    QObject::connect(download, &HTTPSocket::Download_Ended, download, &QObject::deleteLater);
    g_download = download;
    download->Get(Request_Url((folder + name).toLower()), file);
}

} // namespace

QUrl Request_Url(const QString& address)
{
    const bool hasScheme = address.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive)
                           || address.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive);
    return QUrl(hasScheme ? address : QStringLiteral("https://") + address);
}

QString Update_Server_Address()
{
    QString server = qEnvironmentVariable("HOLDVEX_UPDATE_SERVER");
    if (server.isEmpty())
        return QStringLiteral("https://updates.") + App::Program_Domain() + QLatin1Char('/');
    // A server given without a trailing slash gets one, so that folder and file names can be
    // appended directly.
    if (!server.endsWith(QLatin1Char('/')))
        server += QLatin1Char('/');
    return server;
}

void Check_for_Update(bool report_up_to_date)
{
    Check_for_Update(report_up_to_date, Update_Server_Address(), kVersionTimeOut);
}

void Check_for_Update(bool report_up_to_date, const QString& server, std::chrono::milliseconds time_out)
{
    if (g_checking)
        return;
    const Check_Under_Way underWay;
    auto socket = std::make_unique<classHTTPSocket>();
    // Example: version 2.5 with NonReleaseVersion 7 gives the key 02.500.000. The build is dropped
    // because 2.5 is a release.
    const QString current = format_version(PGM_Version + QLatin1Char('.') + QString::number(NonReleaseVersion), false);
    const QString folder = server + PGM_Name + QLatin1Char('/');
    const QString address = folder + PGM_Name + QStringLiteral(".osx");
    const bool mounted = Image_Is_Mounted(PGM_Name, Mounted_Volume_Names()());

    const QString reply = Trim_Reply(socket->Get(Request_Url(address.toLower()), time_out));
    const Reply_Reading reading = Read_Reply(reply, current);
    // Handled here because Compose_Dialog gives no dialog for this outcome.
    if (reading.outcome == kNoVersionAvailable) {
        Module1::myMsgBox(QStringLiteral("Sorry there is not a version available for ") + QStringLiteral("Apple OSX"));
        return;
    }
    const std::optional<Update_Dialog> dialog
        = Compose_Dialog(reading, {PGM_Name, address, format_version(current, true), mounted}, report_up_to_date);
    if (!dialog)
        return;
    // Only the button the dialog offered starts a download.
    if (Update_Question()(*dialog) == Update_Button::Alternate && dialog->alternate_shown)
        startDownload(std::move(socket), folder, reading.format);
}

classHTTPSocket* Running_Download()
{
    return g_download;
}

Seam<Update_Button(const Update_Dialog&)>& Update_Question()
{
    static Seam<Update_Button(const Update_Dialog&)> seam([](const Update_Dialog&) { return Update_Button::Action; });
    return seam;
}

Seam<QStringList()>& Mounted_Volume_Names()
{
    static Seam<QStringList()> seam(mountedVolumeNames);
    return seam;
}

Seam<void(const QString& file)>& Open_Downloaded_File()
{
    static Seam<void(const QString& file)> seam([](const QString& file) {
        qWarning().noquote() << "downloaded" << file;
    });
    return seam;
}

Seam<void()>& Close_Main_Window()
{
    static Seam<void()> seam([] { App::Quit(0); });
    return seam;
}

Seam<void(const QString& text, const QColor& colour)>& Download_Label()
{
    static Seam<void(const QString& text, const QColor& colour)> seam(
        [](const QString& text, const QColor&) { qWarning().noquote() << text; });
    return seam;
}

void Reset()
{
    g_checking = false;
    // Deletes the socket at once, after which the QPointer reads null.
    delete g_download;
}

namespace {
const Module_State::Joined update_check_joined(&Reset);
} // namespace

} // namespace modUPDATE
