#include "shell/HTTPSocket.h"

#include "fields/messages.h"
#include "shell/UpdateCheck.h"
#include "shell/UpdateReply.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QNetworkRequest>
#include <QTimer>

namespace {

int httpStatus(const QNetworkReply& reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() ? status.toInt() : 0;
}

bool isSuccess(int http_status)
{
    return http_status >= 200 && http_status <= 299;
}

const QColor kFailureColour(0xFF, 0x00, 0x00);

// Reads what has arrived into the body; a body past the limit ends the request.
void collect(QNetworkReply& reply, QByteArray& body, bool& too_long)
{
    body += reply.readAll();
    if (body.size() > HTTPSocket::kLargestText && !too_long) {
        too_long = true;
        reply.abort();
    }
}

// How the reply ended. A body of another length than the one announced is
// cut short, whatever the network layer says: it can take a connection that
// closed early for the end of the body.
QNetworkReply::NetworkError replyError(const QNetworkReply& reply, qint64 received)
{
    const QVariant announced = reply.header(QNetworkRequest::ContentLengthHeader);
    if (reply.error() == QNetworkReply::NoError && announced.isValid() && announced.toLongLong() != received)
        return QNetworkReply::RemoteHostClosedError;
    return reply.error();
}

} // namespace

HTTPSocket::HTTPSocket(QObject* parent)
    : QObject(parent)
{
}

HTTPSocket::~HTTPSocket()
{
    Stop_Download();
}

void HTTPSocket::Stop_Download()
{
    if (!m_download)
        return;
    QNetworkReply* reply = m_download;
    m_download = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    m_file.reset();  // uncommitted: the partial body goes with it
}

QString HTTPSocket::Get(const QUrl& url, std::chrono::milliseconds time_out)
{
    QNetworkReply* reply = m_network.get(QNetworkRequest(url));
    QByteArray body;
    bool tooLong = false;
    QEventLoop wait;
    QTimer timer;
    timer.setSingleShot(true);
    connect(reply, &QNetworkReply::readyRead, &wait, [&] { collect(*reply, body, tooLong); });
    connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    connect(&timer, &QTimer::timeout, &wait, &QEventLoop::quit);
    timer.start(time_out);
    if (!reply->isFinished())
        wait.exec();

    const bool answered = reply->isFinished() && !tooLong;
    if (answered)
        collect(*reply, body, tooLong);
    const bool good = answered && !tooLong && reply->error() == QNetworkReply::NoError && isSuccess(httpStatus(*reply));
    reply->disconnect(&wait);
    if (!reply->isFinished())
        reply->abort();  // too slow: the answer is no longer awaited
    reply->deleteLater();
    return good ? QString::fromUtf8(body) : QString();
}

void HTTPSocket::Get(const QUrl& url, const QString& file)
{
    // Written beside the file and put in its place only when complete.
    m_file = std::make_unique<QSaveFile>(file);
    m_writeFailed = false;
    m_received = 0;
    if (!m_file->open(QIODevice::WriteOnly)) {
        // Reported later, like every end of a download, after the caller has gone on.
        QMetaObject::invokeMethod(this, [this] { raiseError(kFileNotWritten); }, Qt::QueuedConnection);
        return;
    }
    m_download = m_network.get(QNetworkRequest(url));
    connect(m_download, &QNetworkReply::readyRead, this, &HTTPSocket::writeArrived);
    connect(m_download, &QNetworkReply::finished, this, &HTTPSocket::downloadFinished);
}

void HTTPSocket::writeArrived()
{
    if (m_writeFailed)
        return;
    const QByteArray data = m_download->readAll();
    m_received += data.size();
    if (m_file->write(data) != data.size()) {
        m_writeFailed = true;
        m_download->abort();
    }
}

void HTTPSocket::downloadFinished()
{
    writeArrived();
    QNetworkReply* reply = m_download;
    m_download = nullptr;
    reply->deleteLater();
    const std::unique_ptr<QSaveFile> file = std::move(m_file);

    const int status = httpStatus(*reply);
    const QNetworkReply::NetworkError error = replyError(*reply, m_received);
    const bool complete = error == QNetworkReply::NoError;
    // The last of the body goes out before the commit: a failure of that
    // write would not stop the commit.
    if (m_writeFailed || (complete && isSuccess(status) && !(file->flush() && file->commit()))) {
        raiseError(kFileNotWritten);
    } else if (status != 0 && (complete || !isSuccess(status))) {
        // Either a complete body, or a server's error page that tells its
        // failure by its status (and is not kept).
        Event_DownloadComplete(reply->url(), status, reply->rawHeaderPairs(), file->fileName());
        Q_EMIT Download_Ended();
    } else {
        // No reply, or a successful reply cut short: the file is not the download.
        raiseError(kNetworkErrorBase + int(error));
    }
}

void HTTPSocket::raiseError(int code)
{
    Event_Error(code);
    Q_EMIT Download_Ended();
}

void classHTTPSocket::Event_DownloadComplete(const QUrl&, int http_status, const Reply_Headers&, const QString& file)
{
    if (!isSuccess(http_status)) {
        modUPDATE::Download_Label()(modUPDATE::Download_Failure_Text(http_status), kFailureColour);
        return;
    }
    // This platform keeps no file type and creator codes; opening the file is all.
    modUPDATE::Open_Downloaded_File()(file);
    modUPDATE::Close_Main_Window()();
}

// The label tells the last failure of any kind: an earlier one's text
// would pass for this one's.
void classHTTPSocket::Event_Error(int code)
{
    modUPDATE::Download_Label()(modUPDATE::Download_Failure_Text(code), kFailureColour);
    Module1::myMsgBox(modUPDATE::Download_Error_Message(code), 16);
}
