/*
 * Tests set replies by path, and the client's requests then drive the rest through Qt signals, so
 * the owning thread must run an event loop. The constructor listens on a port the system picks,
 * and each accepted socket passes its bytes to serve(), which records the request before looking
 * up its reply. Sockets become children of this object, which keeps a held connection open until
 * it is destroyed.
 */
#pragma once
// A small HTTP/1.0 server on the loopback interface for download tests. Each path answers
// with a status and a body, or is cut off after part of its body, or is held without an
// answer until the server goes. Unknown paths answer 404. Requests are recorded.

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <vector>

namespace td::test {

class LoopbackHttpServer : public QObject {
public:
    enum class Kind { Answer, Cut, Hold };
    struct Reply {
        Kind kind = Kind::Answer;
        int status = 200;
        QByteArray body;
    };
    struct Request {
        QByteArray path;
        QByteArray userAgent;
    };

    LoopbackHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
            }
        });
    }

    // "http://127.0.0.1:<port>" followed by path.
    QString Url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    void Set(const QByteArray& path, Reply reply) { m_replies[path] = std::move(reply); }
    const std::vector<Request>& Requests() const { return m_requests; }

private:
    void serve(QTcpSocket* socket)
    {
        // A request may arrive in pieces, so bytes gather per socket until the blank line that
        // ends the headers.
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        // "GET /a%20b HTTP/1.0" is recorded and looked up as "/a b", so Set() needs the decoded
        // path.
        Request request{QByteArray::fromPercentEncoding(first.value(1)), {}};
        for (const QByteArray& line : lines)
            if (line.toLower().startsWith("user-agent:"))
                request.userAgent = line.mid(11).trimmed();
        m_requests.push_back(request);
        m_buffers.remove(socket);
        const Reply reply = m_replies.value(request.path, Reply{Kind::Answer, 404, "Not Found"});
        if (reply.kind == Kind::Hold)
            return;
        // A cut reply of 50 bytes announces 300, so the client sees the connection close early;
        // the added 100 keeps this true for an empty body.
        const qsizetype length = reply.kind == Kind::Cut ? reply.body.size() * 4 + 100 : reply.body.size();
        socket->write("HTTP/1.0 " + QByteArray::number(reply.status) + " " +
                      (reply.status == 200 ? "OK" : "Not Found") + "\r\nContent-Length: " +
                      QByteArray::number(length) + "\r\nConnection: close\r\n\r\n" + reply.body);
        socket->flush();
        // The socket closes only after its pending bytes are written.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QMap<QByteArray, Reply> m_replies;
    QMap<QTcpSocket*, QByteArray> m_buffers;
    std::vector<Request> m_requests;
};

} // namespace td::test
