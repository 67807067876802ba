#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <ostream>

// Readable lists (of requests, of dialogs) in failure messages.
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}

// An HTTP server on 127.0.0.1 for one test. It answers each path from a
// script (404 for any other), can hold a request without answering, and
// stops listening by itself after a few connections; everything closes
// with it.
class LocalHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        // Never answer (a server slower than any time-out).
        bool hold = false;
        // Announce this many bytes but send only the body, then close.
        qsizetype announced_length = -1;
        // Send the body as one chunk of the chunked coding, which ends it
        // whatever length was announced.
        bool chunked = false;
    };

    static constexpr int kMostConnections = 8;

    LocalHttpServer();
    ~LocalHttpServer() override;

    void Script(const QString& path, const Answer& answer) { m_script.insert(path, answer); }
    // "http://127.0.0.1:<port>/"
    QString Address() const;
    // The paths asked, in order.
    const QStringList& Requests() const { return m_requests; }

    // A port on 127.0.0.1 on which nothing listens.
    static quint16 Closed_Port();

Q_SIGNALS:
    void Requested(const QString& path);

private:
    void accept();
    void readRequest(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Answer& a);

    QTcpServer m_server;
    QHash<QString, Answer> m_script;
    QStringList m_requests;
    QList<QPointer<QTcpSocket>> m_connections;
    QHash<QTcpSocket*, QByteArray> m_pending;
};
