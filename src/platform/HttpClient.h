#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// What an HTTP GET ended with.
struct HttpResult
{
    bool ok = false;      // a complete 2xx response within the limits
    int status = 0;       // the HTTP status, 0 when none arrived
    QByteArray body;      // the response body (empty unless ok)
    QString error;        // why it failed, for the debug log
};

// HTTP GET with a size limit, a redirect limit and a transfer timeout on the app's clock.
class HttpClient : public QObject
{
    Q_OBJECT
public:
    using Done = std::function<void(const HttpResult&)>;
    // Redirects followed before a request fails (a loop ends quickly).
    static constexpr int MAX_REDIRECTS = 5;

    static HttpClient& instance();

    // Starts a GET. done runs exactly once, on the event loop, unless cancel() is called first.
    // A body larger than maxBytes or a transfer longer than timeoutMs fails the request.
    int get(const QString& url, qint64 maxBytes, qint64 timeoutMs, Done done);
    // Abandons a request; its done never runs.
    void cancel(int id);

private:
    HttpClient();
    void finish(int id, const HttpResult& result);

    struct Request
    {
        QNetworkReply* reply = nullptr;
        int timer = 0;
        Done done;
    };

    // Forgets a request and stops its transfer; none when it has already ended.
    std::optional<Request> take(int id);

    QNetworkAccessManager* _network;
    std::map<int, Request> _requests;
    int _nextId = 1;
};
