/*
 * Fetches the remote document, caches its sections in the local store and serves them from there.
 * callRemoteData() starts a request, and handleResult() passes the received document, or the
 * default one, through processDocument(), which resets or recaches the store where needed and then
 * rebuilds the recommendation lookup. The getters read the store rather than the document, so
 * earlier cached data still serves after a failed request. loadEnd is emitted after success and
 * failure alike.
 */
#include "app/model/RemoteManager.h"

#include "app/constants/AppConfig.h"
#include "app/constants/RemoteTimeouts.h"
#include "app/model/RemoteContentBounds.h"
#include "app/vo/Recommendation.h"
#include "platform/Clock.h"
#include "platform/DebugLog.h"
#include "platform/Device.h"
#include "platform/HttpClient.h"
#include "platform/LocalStore.h"
#include "utils/JsonInteger.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRandomGenerator>
#include <QUrl>
#include <QUrlQuery>

#include <utility>

namespace {
const QString APP_VERSION_KEY = QStringLiteral("app_version");
const QString DATA_VERSION_KEY = QStringLiteral("data_version");
const QString DATA_ORIGIN_KEY = QStringLiteral("data_origin");
const QString SPONSOR_KEY = QStringLiteral("sponsor");
const QString MORE_KEY = QStringLiteral("more");
const QString HOME_KEY = QStringLiteral("home");
const QString RECOMMENDATIONS_KEY = QStringLiteral("recommendations");

const QString VERSION_FIELD = QStringLiteral("version_number");
const QString SPONSOR_FIELD = QStringLiteral("Sponsor");
const QString MORE_FIELD = QStringLiteral("More");
const QString HOME_FIELD = QStringLiteral("Home");
const QString RECOMMENDATIONS_FIELD = QStringLiteral("Recommendations");

// A section of the document, or undefined when it is absent or of the wrong type.
QJsonValue section(const QJsonObject& document, const QString& field, QJsonValue::Type type)
{
    // A missing field reads as undefined, so it fails the type test just as a wrong type does.
    const QJsonValue value = document.value(field);
    return value.type() == type ? value : QJsonValue(QJsonValue::Undefined);
}

// A list section within its bounds, as cached.
QJsonValue listSection(const QJsonObject& document, const QString& field, qsizetype maxRecords)
{
    return RemoteContentBounds::list(section(document, field, QJsonValue::Array), maxRecords);
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
}

RemoteManager::RemoteManager()
    : Singleton("Use getInstance()")
{
}

// Both callbacks capture this, so the request and the retry must be cancelled before the object
// goes.
RemoteManager::~RemoteManager()
{
    if (_request) {
        HttpClient::instance().cancel(_request);
    }
    Clock::instance().cancel(_retry);
}

QJsonObject RemoteManager::defaultDocument()
{
    return QJsonObject{
        {VERSION_FIELD, QStringLiteral("-1")},
        {HOME_FIELD, QJsonArray()},
        {MORE_FIELD, QJsonArray()},
        {SPONSOR_FIELD,
         QJsonObject{{QStringLiteral("sponsor_name"), QString()},
                     {QStringLiteral("sponsor_url"), QString()},
                     {QStringLiteral("sponsor_image_src_url"), QString()}}},
        {RECOMMENDATIONS_FIELD, QJsonArray()},
    };
}

void RemoteManager::callRemoteData()
{
    // One request at a time. The flag is still set while loadEnd is emitted, so a directly
    // connected listener that calls back in here returns at once.
    if (_inCall) {
        return;
    }
    _inCall = true;
    // This request does what a pending retry would.
    Clock::instance().cancel(std::exchange(_retry, 0));
    // Starts from the default again, so a failed or malformed answer cannot reuse the document of
    // an earlier request.
    _document = defaultDocument();
    // True for this object's first request only: the exchange returns the old flag, false once and
    // true from then on. It selects the time limits below and whether a timeout is retried.
    _titleRequestRunning = !std::exchange(_titleRequestMade, true);
    // A fresh random query keeps caches along the way from answering.
    QUrl url(AppConfig::REMOTE_DATA_URL);
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("r"), QString::number(QRandomGenerator::global()->generateDouble(), 'f', 16));
    url.setQuery(query);
    const HttpClient::Limits limits =
        _titleRequestRunning
            ? HttpClient::Limits{MAX_DOCUMENT_BYTES, RemoteTimeouts::TITLE_TRANSFER_MS, RemoteTimeouts::TITLE_FIRST_BYTE_MS}
            : HttpClient::Limits{MAX_DOCUMENT_BYTES, RemoteTimeouts::BACKGROUND_TRANSFER_MS,
                                 RemoteTimeouts::BACKGROUND_FIRST_BYTE_MS};
    // Kept so that the destructor can cancel the request; handleResult() sets it back to 0.
    _request = HttpClient::instance().get(url.toString(QUrl::FullyEncoded), limits,
                                          [this](const HttpResult& result) { handleResult(result); });
}

void RemoteManager::handleResult(const HttpResult& result)
{
    if (result.ok) {
        QJsonParseError error;
        const QJsonDocument parsed = QJsonDocument::fromJson(result.body, &error);
        if (error.error == QJsonParseError::NoError && parsed.isObject()) {
            _document = parsed.object();
        } else {
            DebugLog::log(QStringLiteral("The JSON received from the API is malformed:")
                          + (error.error != QJsonParseError::NoError ? QStringLiteral(" ") + error.errorString()
                                                                     : QStringLiteral(" not an object")));
        }
        processDocument();
    } else {
        // Runs with the default document, which opens the store to the getters and rebuilds the
        // recommendations from what was cached before.
        processDocument();
        DebugLog::log(QStringLiteral("Remote data request failed: ") + result.error);
        // The retry runs with the flag false, so a second timeout starts no further one.
        if (result.timedOut && _titleRequestRunning) {
            // The title has not waited for it; the document may still come on a second try.
            _retry = Clock::instance().callAfter(RemoteTimeouts::RETRY_DELAY_MS, [this] {
                // The timer has fired, so its id is cleared before callRemoteData() would cancel
                // it.
                _retry = 0;
                callRemoteData();
            });
        }
    }
    _request = 0;
    _titleRequestRunning = false;
    emit loadEnd();
    _inCall = false;
}

LocalStore& RemoteManager::store() const
{
    return LocalStore::get(AppConfig::APP_NAME);
}

void RemoteManager::processDocument()
{
    // Must come first: storedSection() answers undefined until this is set, and
    // rebuildRecommendations() reads through it.
    _storeOpened = true;
    if (AppConfig::DEBUG_RESET) {
        DebugLog::log(QStringLiteral("DEBUG RESET"));
        store().clear();
    }
    // recache() stores the app version this compares with. Clearing also removes the data version,
    // so recacheWanted() then holds and the sections are written anew.
    if (AppConfig::FORCE_RESET && store().value(APP_VERSION_KEY).toString() != Device::instance().appVersion()) {
        DebugLog::log(QStringLiteral("FORCE RESET"));
        store().clear();
    }
    if (recacheWanted()) {
        recache();
    }
    // Needed without a recache too, as the lookup lives only in memory and is filled from the
    // store.
    rebuildRecommendations();
}

bool RemoteManager::originChanged() const
{
    const QJsonValue origin = store().value(DATA_ORIGIN_KEY);
    // An origin that was never stored, or is not text, counts as changed.
    return !origin.isString() || origin.toString() != AppConfig::REMOTE_DATA_URL;
}

bool RemoteManager::recacheWanted() const
{
    const QJsonValue stored = store().value(DATA_VERSION_KEY);
    const int storedVersion = JsonInteger::read(stored);
    // An equal version keeps the cache: with 7 stored, 7 changes nothing and 8 recaches. The
    // default document's "-1" is below 7, so a failed request does not replace good data unless
    // the overwrite setting or a changed origin asks for it.
    return stored.isUndefined() || storedVersion == 0
        || storedVersion < JsonInteger::read(_document.value(VERSION_FIELD)) || AppConfig::DATA_OVERWRITE
        || originChanged();
}

void RemoteManager::recache()
{
    const int version = JsonInteger::read(_document.value(VERSION_FIELD));
    DebugLog::log(QStringLiteral("Recache remote data: Overwrite: ") + boolText(AppConfig::DATA_OVERWRITE)
                  + QStringLiteral(" ChangedOrigin: ") + boolText(originChanged()) + QStringLiteral(" Version: ")
                  + QString::number(version));
    LocalStore& cache = store();
    // The version goes last: a write cut short leaves the old version, so the next request recaches.
    const QJsonValue sponsor = section(_document, SPONSOR_FIELD, QJsonValue::Object);
    // record() takes an object, so an undefined sponsor section is passed to the store as it is.
    cache.setValue(SPONSOR_KEY, sponsor.isObject() ? QJsonValue(RemoteContentBounds::record(sponsor.toObject())) : sponsor);
    cache.setValue(MORE_KEY, listSection(_document, MORE_FIELD, RemoteContentBounds::MAX_MORE_LINKS));
    cache.setValue(HOME_KEY, listSection(_document, HOME_FIELD, RemoteContentBounds::MAX_HOME_BUTTONS));
    cache.setValue(RECOMMENDATIONS_KEY,
                   listSection(_document, RECOMMENDATIONS_FIELD, RemoteContentBounds::MAX_RECOMMENDATIONS));
    cache.setValue(APP_VERSION_KEY, Device::instance().appVersion());
    cache.setValue(DATA_ORIGIN_KEY, AppConfig::REMOTE_DATA_URL);
    cache.setValue(DATA_VERSION_KEY, version);
}

void RemoteManager::rebuildRecommendations()
{
    _recommendations.clear();
    // An undefined section turns into an empty array, which leaves the lookup empty.
    const QJsonArray records = recommendationsData().toArray();
    // The bound counts positions, not kept records, so skipped entries use it up too.
    for (qsizetype index = 0; index < records.size() && index < RemoteContentBounds::MAX_RECOMMENDATIONS; ++index) {
        const QJsonValue record = records[index];
        if (!record.isObject()) {
            continue;
        }
        const Recommendation recommendation(record);
        // A record without an ingredient id could not be looked up, so it is left out.
        if (!recommendation.ingredientID().isEmpty()) {
            _recommendations.insert(recommendation.ingredientID(), recommendation.text());
        }
    }
}

std::optional<QString> RemoteManager::getRecommendationByID(const QString& ingredientID) const
{
    const auto found = _recommendations.constFind(ingredientID);
    // No value means there is no recommendation, which differs from one whose text is empty.
    if (found == _recommendations.constEnd()) {
        return std::nullopt;
    }
    return found.value();
}

QJsonValue RemoteManager::storedSection(const QString& key, QJsonValue::Type type) const
{
    // Before the first processDocument() the store is not touched, so callers see undefined, the
    // same as for a section that is absent.
    if (!_storeOpened) {
        return QJsonValue(QJsonValue::Undefined);
    }
    const QJsonValue value = store().value(key);
    // Checked again on reading, so callers get either the expected type or undefined, whatever the
    // store holds.
    return value.type() == type ? value : QJsonValue(QJsonValue::Undefined);
}

QJsonValue RemoteManager::sponsorData() const
{
    return storedSection(SPONSOR_KEY, QJsonValue::Object);
}

QJsonValue RemoteManager::homeData() const
{
    return storedSection(HOME_KEY, QJsonValue::Array);
}

QJsonValue RemoteManager::moreData() const
{
    return storedSection(MORE_KEY, QJsonValue::Array);
}

QJsonValue RemoteManager::recommendationsData() const
{
    return storedSection(RECOMMENDATIONS_KEY, QJsonValue::Array);
}
