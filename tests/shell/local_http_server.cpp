/*
 * Serves scripted HTTP replies to tests on the loopback address. Connections are accepted as they
 * arrive and kept until the server is destroyed; each socket gathers bytes until the header block
 * ends. Its request path is then logged and signalled, and it is answered from the script or with
 * a 404. An answer can be held back, can announce more bytes than it sends, or can use the chunked
 * coding; every answer is followed by closing the connection.
 */
#include "local_http_server.h"

#include <QHostAddress>
#include <gtest/gtest.h>

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

} // namespace

LocalHttpServer::LocalHttpServer()
{
    connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::accept);
    // A failed listen is recorded as a test failure, but the object is still built, and Address
    // then reports port 0.
    EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost)) << "the test server cannot listen on 127.0.0.1";
}

LocalHttpServer::~LocalHttpServer()
{
    // Stops new connections first, then aborts any socket that is still alive; the QPointer is
    // null for one already deleted. This also ends held requests.
    m_server.close();
    for (const QPointer<QTcpSocket>& socket : m_connections) {
        if (socket)
            socket->abort();
    }
}

QString LocalHttpServer::Address() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort());
}

quint16 LocalHttpServer::Closed_Port()
{
    // Listening on port 0 lets the system pick a free port; once the probe closes, nothing listens
    // there.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void LocalHttpServer::accept()
{
    // Takes every pending connection in one go. Parenting each socket to the server ties its
    // lifetime to the server's.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        m_connections << socket;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
    }
    // The check runs after the batch, so the server stops listening once eight or more connections
    // have been taken; those already open are still served.
    if (m_connections.size() >= kMostConnections)
        m_server.close();
}

void LocalHttpServer::readRequest(QTcpSocket* socket)
{
    QByteArray& pending = m_pending[socket];
    // Requests may arrive in pieces, so bytes gather per socket until the blank line that ends the
    // headers. Any request body is ignored.
    pending += socket->readAll();
    if (!pending.contains("\r\n\r\n"))
        return;
    // From "GET /a.txt HTTP/1.1" the second word gives "/a.txt". A line with no space gives an
    // empty path, which is answered with 404 unless that empty path is scripted.
    const QList<QByteArray> requestLine = pending.left(pending.indexOf("\r\n")).split(' ');
    pending.clear();
    const QString path = QString::fromUtf8(requestLine.value(1));
    m_requests << path;
    Q_EMIT Requested(path);
    answer(socket, m_script.value(path, Answer{404, "<html>not here</html>"}));
}

void LocalHttpServer::answer(QTcpSocket* socket, const Answer& a)
{
    if (a.hold)
        return;
    // For example, body "abc" with announced_length 10 sends "Content-Length: 10" and only 3 bytes
    // before closing, so the client sees a cut-off body.
    const qsizetype length = a.announced_length < 0 ? a.body.size() : a.announced_length;
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(a.status) + ' ' + reasonPhrase(a.status) + "\r\n";
    reply += "Content-Type: text/plain\r\nConnection: close\r\nContent-Length: " + QByteArray::number(length) + "\r\n";
    if (a.chunked)
        reply += "Transfer-Encoding: chunked\r\n\r\n" + QByteArray::number(a.body.size(), 16) + "\r\n" + a.body + "\r\n0\r\n\r\n";
    else
        reply += "\r\n" + a.body;
    socket->write(reply);
    socket->disconnectFromHost();
}
