#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <chrono>
#include <memory>

using Reply_Headers = QList<QPair<QByteArray, QByteArray>>;

// The program's HTTP client: one GET of a small text that waits for the
// reply, and a download into a file that reports its end later. A subclass
// handles that end in Event_DownloadComplete and Event_Error.
class HTTPSocket : public QObject
{
    Q_OBJECT

public:
    // The code of Event_Error when the download file cannot be written. A
    // network failure gives 100 plus the network layer's error number.
    static constexpr int kFileNotWritten = 1;
    static constexpr int kNetworkErrorBase = 100;
    // A version file is one short line: a longer body is not one.
    static constexpr qsizetype kLargestText = 64 * 1024;

    explicit HTTPSocket(QObject* parent = nullptr);
    ~HTTPSocket() override;

    // Waits for the body of url while the event loop goes on delivering
    // events. Empty text when the request fails, does not end within
    // time_out, ends with a status outside 200-299 or grows past
    // kLargestText. Never raises Event_Error.
    QString Get(const QUrl& url, std::chrono::milliseconds time_out);

    // Starts writing the body of url into the file and returns at once. The
    // end comes later as Event_DownloadComplete (a reply with its HTTP
    // status) or Event_Error (no complete reply). The file is written only
    // with the whole body of a successful reply (as long as the length it
    // announces, when it announces one): after an error status, a failure,
    // a body cut short or a stop nothing of the download is left (a file
    // that was there stays as it was).
    void Get(const QUrl& url, const QString& file);
    // Ends a running download without reporting its end; nothing is left of it.
    void Stop_Download();

Q_SIGNALS:
    // The download's end has been handled.
    void Download_Ended();

protected:
    virtual void Event_DownloadComplete(const QUrl& url, int http_status, const Reply_Headers& headers,
                                        const QString& file) = 0;
    virtual void Event_Error(int code) = 0;

private:
    void writeArrived();
    void downloadFinished();
    void raiseError(int code);

    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_download;
    std::unique_ptr<QSaveFile> m_file;
    bool m_writeFailed = false;
    qint64 m_received = 0;   // bytes of the body so far
};

// The update check's socket: a complete download is opened and ends the
// program; a failed one is reported and the program goes on.
class classHTTPSocket : public HTTPSocket
{
    Q_OBJECT

public:
    using HTTPSocket::HTTPSocket;

    void Event_DownloadComplete(const QUrl& url, int http_status, const Reply_Headers& headers,
                                const QString& file) override;
    void Event_Error(int code) override;
};
