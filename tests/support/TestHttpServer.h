#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <map>
#include <memory>

// An HTTP answer with the body and its length.
inline QByteArray HttpResponse(int status, const QByteArray& reason, const QByteArray& body,
                               const QByteArray& extraHeaders = {})
{
    return "HTTP/1.1 " + QByteArray::number(status) + " " + reason + "\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

// A small HTTP server on 127.0.0.1 for the download tests, run by the test
// itself. It answers each path with the response the test sets: the whole
// bytes, after which it hangs up (a response cut short is one whose bytes
// stop early), or the head of a response, after which it stalls with the
// connection open. Anything that is not an HTTP request (a TLS hello) is
// hung up on; an unknown path gets 404.
class CTestHttpServer : public QObject {
public:
    enum Ending { Close, Stall };
    struct SReply {
        QByteArray bytes;
        Ending ending = Close;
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
                const SReply reply = route != m_routes.end() ? route->second
                                                             : SReply{HttpResponse(404, "Not Found", "gone")};
                socket->write(reply.bytes);
                socket->flush();
                if (reply.ending == Close)
                    socket->disconnectFromHost();
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    QTcpServer m_server;
    std::map<QByteArray, SReply> m_routes;
    int m_requests = 0;
};

