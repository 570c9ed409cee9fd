/*
 * Runs HTTP GETs side by side and reports how each one ended through its callback. get() files a
 * Request under a new id and ties the reply's signals and the clock's timers to that id.
 * Completion, an oversized body and a time limit all lead to finish(), which has take() drop the
 * entry before it runs the callback; cancel() uses take() alone. Once an id is taken, later events
 * for it find nothing.
 */
#include "platform/HttpClient.h"

#include "platform/Clock.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <map>
#include <utility>

HttpClient& HttpClient::instance()
{
    static HttpClient* client = new HttpClient;
    return *client;
}

HttpClient::HttpClient()
    : _network(new QNetworkAccessManager(this))
{
}

int HttpClient::get(const QString& url, const Limits& limits, Done done)
{
    const qint64 maxBytes = limits.maxBytes;
    const int id = _nextId++;
    QNetworkRequest request{QUrl(url)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(MAX_REDIRECTS);
    QNetworkReply* reply = _network->get(request);
    Request& entry = _requests[id];
    entry.reply = reply;
    entry.done = std::move(done);
    entry.transferTimer =
        Clock::instance().callAfter(limits.transferMs, [this, id] { timeOut(id, QStringLiteral("timed out")); });
    if (limits.firstByteMs > 0) {
        entry.firstByteTimer = Clock::instance().callAfter(
            limits.firstByteMs, [this, id] { timeOut(id, QStringLiteral("timed out waiting for the answer to begin")); });
        // A redirect is an answer too; its target then has the rest of the transfer's time.
        connect(reply, &QNetworkReply::metaDataChanged, this, [this, id] { answerBegun(id); });
        connect(reply, &QNetworkReply::redirected, this, [this, id] { answerBegun(id); });
    }
    connect(reply, &QNetworkReply::downloadProgress, this, [this, id, maxBytes](qint64 received, qint64 total) {
        // total is -1 while the length is unknown, so then only the received count can pass the
        // limit. A declared length that is too large fails the request without waiting for the
        // body.
        if (received > maxBytes || total > maxBytes) {
            HttpResult result;
            result.error = QStringLiteral("response too large");
            finish(id, result);
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, id, maxBytes] {
        auto found = _requests.find(id);
        if (found == _requests.end()) {
            return;
        }
        QNetworkReply* done = found->second.reply;
        HttpResult result;
        result.status = done->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (done->error() != QNetworkReply::NoError) {
            // Qt reports 4xx and 5xx answers as errors, so they end here with their status kept.
            // The range check below is left with answers such as 304.
            result.error = done->errorString();
        } else if (result.status < 200 || result.status > 299) {
            result.error = QStringLiteral("HTTP status ") + QString::number(result.status);
        } else {
            result.body = done->readAll();
            if (result.body.size() > maxBytes) {
                result.body.clear();
                result.error = QStringLiteral("response too large");
            } else {
                result.ok = true;
            }
        }
        finish(id, result);
    });
    return id;
}

void HttpClient::timeOut(int id, const QString& error)
{
    HttpResult result;
    result.error = error;
    result.timedOut = true;
    finish(id, result);
}

void HttpClient::answerBegun(int id)
{
    auto found = _requests.find(id);
    if (found != _requests.end()) {
        // Both signals can fire for one request. Timer ids start at 1, so the 0 left here marks
        // that no first-byte timer remains.
        Clock::instance().cancel(std::exchange(found->second.firstByteTimer, 0));
    }
}

void HttpClient::cancel(int id)
{
    take(id);
}

std::optional<HttpClient::Request> HttpClient::take(int id)
{
    auto found = _requests.find(id);
    if (found == _requests.end()) {
        return std::nullopt;
    }
    Request request = std::move(found->second);
    _requests.erase(found);
    Clock::instance().cancel(request.transferTimer);
    Clock::instance().cancel(request.firstByteTimer);
    // abort() emits finished(), so the slots are disconnected first. take() may itself run inside
    // one of the reply's signals, which is why deletion waits for the event loop.
    request.reply->disconnect(this);
    request.reply->abort();
    request.reply->deleteLater();
    return request;
}

void HttpClient::finish(int id, const HttpResult& result)
{
    // The entry is gone before the callback runs, so the callback may start new requests or cancel
    // this id without disturbing the one being finished.
    std::optional<Request> request = take(id);
    if (request && request->done) {
        request->done(result);
    }
}
