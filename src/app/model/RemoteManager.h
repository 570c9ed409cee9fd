#pragma once

#include "platform/Singleton.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

#include <optional>

class LocalStore;
struct HttpResult;

// Fetches the remote content document, caches its sections in the local store
// when it is newer or comes from another endpoint, and serves the cached
// sections. Every request ends with loadEnd(), whatever its outcome; a failed
// or unreadable answer is processed as the built-in default document. Sections are
// cached within RemoteContentBounds. The first request of a start is the one the
// title screen waits for: it has the short limits of RemoteTimeouts, and when it
// is given up for them it is tried once more in the background.
class RemoteManager : public QObject, public Singleton<RemoteManager>
{
    Q_OBJECT
public:
    // Largest document accepted; a bigger answer counts as a failed request.
    static constexpr qint64 MAX_DOCUMENT_BYTES = 1024 * 1024;

    // Only getInstance() may construct; anything else throws "Use getInstance()".
    RemoteManager();
    ~RemoteManager() override;

    // The document used when none arrives: version -1, empty sections, an empty sponsor.
    static QJsonObject defaultDocument();

    // Starts a request for the document unless one is running (then it does nothing).
    void callRemoteData();

    // The recommendation text for an ingredient id (its text form), or none.
    std::optional<QString> getRecommendationByID(const QString& ingredientID) const;

    // The cached sections as stored; undefined before the first document has been
    // processed, or when the section is absent or of the wrong type.
    QJsonValue sponsorData() const;
    QJsonValue homeData() const;
    QJsonValue moreData() const;
    QJsonValue recommendationsData() const;

signals:
    // Sent once at the end of every request; listeners run while the request still counts as running.
    void loadEnd();

private:
    void handleResult(const HttpResult& result);
    void processDocument();
    LocalStore& store() const;
    bool originChanged() const;
    bool recacheWanted() const;
    void recache();
    void rebuildRecommendations();
    QJsonValue storedSection(const QString& key, QJsonValue::Type type) const;

    bool _inCall = false;
    int _request = 0;
    // Whether the title's request has been made, and whether the running request is it.
    bool _titleRequestMade = false;
    bool _titleRequestRunning = false;
    // The pending retry of a title request given up early, on the clock.
    int _retry = 0;
    QJsonObject _document;
    // Whether a document has been processed; the store is opened then.
    bool _storeOpened = false;
    QHash<QString, QString> _recommendations;
};
