#include "support/file_modes.h"
#include "support/test_environment.h"

#include "local_http_server.h"
#include "shell/HTTPSocket.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Keeps what the socket reports at the end of a download.
class RecordingSocket : public HTTPSocket
{
public:
    int status = 0;
    int error = 0;
    QString file;

protected:
    void Event_DownloadComplete(const QUrl&, int http_status, const Reply_Headers&, const QString& path) override
    {
        status = http_status;
        file = path;
        // The file is closed and complete by now.
        EXPECT_FALSE(QFile(path).isOpen());
    }
    void Event_Error(int code) override { error = code; }
};

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

class Socket : public ::testing::Test
{
protected:
    QUrl url(const char* path) const { return QUrl(server.Address() + QString::fromLatin1(path)); }
    QString target() const { return QDir(folder.path()).filePath(QStringLiteral("holdvex.dmg")); }

    // Starts a download and runs the event loop until it has ended.
    void download(const QUrl& from, const QString& into)
    {
        QSignalSpy ended(&socket, &HTTPSocket::Download_Ended);
        socket.Get(from, into);
        ASSERT_TRUE(ended.wait(5000));
    }

    LocalHttpServer server;
    RecordingSocket socket;
    QTemporaryDir folder;
};

} // namespace

TEST_F(Socket, TextComesBackOnlyFromASuccessfulReply)
{
    const QByteArray longest(HTTPSocket::kLargestText, 'x');
    server.Script(QStringLiteral("/ok"), {200, " 2.6 2013-05-01\r\n"});
    server.Script(QStringLiteral("/missing"), {404, "2.6 2013-05-01"});
    server.Script(QStringLiteral("/busy"), {503, "2.6"});
    server.Script(QStringLiteral("/choices"), {300, "2.6 2013-05-01"});
    server.Script(QStringLiteral("/longest"), {200, longest});
    server.Script(QStringLiteral("/too-long"), {200, longest + 'x'});
    server.Script(QStringLiteral("/utf8"), {200, "2.6 \xc3\xa9t\xc3\xa9 \xff"});

    EXPECT_EQ(socket.Get(url("ok"), 4s), QStringLiteral(" 2.6 2013-05-01\r\n"));
    EXPECT_EQ(socket.Get(url("missing"), 4s), QString());
    EXPECT_EQ(socket.Get(url("busy"), 4s), QString());
    EXPECT_EQ(socket.Get(url("choices"), 4s), QString());  // a redirection that leads nowhere
    EXPECT_EQ(socket.Get(url("longest"), 4s).size(), HTTPSocket::kLargestText);
    EXPECT_EQ(socket.Get(url("too-long"), 4s), QString());
    EXPECT_TRUE(socket.Get(url("utf8"), 4s).startsWith(QStringLiteral("2.6 été ")));
    EXPECT_EQ(server.Requests().size(), 7);
    EXPECT_EQ(socket.error, 0);  // the text request never reports an error
}

TEST_F(Socket, TextOfAnAbsentOrSlowServerIsEmpty)
{
    const QUrl refused(QStringLiteral("http://127.0.0.1:%1/x").arg(LocalHttpServer::Closed_Port()));
    EXPECT_EQ(socket.Get(refused, 4s), QString());

    // The server takes the request and never answers: the time-out ends the wait.
    server.Script(QStringLiteral("/slow"), {200, "2.6 d", true});
    EXPECT_EQ(socket.Get(url("slow"), 50ms), QString());
    EXPECT_EQ(socket.error, 0);
}

// Only the body of a successful reply becomes the file; an error page is
// reported by its status and not kept: what was there stays as it was.
TEST_F(Socket, DownloadReportsItsStatusAndKeepsOnlyASuccessfulBody)
{
    struct Case
    {
        int status;
        QByteArray body;
    };
    const Case cases[] = {{503, "Service busy"}, {404, "<html>gone</html>"}, {200, QByteArray(300000, 'd')}};
    QFile old(target());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("what was there");
    old.close();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        server.Script(QStringLiteral("/file"), {c.status, c.body});
        socket.status = 0;
        download(url("file"), target());
        EXPECT_EQ(socket.status, c.status);
        EXPECT_EQ(socket.file, target());
        EXPECT_EQ(contents(target()), c.status == 200 ? c.body : QByteArray("what was there"));
        EXPECT_EQ(socket.error, 0);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("holdvex.dmg")});
    }
}

// A download is complete only with as many bytes as its reply announced.
// A server that closes early is taken for the end of the body now and then
// by the network layer, hence the same cut more than once; a chunked body
// that ends early is taken for complete every time.
TEST_F(Socket, DownloadWithoutACompleteReplyIsAnError)
{
    struct Case
    {
        const char* what;
        QUrl from;
        QString into;
        int code;
        qint64 disk_left = -1;   // what the disk takes of the file, when it fills
    };
    const int cut = HTTPSocket::kNetworkErrorBase + QNetworkReply::RemoteHostClosedError;
    server.Script(QStringLiteral("/cut"), {200, "only part", false, 5000});
    server.Script(QStringLiteral("/cut-late"), {200, QByteArray(700, 'c'), false, 100000});
    server.Script(QStringLiteral("/ends-early"), {200, QByteArray(700, 'e'), false, 100000, true});
    server.Script(QStringLiteral("/whole"), {200, QByteArray(10000, 'w')});
    const Case cases[] = {
        {"refused", QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(LocalHttpServer::Closed_Port())), target(),
         HTTPSocket::kNetworkErrorBase + QNetworkReply::ConnectionRefusedError},
        {"cut short", url("cut"), target(), cut},
        {"unwritable", url("cut"), QDir(folder.path()).filePath(QStringLiteral("no/such/folder/f")),
         HTTPSocket::kFileNotWritten},
        {"ends before its announced length", url("ends-early"), target(), cut},
        {"cut short after 700 bytes", url("cut-late"), target(), cut},
        {"cut short after 700 bytes, again", url("cut-late"), target(), cut},
        {"cut short after 700 bytes, once more", url("cut-late"), target(), cut},
        {"the disk fills with the last of the body", url("whole"), target(), HTTPSocket::kFileNotWritten, 4096},
    };
    for (const Case& c : cases) {
        socket.error = 0;
        {
            std::unique_ptr<Scoped_File_Size_Limit> full;
            if (c.disk_left >= 0)
                full = std::make_unique<Scoped_File_Size_Limit>(c.disk_left);
            download(c.from, c.into);
        }
        EXPECT_EQ(socket.error, c.code) << c.what;
        EXPECT_EQ(socket.status, 0) << c.what;
        // Nothing of a download that did not end well is left.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{}) << c.what;
    }
    // An unwritable file asks nothing.
    EXPECT_EQ(server.Requests(), (QStringList{QStringLiteral("/cut"), QStringLiteral("/ends-early"), QStringLiteral("/cut-late"),
                                              QStringLiteral("/cut-late"), QStringLiteral("/cut-late"), QStringLiteral("/whole")}));
}

TEST_F(Socket, StoppedDownloadLeavesNoFile)
{
    server.Script(QStringLiteral("/slow"), {200, "never sent", true});
    QSignalSpy asked(&server, &LocalHttpServer::Requested);
    QSignalSpy ended(&socket, &HTTPSocket::Download_Ended);
    socket.Get(url("slow"), target());
    ASSERT_TRUE(asked.wait(5000));
    socket.Stop_Download();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    EXPECT_EQ(ended.size(), 0);
}
