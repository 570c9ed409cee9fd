#pragma once

// A content endpoint on loopback for tests: a real HTTP server in the test
// process whose answers the test sets, plus the usual bad ends of a request
// (a port that refuses connections, a server that accepts and never answers).

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QImage>
#include <QMap>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

class LoopbackContent
{
public:
    static inline const QString DOCUMENT_PATH = QStringLiteral("/service/json/mobile_data");

    LoopbackContent()
    {
        // A QUrl argument matches any path.
        _server.route(QStringLiteral("/<arg>"), [this](const QUrl&, const QHttpServerRequest& request) {
            return answer(request);
        });
        _port = _server.listen(QHostAddress::LocalHost, 0);
        _silent.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&_silent, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = _silent.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, [this] { ++_silentRequests; });
            }
        });
    }

    bool isListening() const { return _port != 0; }

    // Serves body with the given status and content type under path.
    void serve(const QString& path, const QByteArray& body, int status = 200,
               const QByteArray& type = "application/json")
    {
        _answers[path] = Answer{body, status, type, {}};
    }
    void serveDocument(const QByteArray& json) { serve(DOCUMENT_PATH, json); }
    // Answers path with a redirect (302) to target, a path on this server.
    void serveRedirect(const QString& path, const QString& target)
    {
        _answers[path] = Answer{QByteArray(), 302, "text/html", url(target).toUtf8()};
    }
    void servePicture(const QString& path, const QImage& image)
    {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        serve(path, png, 200, "image/png");
    }

    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(_port).arg(path);
    }
    QString documentUrl() const { return url(DOCUMENT_PATH); }
    // An address on which nothing listens: connections are refused.
    QString refusingUrl()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(DOCUMENT_PATH);
    }
    // An address whose server accepts the connection and never answers.
    QString silentUrl() const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(_silent.serverPort()).arg(DOCUMENT_PATH);
    }

    // Requests answered so far, per path, and the query of the latest one.
    int hits(const QString& path) const { return _hits.value(path); }
    QString lastQuery() const { return _lastQuery; }
    // Requests that reached the silent server.
    int silentRequests() const { return _silentRequests; }

    // Runs the event loop, waiting for I/O, until done() holds.
    static void spinUntil(const std::function<bool()>& done)
    {
        while (!done()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }

private:
    struct Answer
    {
        QByteArray body;
        int status = 404;
        QByteArray type = "text/html";
        QByteArray location;
    };

    QHttpServerResponse answer(const QHttpServerRequest& request)
    {
        const QString path = request.url().path();
        ++_hits[path];
        _lastQuery = request.url().query();
        const Answer found = _answers.value(path, Answer{"<html><body>Not Found</body></html>", 404, "text/html", {}});
        QHttpServerResponse response(found.type, found.body, QHttpServerResponder::StatusCode(found.status));
        if (!found.location.isEmpty()) {
            response.setHeader("Location", found.location);
        }
        return response;
    }

    QHttpServer _server;
    QTcpServer _silent;
    quint16 _port = 0;
    QMap<QString, Answer> _answers;
    QMap<QString, int> _hits;
    QString _lastQuery;
    int _silentRequests = 0;
};
