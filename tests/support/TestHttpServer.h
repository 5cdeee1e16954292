#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <utility>

// An HTTP answer with the body and its length.
inline QByteArray HttpResponse(int status, const QByteArray& reason, const QByteArray& body,
                               const QByteArray& extraHeaders = {})
{
    return "HTTP/1.1 " + QByteArray::number(status) + " " + reason + "\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

// The head of a 200 answer that gives no length: the body ends where the
// server hangs up, so a body cut short looks complete to the client.
inline QByteArray HttpHeadWithoutLength()
{
    return "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
}

// A whole 200 answer in chunked transfer coding, `chunk` bytes a chunk.
inline QByteArray HttpChunkedResponse(const QByteArray& body, qsizetype chunk)
{
    QByteArray bytes = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
    for (qsizetype i = 0; i < body.size(); i += chunk) {
        const QByteArray part = body.mid(i, chunk);
        bytes += QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n";
    }
    return bytes + "0\r\n\r\n";
}

// A small HTTP server on 127.0.0.1 for the download tests, run by the test
// itself. It answers each path with the response the test sets: the whole
// bytes, after which it hangs up (a response cut short is one whose bytes
// stop early), or the head of a response, after which it stalls with the
// connection open. A body too large to hold is made as it goes: after the
// bytes, the server sends the pieces a generator gives, each only when the
// connection has taken the ones before (so a client that stops reading stops
// the server too). Anything that is not an HTTP request (a TLS hello) is hung
// up on; an unknown path gets 404.
class CTestHttpServer : public QObject {
public:
    enum Ending { Close, Stall };
    struct SReply {
        SReply() = default;
        SReply(QByteArray bytes_, Ending ending_ = Close, std::function<QByteArray()> more_ = {})
            : bytes(std::move(bytes_)), ending(ending_), more(std::move(more_))
        {
        }
        QByteArray bytes;
        Ending ending = Close;
        // The pieces after `bytes`, until it gives an empty one; each
        // connection calls its own copy.
        std::function<QByteArray()> more;
    };

    CTestHttpServer()
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QTcpServer::newConnection, this, &CTestHttpServer::OnConnection);
    }

    void Route(const QByteArray& path, SReply reply) { m_routes[path] = std::move(reply); }
    QString Url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    quint16 Port() const { return m_server.serverPort(); }
    int Requests() const { return m_requests; }
    // The bytes of answers the connections have taken so far.
    qint64 BytesSent() const { return m_bytesSent; }

private:
    void OnConnection()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                *buffer += socket->readAll();
                if (!buffer->startsWith(QByteArray("GET ").left(buffer->size()))) {
                    socket->disconnectFromHost(); // not HTTP (a TLS hello, say)
                    return;
                }
                const qsizetype headEnd = buffer->indexOf("\r\n\r\n");
                if (headEnd < 0)
                    return;
                const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
                buffer->clear();
                if (requestLine.size() != 3) {
                    socket->disconnectFromHost();
                    return;
                }
                ++m_requests;
                const auto route = m_routes.find(requestLine[1]);
                auto reply = std::make_shared<SReply>(
                    route != m_routes.end() ? route->second : SReply{HttpResponse(404, "Not Found", "gone")});
                socket->write(reply->bytes);
                if (!reply->more) {
                    End(socket, reply->ending);
                    return;
                }
                connect(socket, &QTcpSocket::bytesWritten, this, [this, socket, reply] { SendMore(socket, *reply); });
                SendMore(socket, *reply);
            });
            connect(socket, &QTcpSocket::bytesWritten, this, [this](qint64 count) { m_bytesSent += count; });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    // Tops the socket's queue up from the generator; ends the answer when
    // the generator is done.
    void SendMore(QTcpSocket* socket, SReply& reply)
    {
        constexpr qint64 kQueued = 256 * 1024;
        while (reply.more && socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < kQueued) {
            const QByteArray piece = reply.more();
            if (piece.isEmpty()) {
                reply.more = nullptr;
                End(socket, reply.ending);
                return;
            }
            socket->write(piece);
        }
    }

    static void End(QTcpSocket* socket, Ending ending)
    {
        socket->flush();
        if (ending == Close)
            socket->disconnectFromHost();
    }

    QTcpServer m_server;
    std::map<QByteArray, SReply> m_routes;
    int m_requests = 0;
    qint64 m_bytesSent = 0;
};

