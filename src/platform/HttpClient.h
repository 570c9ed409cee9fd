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
    bool timedOut = false; // ended by one of the request's time limits
};

// HTTP GET with a size limit, a redirect limit and time limits on the app's clock.
class HttpClient : public QObject
{
    Q_OBJECT
public:
    using Done = std::function<void(const HttpResult&)>;
    // What a request may take before it fails.
    struct Limits
    {
        qint64 maxBytes = 0;    // the largest body accepted
        qint64 transferMs = 0;  // the whole transfer, from the start of the request
        // Until the answer begins (its status line and headers are in); 0: only transferMs applies.
        qint64 firstByteMs = 0;
    };
    // Redirects followed before a request fails (a loop ends quickly).
    static constexpr int MAX_REDIRECTS = 5;

    static HttpClient& instance();

    // Starts a GET. done runs exactly once, on the event loop, unless cancel() is called first.
    // A body larger than the limit, or a time limit passed, fails the request.
    int get(const QString& url, const Limits& limits, Done done);
    // Abandons a request; its done never runs.
    void cancel(int id);

private:
    HttpClient();
    void finish(int id, const HttpResult& result);
    // Ends a request that passed a time limit.
    void timeOut(int id, const QString& error);
    // The answer has begun: the first-byte limit no longer applies.
    void answerBegun(int id);

    struct Request
    {
        QNetworkReply* reply = nullptr;
        int transferTimer = 0;
        int firstByteTimer = 0;
        Done done;
    };

    // Forgets a request and stops its transfer; none when it has already ended.
    std::optional<Request> take(int id);

    QNetworkAccessManager* _network;
    std::map<int, Request> _requests;
    int _nextId = 1;
};
