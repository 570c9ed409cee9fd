#pragma once

// A content host on loopback that behaves as bad networks do, moved on by the test one step
// at a time: it accepts and says nothing, drips its answer a byte a step after the headers,
// or sends header lines without end; or, once told, it answers well.

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

class HostileHost
{
public:
    enum class Manner { Silent, Drip, EndlessHeaders, Answer };

    HostileHost()
    {
        _server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = _server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { heard(socket); });
            }
        });
    }

    bool isListening() const { return _server.isListening(); }
    QString url() const
    {
        return QStringLiteral("http://127.0.0.1:%1/service/json/mobile_data").arg(_server.serverPort());
    }

    // How requests are answered from now on; body is what Drip and Answer send.
    void behave(Manner manner, const QByteArray& body = QByteArray())
    {
        _manner = manner;
        _body = body;
    }
    // Requests whose headers have arrived.
    int requests() const { return _requests; }

    // One more byte of each dripping answer, one more header line of each endless one.
    void step()
    {
        for (Talk& talk : _talks) {
            if (!talk.socket) {
                continue;
            }
            if (talk.manner == Manner::Drip && talk.sent < _body.size()) {
                talk.socket->write(_body.mid(talk.sent++, 1));
            } else if (talk.manner == Manner::EndlessHeaders) {
                talk.socket->write("X-Filler-" + QByteArray::number(talk.sent++) + ": " + QByteArray(40, 'f') + "\r\n");
            }
            talk.socket->flush();
        }
    }

private:
    struct Talk
    {
        QPointer<QTcpSocket> socket;
        Manner manner;
        qsizetype sent = 0;
    };

    void heard(QTcpSocket* socket)
    {
        QByteArray& request = _partial[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n")) {
            return;
        }
        _partial.remove(socket);
        ++_requests;
        const QByteArray length = "Content-Length: " + QByteArray::number(_body.size()) + "\r\n";
        switch (_manner) {
        case Manner::Silent:
            break;
        case Manner::Drip:
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n" + length + "\r\n");
            break;
        case Manner::EndlessHeaders:
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n");
            break;
        case Manner::Answer:
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n" + length + "\r\n"
                          + _body);
            socket->disconnectFromHost();
            break;
        }
        socket->flush();
        _talks.append(Talk{socket, _manner});
    }

    QTcpServer _server;
    Manner _manner = Manner::Silent;
    QByteArray _body;
    int _requests = 0;
    QList<Talk> _talks;
    QHash<QTcpSocket*, QByteArray> _partial;
};
