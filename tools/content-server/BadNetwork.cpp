/*
 * Accepts TCP connections and answers them badly on purpose, without reading what the client asked
 * for. Accepting a connection writes its opening bytes, if the manner has any, and adds the socket
 * to a list. One timer shared by all connections then walks that list and sends each its next
 * piece, with a separate count per connection.
 */
#include "BadNetwork.h"

#include <QStringList>

namespace {
const QStringList MANNERS = {QStringLiteral("silent"), QStringLiteral("drip"), QStringLiteral("endless-headers")};
}

bool BadNetwork::isManner(const QString& manner)
{
    return MANNERS.contains(manner);
}

BadNetwork::BadNetwork(const QString& manner, const QByteArray& document)
    : _manner(manner)
    , _document(document)
{
    connect(this, &QTcpServer::newConnection, this, &BadNetwork::accept);
    connect(&_drip, &QTimer::timeout, this, &BadNetwork::drip);
    _drip.start(200);
}

void BadNetwork::accept()
{
    // One signal may stand for several waiting connections, so take them until none is left.
    while (QTcpSocket* socket = nextPendingConnection()) {
        // Once the socket is deleted, the QPointer in its Talk becomes null and drip() skips that
        // entry.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (_manner == QLatin1String("drip")) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                          + QByteArray::number(_document.size()) + "\r\n\r\n");
        } else if (_manner == QLatin1String("endless-headers")) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n");
        }
        _talks.append(Talk{socket});
    }
}

void BadNetwork::drip()
{
    for (Talk& talk : _talks) {
        if (!talk.socket) {
            continue;
        }
        // A 3-byte document goes out as bytes 0, 1 and 2; after that nothing more is sent, and the
        // connection is not closed from here.
        if (_manner == QLatin1String("drip") && talk.sent < _document.size()) {
            talk.socket->write(_document.mid(talk.sent++, 1));
        } else if (_manner == QLatin1String("endless-headers")) {
            talk.socket->write("X-Filler-" + QByteArray::number(talk.sent++) + ": " + QByteArray(40, 'f') + "\r\n");
        }
    }
}
