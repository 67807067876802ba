/*
 * Drives Check_for_Update end to end against a LocalHttpServer that answers each path with a
 * scripted status and body. The fixture stands in for the dialog, the mounted-volume list, the
 * opening of the download and the download label, and records every call into its public fields. A
 * test scripts the version file with reply(), runs check(), and then reads dialogs, messages,
 * labels, opened and the server's request list. When the chosen button starts a download,
 * finishDownload() runs the event loop until it ends. The Desktop file and App::Quit_Requested
 * then show the result.
 */
#include "support/test_environment.h"

#include "local_http_server.h"
#include "shell/HTTPSocket.h"
#include "shell/UpdateCheck.h"
#include "shell/core/App.h"
#include "shell/core/ProgramIdentity.h"
#include "shell/core/modOPTIONS.h"
#include "shell/core/version.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace modUPDATE;
using namespace std::chrono_literals;

namespace {

// Path that every version check requests on the server; the request lists in the tests are
// compared against it.
const QString kVersionFile = QStringLiteral("/holdvex/holdvex.osx");

void writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    // ASSERT_TRUE in a void helper returns only from this helper on failure, so the calling test
    // keeps running and fails on its own later checks.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

QByteArray downloadedContents(const QString& path)
{
    QFile file(path);
    // Gives a marker instead of an empty array when the file cannot be opened, so a missing file
    // never compares equal to an expected download.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The running program is Holdvex 2.5; the server, the dialog, the mounted
// volumes, the opening of the download and the main window are the test's.
class UpdateCheck : public ::testing::Test
{
protected:
    // Each lambda captures this. The question appends the dialog to dialogs and returns whatever
    // answer holds when it is asked, so a test may change answer after construction but before
    // check().
    UpdateCheck()
        : m_question(Update_Question(), [this](const Update_Dialog& d) { dialogs << d; return answer; })
        , m_volumes(Mounted_Volume_Names(), [this] { return volumes; })
        , m_open(Open_Downloaded_File(), [this](const QString& file) { opened << file; })
        , m_label(Download_Label(), [this](const QString& text, const QColor& colour) {
            labels << text;
            label_colour = colour;
        })
    {
        // Every reply in these tests is compared against this running version 2.5; the destructor
        // puts back the identity derived from the build's long version.
        PGM_Version = QStringLiteral("2.5");
    }
    ~UpdateCheck() override { App::Derive_Program_Identity(QStringLiteral(HOLDVEX_LONG_VERSION)); }

    // With report_up_to_date false, up-to-date and older results stay silent. The server address
    // given here is used instead of the default one.
    void check(bool report_up_to_date = true, std::chrono::milliseconds time_out = kVersionTimeOut)
    {
        Check_for_Update(report_up_to_date, server.Address(), time_out);
    }
    // Each case in the loops below calls this before check(), and the tests rely on the latest
    // script for a path being the one served.
    void reply(const QByteArray& body, int status = 200) { server.Script(kVersionFile, {status, body}); }

    // Runs the event loop until the download that the check started has ended.
    void finishDownload()
    {
        // A download exists only when a newer version was offered and the Alternate button
        // answered. Without one, the assertion ends this helper and the caller's checks then fail.
        classHTTPSocket* download = Running_Download();
        ASSERT_NE(download, nullptr);
        QSignalSpy ended(download, &HTTPSocket::Download_Ended);
        // The spy is attached before waiting so that the end is caught, and five seconds bound the
        // wait.
        ASSERT_TRUE(ended.wait(5000));
    }

    QStringList messagesOfDialogs() const
    {
        QStringList shown;
        for (const Update_Dialog& d : dialogs)
            shown << d.message;
        return shown;
    }

    static QString desktopFile(const char* name) { return QDir(modOPTIONS::Desktop_Folder()).filePath(QString::fromLatin1(name)); }
    // What earlier downloads left on the Desktop, and its removal.
    static QStringList desktopDownloads()
    {
        // Hidden files are listed too, so a dot-prefixed leftover would also be found; the pattern
        // matches every name these downloads use, such as holdvex.dmg or holdvex.tar.gz.
        return QDir(modOPTIONS::Desktop_Folder()).entryList({QStringLiteral("holdvex*")}, QDir::Files | QDir::Hidden);
    }
    static void clearDesktop()
    {
        for (const QString& name : desktopDownloads())
            QFile::remove(QDir(modOPTIONS::Desktop_Folder()).filePath(name));
    }

    LocalHttpServer server;
    // Records plain message boxes; their flags tell the kinds apart in these tests, 0 for the
    // no-version notice and 16 for the failed-download box.
    MessageRecorder messages;
    QVector<Update_Dialog> dialogs;
    // Action is the default answer, and it starts nothing. Tests that want a download set
    // Alternate.
    Update_Button answer = Update_Button::Action;
    QStringList volumes;
    QStringList opened;
    QStringList labels;
    // Holds only the colour given by the latest label call.
    QColor label_colour;

private:
    Scoped_Seam<Update_Button(const Update_Dialog&)> m_question;
    Scoped_Seam<QStringList()> m_volumes;
    Scoped_Seam<void(const QString&)> m_open;
    Scoped_Seam<void(const QString&, const QColor&)> m_label;
};

} // namespace

TEST_F(UpdateCheck, EachReplyGivesItsDialog)
{
    struct Case
    {
        const char* what;
        int status;
        QByteArray body;
        const char* message;
    };
    // Each case pairs a status and body with the single message expected. 2.5.17 is up to date
    // because a rebuild of 2.5 keys the same. A blank body, a 404 and an HTML page all read as a
    // failure to connect.
    const Case cases[] = {
        {"newer", 200, "2.6 2013-05-01\n", "An update to Holdvex is available"},
        {"same", 200, "2.5.17 2013-05-01", "You are up to date..."},
        {"older", 200, "2.4 2012-01-01", "Somebody screwed up...."},
        {"empty", 200, " \r\n", "Unable to connect to remote server"},
        {"not found", 404, "2.6 2013-05-01", "Unable to connect to remote server"},
        {"error page", 200, "<html><body>oops</body></html>", "Unable to connect to remote server"},
    };
    for (const Case& c : cases) {
        dialogs.clear();
        reply(c.body, c.status);
        check();
        EXPECT_EQ(messagesOfDialogs(), QStringList{QString::fromLatin1(c.message)}) << c.what;
    }
    // One request per case shows each check fetched the version file once. Because answer is
    // Action, no download is running and no message box appeared.
    EXPECT_EQ(server.Requests(), QStringList(std::size(cases), kVersionFile));
    EXPECT_TRUE(messages.Messages().isEmpty());
    EXPECT_EQ(Running_Download(), nullptr);
}

TEST_F(UpdateCheck, CannotConnectNamesTheAddressAsComposed)
{
    for (const bool quiet : {false, true}) {
        dialogs.clear();
        // The port is closed, so the connection fails whether the check is quiet or not. Either
        // way exactly one Caution dialog appears, and its explanation ends with the path in the
        // capitalisation the address was composed with.
        Check_for_Update(!quiet, QStringLiteral("http://127.0.0.1:%1/").arg(LocalHttpServer::Closed_Port()), kVersionTimeOut);
        ASSERT_EQ(dialogs.size(), 1);
        EXPECT_EQ(dialogs[0].icon, Dialog_Icon::Caution);
        EXPECT_TRUE(dialogs[0].explanation.endsWith(QStringLiteral("/Holdvex/Holdvex.osx")));
    }
}

TEST_F(UpdateCheck, ServerSlowerThanTheTimeOutCannotConnect)
{
    // The third field makes the server hold its reply, so the 100 ms time-out passes first and the
    // check reports that it cannot connect.
    server.Script(kVersionFile, {200, "2.6 2013-05-01", true});
    check(true, 100ms);
    EXPECT_EQ(messagesOfDialogs(), QStringList{QStringLiteral("Unable to connect to remote server")});
}

TEST_F(UpdateCheck, NoVersionForThisSystemIsAPlainMessage)
{
    for (const bool report : {true, false}) {
        messages.Clear();
        // A reply of * means no version for this system. It comes as a plain message with flags 0
        // whether or not up-to-date results are reported, and never as a dialog.
        reply("*\r\n");
        check(report);
        EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Sorry there is not a version available for Apple OSX")});
        EXPECT_EQ(messages.Messages()[0].flags, 0);
    }
    EXPECT_TRUE(dialogs.isEmpty());
}

TEST_F(UpdateCheck, QuietCheckTellsOnlyOfANewerVersion)
{
    // Same and older versions stay silent in a quiet check; only 2.6 against the running 2.5
    // brings a dialog.
    for (const char* body : {QByteArray("2.5 d"), QByteArray("2.4 d")}) {
        reply(body);
        check(false);
    }
    EXPECT_TRUE(dialogs.isEmpty());
    reply("2.6 d");
    check(false);
    EXPECT_EQ(messagesOfDialogs(), QStringList{QStringLiteral("An update to Holdvex is available")});
}

TEST_F(UpdateCheck, ServerFromTheEnvironment)
{
    QString address = server.Address();
    address.chop(1);  // the trailing "/" is added when missing
    // With no address passed, Check_for_Update takes the server from this variable. It is removed
    // straight after the check so that other tests get the default.
    qputenv("HOLDVEX_UPDATE_SERVER", address.toUtf8());
    reply("2.5 d");
    Check_for_Update(true);
    qunsetenv("HOLDVEX_UPDATE_SERVER");
    EXPECT_EQ(server.Requests(), QStringList{kVersionFile});
    EXPECT_EQ(messagesOfDialogs(), QStringList{QStringLiteral("You are up to date...")});
}

TEST(UpdateServer, HttpsUnlessTheAddressNamesItsScheme)
{
    // An address with no scheme gets https. An explicit scheme is kept with its port, and it is
    // matched without regard to case: HTTP reads as http.
    EXPECT_EQ(Request_Url(QStringLiteral("updates.quillmere.example/holdvex/holdvex.osx")),
              QUrl(QStringLiteral("https://updates.quillmere.example/holdvex/holdvex.osx")));
    EXPECT_EQ(Request_Url(QStringLiteral("https://mirror.quillmere.example:8443/holdvex/holdvex.dmg")).scheme(),
              QStringLiteral("https"));
    EXPECT_EQ(Request_Url(QStringLiteral("HTTP://127.0.0.1:8080/a")).port(), 8080);
    EXPECT_EQ(Request_Url(QStringLiteral("HTTP://127.0.0.1:8080/a")).scheme(), QStringLiteral("http"));
    // With the variable unset, the default address is used, and it also requests over https.
    qunsetenv("HOLDVEX_UPDATE_SERVER");
    EXPECT_EQ(Update_Server_Address(), QStringLiteral("https://updates.quillmere.example/"));
    EXPECT_EQ(Request_Url(Update_Server_Address()).scheme(), QStringLiteral("https"));
}

TEST_F(UpdateCheck, OneCheckAtATime)
{
    // A second check asked while the first waits for its reply does nothing.
    QObject::connect(&server, &LocalHttpServer::Requested, &server,
                     [this] { Check_for_Update(true, server.Address(), kVersionTimeOut); });
    reply("2.5 d");
    check();
    // The Requested signal fires while the first check waits for its reply, so the nested
    // Check_for_Update runs then. A single request and a single dialog show that it was ignored.
    EXPECT_EQ(server.Requests(), QStringList{kVersionFile});
    EXPECT_EQ(dialogs.size(), 1);
}

TEST_F(UpdateCheck, DownloadStartsOnlyFromTheOfferedButton)
{
    // Alternate is answered in every case, yet none of these dialogs offers it: up to date, older,
    // an unreadable reply, or a newer version while a volume named like the program is mounted,
    // here in upper case.
    answer = Update_Button::Alternate;
    struct Case
    {
        const char* what;
        QByteArray body;
        QStringList mounted;
    };
    const Case cases[] = {
        {"up to date", "2.5 d", {}},
        {"older", "2.4 d", {}},
        {"cannot connect", "abc", {}},
        {"image still mounted", "2.6 d", {QStringLiteral("HOLDVEX")}},
    };
    for (const Case& c : cases) {
        volumes = c.mounted;
        reply(c.body);
        check();
        EXPECT_EQ(Running_Download(), nullptr) << c.what;
    }
    EXPECT_EQ(server.Requests(), QStringList(std::size(cases), kVersionFile));
    // No recorded dialog showed the alternate button, so answering it could not start a download.
    for (const Update_Dialog& d : dialogs)
        EXPECT_FALSE(d.alternate_shown) << d.explanation.toStdString();
}

TEST_F(UpdateCheck, CompleteDownloadIsOpenedAndEndsTheProgram)
{
    // The old file is longer than the new body, so a download that wrote over it without
    // truncating would leave trailing bytes and fail the content check.
    writeFile(desktopFile("holdvex.zip"), "an older download, much longer than the new one");
    // The format ZIP makes the download fetch holdvex.zip, with the name lowercased.
    reply("2.6 2013-05-01 ZIP");
    server.Script(QStringLiteral("/holdvex/holdvex.zip"), {200, "PK new version"});
    answer = Update_Button::Alternate;
    check();
    EXPECT_FALSE(QFile::exists(desktopFile("holdvex.zip")));  // the older download is gone at once
    EXPECT_FALSE(App::Quit_Requested());  // the check returns once the download has started

    // Only after the download ends is the file opened and quitting requested. No label and no
    // message box mean it succeeded.
    finishDownload();
    EXPECT_EQ(downloadedContents(desktopFile("holdvex.zip")), QByteArray("PK new version"));
    EXPECT_EQ(opened, QStringList{desktopFile("holdvex.zip")});
    EXPECT_TRUE(App::Quit_Requested());
    EXPECT_TRUE(labels.isEmpty());
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(UpdateCheck, DownloadEndingWithAnErrorStatusIsShownInRed)
{
    reply("2.6 2013-05-01");
    // A 503 for the image is shown in the red label with its status number; no file is kept,
    // nothing is opened and the program keeps running.
    server.Script(QStringLiteral("/holdvex/holdvex.dmg"), {503, "Service busy"});
    answer = Update_Button::Alternate;
    check();
    finishDownload();
    EXPECT_EQ(labels, QStringList{QStringLiteral("Error #503 during download")});
    EXPECT_EQ(label_colour, QColor(0xFF, 0x00, 0x00));
    EXPECT_FALSE(QFile::exists(desktopFile("holdvex.dmg")));  // the error page is not kept
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(App::Quit_Requested());
}

TEST_F(UpdateCheck, FailedDownloadShowsTheStopBox)
{
    reply("2.6 2013-05-01");
    // This script cuts the download short. The failure shows one box with flags 16 and error #102,
    // and both the old file written next and the partial download are removed.
    server.Script(QStringLiteral("/holdvex/holdvex.dmg"), {200, "part", false, 100000});
    writeFile(desktopFile("holdvex.dmg"), "old");
    answer = Update_Button::Alternate;
    check();
    finishDownload();
    ASSERT_EQ(messages.Messages().size(), 1);
    EXPECT_EQ(messages.Messages()[0].flags, 16);
    EXPECT_FALSE(QFile::exists(desktopFile("holdvex.dmg")));  // neither the old file nor the part
    EXPECT_TRUE(messages.Texts()[0].startsWith(QStringLiteral("An Error occurred [#102]^Make sure any previous")));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(App::Quit_Requested());
}

// The label tells the last failure: a download cut short after one that
// ended with an error status puts its own text there, beside its box.
TEST_F(UpdateCheck, ALaterFailedDownloadReplacesTheLabel)
{
    reply("2.6 2013-05-01");
    answer = Update_Button::Alternate;
    server.Script(QStringLiteral("/holdvex/holdvex.dmg"), {503, "Service busy"});
    check();
    finishDownload();
    server.Script(QStringLiteral("/holdvex/holdvex.dmg"), {200, "part", false, 100000});
    check();
    finishDownload();
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Error #503 during download"), QStringLiteral("Error #102 during download")}));
    EXPECT_EQ(label_colour, QColor(0xFF, 0x00, 0x00));
    // The 503 gave only a label, so the single box comes from the download that was cut short.
    EXPECT_EQ(messages.Messages().size(), 1);
    EXPECT_FALSE(App::Quit_Requested());
}

TEST_F(UpdateCheck, DownloadChosenAgainStartsAfresh)
{
    reply("2.6 2013-05-01");
    // The held reply keeps the first download running, so the second check starts while it is
    // still in progress.
    server.Script(QStringLiteral("/holdvex/holdvex.dmg"), {200, "never sent", true});
    answer = Update_Button::Alternate;
    check();
    classHTTPSocket* first = Running_Download();
    ASSERT_NE(first, nullptr);
    QSignalSpy firstGone(first, &QObject::destroyed);
    QSignalSpy asked(&server, &LocalHttpServer::Requested);
    // Waiting for the request makes sure the first download really reached the server before it is
    // replaced.
    ASSERT_TRUE(asked.wait(5000));  // the server holds the first download

    server.Script(QStringLiteral("/holdvex/holdvex.dmg"), {200, "the image"});
    check();
    finishDownload();
    // The first socket is destroyed once the download is chosen again, and the opened file holds
    // only the second body.
    EXPECT_EQ(firstGone.size(), 1);
    EXPECT_EQ(opened, QStringList{desktopFile("holdvex.dmg")});
    EXPECT_EQ(downloadedContents(desktopFile("holdvex.dmg")), QByteArray("the image"));

}

// Only an archive or an installer package is ever written to the Desktop;
// a newer version in any other format reads as no version at all.
TEST_F(UpdateCheck, FormatsOtherThanArchivesAndPackagesAreNeverDownloaded)
{
    // Removes what earlier tests left, so the final Desktop listing shows only what these cases
    // wrote.
    clearDesktop();
    answer = Update_Button::Alternate;
    struct Case
    {
        const char* reply;
        const char* file;
    };
    // The server serves a file under each refused name anyway. A request for one would then appear
    // in the request list, and the file would appear on the Desktop.
    const Case cases[] = {
        {"2.6 d desktop", "holdvex.desktop"},
        {"2.6 d sh", "holdvex.sh"},
        {"2.6 d  ignored", "holdvex."},  // two spaces: an empty format
        {"2.6 d .", "holdvex.."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        dialogs.clear();
        messages.Clear();
        server.Script(QStringLiteral("/holdvex/") + QString::fromLatin1(c.file), {200, "[Desktop Entry]\nExec=touch owned\n"});
        reply(c.reply);
        check(false);
        EXPECT_TRUE(dialogs.isEmpty());
        EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Sorry there is not a version available for Apple OSX")});
        EXPECT_EQ(Running_Download(), nullptr);
    }
    EXPECT_EQ(desktopDownloads(), QStringList{});
    EXPECT_TRUE(opened.isEmpty());
    // One request per case, all for the version file, means no download was ever requested.
    EXPECT_EQ(server.Requests(), QStringList(std::size(cases), kVersionFile));
}

// A new account may have no Desktop folder yet: the download makes it.
TEST_F(UpdateCheck, DownloadMakesAMissingDesktop)
{
    // With the Desktop folder gone, the download has to create it before it writes holdvex.tar.gz.
    ASSERT_TRUE(QDir(modOPTIONS::Desktop_Folder()).removeRecursively());
    reply("2.6 2013-05-01 tar.gz");
    server.Script(QStringLiteral("/holdvex/holdvex.tar.gz"), {200, "the archive"});
    answer = Update_Button::Alternate;
    check();
    finishDownload();
    // On failure the joined message texts are printed, to show which box appeared.
    EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(downloadedContents(desktopFile("holdvex.tar.gz")), QByteArray("the archive"));
    EXPECT_EQ(opened, QStringList{desktopFile("holdvex.tar.gz")});
}

// A download that is stopped (chosen again, or the program's check forgotten)
// leaves nothing of itself on the Desktop.
TEST_F(UpdateCheck, StoppedDownloadLeavesNoFile)
{
    clearDesktop();
    reply("2.6 2013-05-01");
    // The held reply keeps the download open, so at most a partial file could exist when Reset
    // stops it.
    server.Script(QStringLiteral("/holdvex/holdvex.dmg"), {200, "never sent", true});
    answer = Update_Button::Alternate;
    check();
    QSignalSpy asked(&server, &LocalHttpServer::Requested);
    ASSERT_TRUE(asked.wait(5000));
    EXPECT_FALSE(QFile::exists(desktopFile("holdvex.dmg")));
    // Reset stops the held download, and no holdvex file may remain afterwards.
    modUPDATE::Reset();
    EXPECT_EQ(desktopDownloads(), QStringList{});
}
