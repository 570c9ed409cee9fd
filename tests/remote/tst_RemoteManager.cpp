/*
 * Drives the RemoteManager singleton against a loopback HTTP server and checks what ends up in the
 * LocalStore, what the getters then serve and how often loadEnd is emitted. A typical test sets
 * the server's answer, lets runRequest pump the event loop until a load end is counted, then reads
 * the store and the getters. Calling restart between two requests stands for a new start of the
 * app on the same stored data. The AppConfig switches, the manual clock, the log and the store are
 * shared by the process, so init must set them up again before each row.
 */
#include "LoopbackContent.h"
#include "RemoteTestProcess.h"
#include "TestStorageFolder.h"

#include "app/constants/AppConfig.h"
#include "app/constants/RemoteTimeouts.h"
#include "app/model/RemoteContentBounds.h"
#include "app/model/RemoteManager.h"
#include "platform/Clock.h"
#include "platform/DebugLog.h"
#include "platform/Device.h"
#include "platform/HttpClient.h"
#include "platform/LocalStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

namespace {

// A full document; version is the JSON text of "version_number".
QByteArray document(const QByteArray& version, const QString& sponsorName = QStringLiteral("Acme Greens"))
{
    const QJsonObject body{
        {QStringLiteral("Sponsor"),
         QJsonObject{{QStringLiteral("sponsor_name"), sponsorName},
                     {QStringLiteral("sponsor_url"), QStringLiteral("https://acme.example/greens")},
                     {QStringLiteral("sponsor_image_src_url"), QStringLiteral("http://127.0.0.1/sponsor.png")}}},
        {QStringLiteral("Home"),
         QJsonArray{QJsonObject{{QStringLiteral("button_text"), QStringLiteral("Recipes Blog")},
                                {QStringLiteral("button_url"), QStringLiteral("https://blog.example")},
                                {QStringLiteral("button_sort_order"), QStringLiteral("1")}}}},
        {QStringLiteral("More"),
         QJsonArray{QJsonObject{{QStringLiteral("link_description"), QStringLiteral("Forum")},
                                {QStringLiteral("link_url"), QStringLiteral("https://forum.example")},
                                {QStringLiteral("link_sort_order"), 0}}}},
        {QStringLiteral("Recommendations"),
         QJsonArray{QJsonObject{{QStringLiteral("ingredient_id"), 12},
                                {QStringLiteral("ingredient_recommendation_text"), QStringLiteral("Try organic")}}}},
    };
    QByteArray text = QJsonDocument(body).toJson(QJsonDocument::Compact);
    // Position 1 lies just behind the opening brace. Inserting raw text lets the caller choose the
    // JSON type: 5 becomes a number, while "5" with its quotes becomes a string. The text must not
    // be empty, or the result would no longer be valid JSON.
    return text.insert(1, "\"version_number\":" + version + ",");
}

// A document holding only a version and the given sections.
QByteArray sections(const QJsonObject& fields)
{
    QJsonObject body = fields;
    body.insert(QStringLiteral("version_number"), 1);
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

// The id is a QJsonValue so that tests can send a number, a text or a value that is no id at all.
QJsonObject recommendation(const QJsonValue& id, const QString& text)
{
    return QJsonObject{{QStringLiteral("ingredient_id"), id}, {QStringLiteral("ingredient_recommendation_text"), text}};
}

// Looks the store up on every call, so that no test holds a reference across restart, which
// unloads the stores.
LocalStore& store()
{
    return LocalStore::get(AppConfig::APP_NAME);
}

// Gives an empty string both when no sponsor is stored and when the stored one has no name,
// because a missing JSON value converts to an empty object or string.
QString cachedSponsorName()
{
    return store().value(QStringLiteral("sponsor")).toObject().value(QStringLiteral("sponsor_name")).toString();
}

}

class TestRemoteManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestStorageFolder> _folder;
    // Built anew by init, so the answers and hit counts of one row do not reach the next.
    std::unique_ptr<LoopbackContent> _content;
    int _loadEnds = 0;
    // Tells whether the current manager instance is connected to the counter. It must be cleared
    // whenever the instance is reset; otherwise the new one would never be counted and runRequest
    // would spin forever.
    bool _counting = false;

    // The manager, with its load ends counted.
    RemoteManager& manager()
    {
        RemoteManager& remote = RemoteManager::getInstance();
        if (!_counting) {
            connect(&remote, &RemoteManager::loadEnd, this, [this] { ++_loadEnds; });
            _counting = true;
        }
        return remote;
    }

    // One request from start to load end, as one run of the app.
    void runRequest()
    {
        // Compares with the count before the call, because a test may run several requests. The
        // wait has no limit of its own and nothing here advances the manual clock, so this suits
        // only requests that end without a timeout.
        const int before = _loadEnds;
        manager().callRemoteData();
        LoopbackContent::spinUntil([&] { return _loadEnds > before; });
    }

    // A new process: nothing loaded, no manager yet.
    void restart()
    {
        // Only memory is dropped here. The tests rely on stored values being readable again
        // afterwards from the same folder.
        RemoteManager::resetInstance();
        LocalStore::unloadAll();
        _counting = false;
    }

private slots:
    void initTestCase()
    {
        startRemoteTestProcess();
    }

    void init()
    {
        _folder = std::make_unique<TestStorageFolder>();
        restart();
        Clock::instance().reset();
        DebugLog::clear();
        // Tests change these switches and nothing else sets them back.
        AppConfig::DEBUG_RESET = false;
        AppConfig::FORCE_RESET = false;
        AppConfig::DATA_OVERWRITE = false;
        // The server listens on a free port chosen when it is built, so the content address can be
        // set only after this.
        _content = std::make_unique<LoopbackContent>();
        QVERIFY(_content->isListening());
        AppConfig::REMOTE_DATA_URL = _content->documentUrl();
        _loadEnds = 0;
    }

    void cleanup()
    {
        // The manager goes before the server its requests are sent to.
        restart();
        _content.reset();
    }

    void goodDocumentIsCachedAndServed()
    {
        QVERIFY(manager().sponsorData().isUndefined());
        QCOMPARE(manager().getRecommendationByID(QStringLiteral("12")), std::nullopt);

        _content->serveDocument(document("\"3\""));
        runRequest();

        QCOMPARE(_loadEnds, 1);
        // The server counts by path without the query, so the changing r parameter does not split
        // the count.
        QCOMPARE(_content->hits(LoopbackContent::DOCUMENT_PATH), 1);
        const QString query = _content->lastQuery();
        QVERIFY2(query.startsWith(QStringLiteral("r=")), qPrintable(query));
        // Skips the two characters "r=", so a query of "r=0.25" is read as 0.25.
        const double random = query.mid(2).toDouble();
        QVERIFY(random >= 0 && random < 1);

        // The version was sent as a text but has to be stored as a number: QJsonValue::toInt would
        // give 0 for a stored string.
        QCOMPARE(store().value(QStringLiteral("data_version")).toInt(), 3);
        QCOMPARE(store().value(QStringLiteral("data_origin")).toString(), _content->documentUrl());
        QCOMPARE(store().value(QStringLiteral("app_version")).toString(), QStringLiteral("1.0.0"));
        QCOMPARE(cachedSponsorName(), QStringLiteral("Acme Greens"));
        QCOMPARE(manager().homeData().toArray().size(), 1);
        QCOMPARE(manager().moreData().toArray().first()[QStringLiteral("link_url")].toString(),
                 QStringLiteral("https://forum.example"));
        QCOMPARE(manager().recommendationsData().toArray().size(), 1);
        QCOMPARE(manager().getRecommendationByID(QStringLiteral("12")), QStringLiteral("Try organic"));
        // The origin counts as changed because the store was still empty and held no earlier
        // address.
        QVERIFY(DebugLog::contains(QStringLiteral("Recache remote data: Overwrite: false ChangedOrigin: true Version: 3")));

        // The cache outlives the process; a new manager serves nothing until it has processed a document.
        restart();
        QVERIFY(manager().homeData().isUndefined());
        // The request has to end without a usable document. The getters, undefined a moment ago,
        // must then serve what the first process cached.
        _content->serve(LoopbackContent::DOCUMENT_PATH, "gone", 500);
        runRequest();
        QCOMPARE(cachedSponsorName(), QStringLiteral("Acme Greens"));
        QCOMPARE(manager().getRecommendationByID(QStringLiteral("12")), QStringLiteral("Try organic"));
    }

    void recachesByVersion_data()
    {
        QTest::addColumn<QByteArray>("first"); // empty: the first request fails
        QTest::addColumn<QByteArray>("second"); // empty: the second request fails
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<QString>("cached"); // the sponsor cached at the end: "" for the default document

        QTest::newRow("same version") << QByteArray("5") << QByteArray("5") << false << "first";
        QTest::newRow("newer version") << QByteArray("5") << QByteArray("6") << false << "second";
        QTest::newRow("older version") << QByteArray("6") << QByteArray("5") << false << "first";
        // Both forms read as 7, so nothing is newer and the first document stays.
        QTest::newRow("text and number are one version") << QByteArray("\"7\"") << QByteArray("7") << false << "first";
        // The spaces around the 8 are ignored, and 8 is above 7.
        QTest::newRow("newer as text") << QByteArray("7") << QByteArray("\" 8 \"") << false << "second";
        // 5.9 is cut to 5, which equals the cached version; rounding would give 6 and replace it.
        QTest::newRow("fraction truncated") << QByteArray("5") << QByteArray("5.9") << false << "first";
        // The text "v7" counts as 0, not 7, and 0 is below the cached 3.
        QTest::newRow("non-numeric reads 0") << QByteArray("3") << QByteArray("\"v7\"") << false << "first";
        QTest::newRow("overwrite") << QByteArray("5") << QByteArray("5") << true << "second";
        // A failed request yields the default document with version -1, which is below 5.
        QTest::newRow("failure keeps the cache") << QByteArray("5") << QByteArray() << false << "first";
        // A stored version of 0 counts as nothing worth keeping: even the default with -1 replaces
        // it, and the default has no sponsor name.
        QTest::newRow("stored 0 replaced by the default") << QByteArray("0") << QByteArray() << false << "";
        // The text "zero" is stored as 0, so the same rule lets -4 replace it although it is
        // lower.
        QTest::newRow("stored 0 replaced by an older one") << QByteArray("\"zero\"") << QByteArray("-4") << false
                                                           << "second";
        // The failed first run stores the default with -1, and 0 is above that.
        QTest::newRow("offline first run replaced by 0") << QByteArray() << QByteArray("0") << false << "second";
    }

    // Runs two requests to the same address with a restart between them. The origin stays the
    // same, so only the versions and the overwrite switch decide, and the sponsor name shows whose
    // document was kept.
    void recachesByVersion()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(bool, overwrite);
        QFETCH(QString, cached);

        const auto serve = [this](const QByteArray& version, const QString& sponsor) {
            if (version.isEmpty()) {
                _content->serve(LoopbackContent::DOCUMENT_PATH, "<html>Not Found</html>", 404, "text/html");
            } else {
                _content->serveDocument(document(version, sponsor));
            }
        };
        serve(first, QStringLiteral("first"));
        runRequest();
        restart();
        // Set only now, so that the first request always runs without the switch.
        AppConfig::DATA_OVERWRITE = overwrite;
        serve(second, QStringLiteral("second"));
        runRequest();

        QCOMPARE(cachedSponsorName(), cached);
    }

    // Both documents have version 5, so the version alone would keep the first one. Host and port
    // are equal too; a different path is enough to make another origin.
    void otherOriginRecaches()
    {
        _content->serveDocument(document("5", QStringLiteral("first")));
        runRequest();
        restart();

        const QString otherPath = QStringLiteral("/other/service/json/mobile_data");
        _content->serve(otherPath, document("5", QStringLiteral("second")));
        AppConfig::REMOTE_DATA_URL = _content->url(otherPath);
        runRequest();

        QCOMPARE(cachedSponsorName(), QStringLiteral("second"));
        QCOMPARE(store().value(QStringLiteral("data_origin")).toString(), _content->url(otherPath));
        QVERIFY(DebugLog::contains(QStringLiteral("ChangedOrigin: true")));
    }

    void badAnswersEndOnceWithTheDefault_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addRow("malformed JSON") << "malformed";
        QTest::addRow("JSON that is not an object") << "array";
        QTest::addRow("404 error page") << "404";
        QTest::addRow("refused connection") << "refused";
        QTest::addRow("oversized body") << "oversized";
        QTest::addRow("server never answers") << "silent";
    }

    void badAnswersEndOnceWithTheDefault()
    {
        // The "404" row matches no branch below: the server has no answer set for the path and
        // replies with its own 404 page.
        QFETCH(QString, answer);
        if (answer == QLatin1String("malformed")) {
            _content->serveDocument("{\"version_number\": 9, \"Home\": [");
        } else if (answer == QLatin1String("array")) {
            // This parses as JSON, but the root is an array, so the 9 inside must not be taken as
            // the document's version.
            _content->serveDocument("[{\"version_number\": 9}]");
        } else if (answer == QLatin1String("refused")) {
            AppConfig::REMOTE_DATA_URL = _content->refusingUrl();
        } else if (answer == QLatin1String("oversized")) {
            QByteArray huge = document("9");
            // The padding alone is as long as the limit, so the rest of the document takes it
            // over. The text stays valid JSON with version 9, which leaves its size as the only
            // reason to refuse it.
            huge.insert(1, "\"padding\": \"" + QByteArray(int(RemoteManager::MAX_DOCUMENT_BYTES), 'x') + "\",");
            _content->serveDocument(huge);
        } else if (answer == QLatin1String("silent")) {
            AppConfig::REMOTE_DATA_URL = _content->silentUrl();
        }

        // This case cannot use runRequest, since only the manual clock can end it. The clock is
        // moved after the request has reached the server, so the timeout hits a request that is
        // really under way.
        if (answer == QLatin1String("silent")) {
            manager().callRemoteData();
            LoopbackContent::spinUntil([&] { return _content->silentRequests() > 0; });
            // The first request of a start is the one the title waits for.
            Clock::instance().advance(RemoteTimeouts::TITLE_FIRST_BYTE_MS - 1);
            QCOMPARE(_loadEnds, 0);
            // This millisecond completes the timeout. The load end has to come from within this
            // call, because no events are processed before the count is compared.
            Clock::instance().advance(1);
        } else {
            runRequest();
        }
        QCOMPARE(_loadEnds, 1);

        // The default document is stored with version -1, together with the address that failed.
        QCOMPARE(store().value(QStringLiteral("data_version")).toInt(), -1);
        QCOMPARE(store().value(QStringLiteral("data_origin")).toString(), AppConfig::REMOTE_DATA_URL);
        QCOMPARE(manager().homeData().toArray(), QJsonArray());
        QCOMPARE(manager().moreData().toArray(), QJsonArray());
        QCOMPARE(manager().recommendationsData().toArray(), QJsonArray());
        QVERIFY(cachedSponsorName().isEmpty());
        // The default still supplies a sponsor object, only one without a name.
        QVERIFY(manager().sponsorData().isObject());
        if (answer == QLatin1String("malformed") || answer == QLatin1String("array")) {
            QVERIFY(DebugLog::contains(QStringLiteral("The JSON received from the API is malformed:")));
        }

        // Nothing is left running: a later request starts and ends on its own.
        _content->serveDocument(document("0"));
        AppConfig::REMOTE_DATA_URL = _content->documentUrl();
        // Version 0 is above the stored -1, so this document is cached even in the rows where the
        // address never changed. A count of exactly 2 shows that the failed request did not end a
        // second time.
        runRequest();
        QCOMPARE(_loadEnds, 2);
        QCOMPARE(store().value(QStringLiteral("data_version")).toInt(), 0);
    }

    void redirectsAreFollowedUpToALimit_data()
    {
        QTest::addColumn<int>("hops");
        QTest::addColumn<int>("cachedVersion");
        QTest::addRow("a chain at the limit arrives") << HttpClient::MAX_REDIRECTS << 9;
        QTest::addRow("one hop more fails") << HttpClient::MAX_REDIRECTS + 1 << -1;
    }

    // Success shows as version 9 in the store, failure as the -1 of the default document.
    void redirectsAreFollowedUpToALimit()
    {
        QFETCH(int, hops);
        QFETCH(int, cachedVersion);
        _content->serveDocument(document("9"));
        for (int hop = 0; hop < hops; ++hop) {
            // The last hop points at the document and the others at their successor. With three
            // hops the path is /hop0, /hop1, /hop2, then the document, which makes three
            // redirects.
            const QString target = hop + 1 < hops ? QStringLiteral("/hop%1").arg(hop + 1) : LoopbackContent::DOCUMENT_PATH;
            _content->serveRedirect(QStringLiteral("/hop%1").arg(hop), target);
        }
        AppConfig::REMOTE_DATA_URL = _content->url(QStringLiteral("/hop0"));
        runRequest();
        QCOMPARE(_loadEnds, 1);
        QCOMPARE(store().value(QStringLiteral("data_version")).toInt(), cachedVersion);
    }

    void aRedirectLoopEndsAfterTheLimit()
    {
        _content->serveRedirect(QStringLiteral("/loop"), QStringLiteral("/loop"));
        AppConfig::REMOTE_DATA_URL = _content->url(QStringLiteral("/loop"));
        runRequest();
        QCOMPARE(_loadEnds, 1);
        // Qt sends a request again when a kept-alive connection closes under it, so a hop may count twice.
        const int hits = _content->hits(QStringLiteral("/loop"));
        // The first request plus the allowed redirects make one hit more than the limit, and each
        // may be doubled. With a limit of 5, for example, 6 to 12 hits would pass.
        QVERIFY2(hits > HttpClient::MAX_REDIRECTS && hits <= 2 * (HttpClient::MAX_REDIRECTS + 1),
                 qPrintable(QString::number(hits)));
        QCOMPARE(store().value(QStringLiteral("data_version")).toInt(), -1);
    }

    void aHostileDocumentIsCachedWithinBounds()
    {
        // Longer than the text limit, as the checks below expect it cut to exactly that length.
        const QString huge(20000, u'w');
        QJsonArray home;
        QJsonArray more;
        QJsonArray recommendations;
        // More entries than any of the three lists may keep. Only entry 0 has the long text, and
        // it also has the lowest sort order, so it comes first in document order as well as in
        // sort order.
        for (int index = 0; index < 3000; ++index) {
            home.append(QJsonObject{{QStringLiteral("button_text"), index == 0 ? huge : QStringLiteral("b")},
                                    {QStringLiteral("button_sort_order"), index}});
            more.append(QJsonObject{{QStringLiteral("link_description"), index == 0 ? huge : QStringLiteral("l")},
                                    {QStringLiteral("link_sort_order"), index}});
            recommendations.append(recommendation(index, QStringLiteral("r")));
        }
        _content->serveDocument(sections({{QStringLiteral("Home"), home},
                                          {QStringLiteral("More"), more},
                                          {QStringLiteral("Recommendations"), recommendations},
                                          {QStringLiteral("Sponsor"), QJsonObject{{QStringLiteral("sponsor_name"), huge}}}}));
        runRequest();
        QCOMPARE(store().value(QStringLiteral("data_version")).toInt(), 1);

        const QJsonArray cachedHome = manager().homeData().toArray();
        QCOMPARE(cachedHome.size(), RemoteContentBounds::MAX_HOME_BUTTONS);
        // A text that is too long is cut and its entry kept, not dropped.
        QCOMPARE(cachedHome.first().toObject().value(QStringLiteral("button_text")).toString(),
                 huge.left(RemoteContentBounds::MAX_TEXT_LENGTH));
        const QJsonArray cachedMore = manager().moreData().toArray();
        QCOMPARE(cachedMore.size(), RemoteContentBounds::MAX_MORE_LINKS);
        QCOMPARE(cachedMore.first().toObject().value(QStringLiteral("link_description")).toString().size(),
                 RemoteContentBounds::MAX_TEXT_LENGTH);
        QCOMPARE(manager().recommendationsData().toArray().size(), RemoteContentBounds::MAX_RECOMMENDATIONS);
        // The ids equal the positions, so the kept ones run from 0 to the limit minus 1: the last
        // of these is found, and the next one below is not.
        QCOMPARE(manager().getRecommendationByID(QString::number(RemoteContentBounds::MAX_RECOMMENDATIONS - 1)),
                 QStringLiteral("r"));
        QVERIFY(!manager().getRecommendationByID(QString::number(RemoteContentBounds::MAX_RECOMMENDATIONS)));
        QCOMPARE(cachedSponsorName().size(), RemoteContentBounds::MAX_TEXT_LENGTH);
    }

    // Calls for a second request twice, once while the first is under way and once from inside its
    // load end. Neither may start anything.
    void oneRequestAtATime()
    {
        _content->serveDocument(document("2"));
        int callsFromListener = 0;
        // Context of the connection below. Its destruction at the end of the test disconnects the
        // lambda, which refers to local variables, from a manager that lives on until cleanup.
        QObject listener;
        // Evaluating manager() connects the counter before this lambda, and Qt calls slots in the
        // order of connection, so _loadEnds has already risen when the nested call is made.
        connect(&manager(), &RemoteManager::loadEnd, &listener, [&] {
            ++callsFromListener;
            RemoteManager::getInstance().callRemoteData();
        });
        manager().callRemoteData();
        manager().callRemoteData();
        LoopbackContent::spinUntil([&] { return _loadEnds > 0; });
        QCOMPARE(callsFromListener, 1);

        // A second request started by either call would end by the timeout at the latest.
        Clock::instance().advance(RemoteTimeouts::BACKGROUND_TRANSFER_MS);
        // Delivers what is already pending without waiting for more, so that a late load end would
        // be counted before the checks.
        QCoreApplication::processEvents();
        QCOMPARE(_loadEnds, 1);
        QCOMPARE(_content->hits(LoopbackContent::DOCUMENT_PATH), 1);
    }

    void laterRecommendationWins()
    {
        // The number 12 and the text "12" are the same id, so the third record replaces the first.
        // The record with a boolean id and the plain text are passed over without spoiling the
        // others.
        _content->serveDocument(sections(
            {{QStringLiteral("Recommendations"),
              QJsonArray{recommendation(12, QStringLiteral("first")), recommendation(QStringLiteral("40"), QStringLiteral("forty")),
                         recommendation(QStringLiteral("12"), QStringLiteral("second")),
                         recommendation(true, QStringLiteral("no id")), QStringLiteral("not a record")}}}));
        runRequest();

        QCOMPARE(manager().getRecommendationByID(QStringLiteral("12")), QStringLiteral("second"));
        QCOMPARE(manager().getRecommendationByID(QStringLiteral("40")), QStringLiteral("forty"));
        // The boolean id was not turned into the text "true".
        QCOMPARE(manager().getRecommendationByID(QStringLiteral("true")), std::nullopt);
        QCOMPARE(manager().getRecommendationByID(QStringLiteral("41")), std::nullopt);
    }

    // Each section has a JSON type other than the expected one: an array for the object, an object
    // and a text for lists, and null. The document as a whole is still accepted, so its version is
    // stored.
    void sectionsOfTheWrongTypeReadAsAbsent()
    {
        _content->serveDocument(sections({{QStringLiteral("Sponsor"), QJsonArray{1}},
                                          {QStringLiteral("Home"), QJsonObject{{QStringLiteral("button_text"), 1}}},
                                          {QStringLiteral("More"), QStringLiteral("links")},
                                          {QStringLiteral("Recommendations"), QJsonValue::Null}}));
        runRequest();

        QVERIFY(manager().sponsorData().isUndefined());
        QVERIFY(manager().homeData().isUndefined());
        QVERIFY(manager().moreData().isUndefined());
        QVERIFY(manager().recommendationsData().isUndefined());
        // The section has no entry in the store at all, which differs from a stored empty or null
        // value.
        QVERIFY(!store().contains(QStringLiteral("home")));
        QCOMPARE(store().value(QStringLiteral("data_version")).toInt(), 1);
    }

    void resetSwitches_data()
    {
        QTest::addColumn<bool>("debugReset");
        QTest::addColumn<bool>("forceReset");
        QTest::addColumn<QString>("storedAppVersion");
        QTest::addColumn<bool>("cleared");

        // The debug switch clears even though the stored version equals the running one, 1.0.0.
        QTest::newRow("debug reset") << true << false << "1.0.0" << true;
        QTest::newRow("force reset, other version") << false << true << "0.9.0" << true;
        // The force switch needs a differing app version as well, and the next row shows that a
        // differing version alone clears nothing.
        QTest::newRow("force reset, same version") << false << true << "1.0.0" << false;
        QTest::newRow("other version, no switch") << false << false << "0.9.0" << false;
    }

    void resetSwitches()
    {
        QFETCH(bool, debugReset);
        QFETCH(bool, forceReset);
        QFETCH(QString, storedAppVersion);
        QFETCH(bool, cleared);

        _content->serveDocument(document("4"));
        runRequest();
        // Has to follow the request, which stores the running app version itself and would
        // overwrite this value.
        store().setValue(QStringLiteral("app_version"), storedAppVersion);
        store().setValue(QStringLiteral("favorites"), QJsonObject{{QStringLiteral("breakfast"), QJsonArray{1}}});
        store().setValue(QStringLiteral("calendar"), QJsonObject{{QStringLiteral("2024_5_1"), QJsonObject()}});
        store().setValue(QStringLiteral("marketingComplete"), true);
        store().setValue(QStringLiteral("onboardingComplete"), true);
        restart();

        // Set after the first request, so that only the second one can clear the values stored
        // above.
        AppConfig::DEBUG_RESET = debugReset;
        AppConfig::FORCE_RESET = forceReset;
        runRequest();

        for (const char* key : {"favorites", "calendar", "marketingComplete", "onboardingComplete"}) {
            QCOMPARE(store().contains(QLatin1String(key)), !cleared);
        }
        QCOMPARE(DebugLog::contains(QStringLiteral("DEBUG RESET")), debugReset);
        // In the row with equal versions the switch is on but nothing is cleared, so the message
        // must be missing there too.
        QCOMPARE(DebugLog::contains(QStringLiteral("FORCE RESET")), forceReset && cleared);
        // A cleared store is filled again from the document just processed.
        QCOMPARE(store().value(QStringLiteral("data_version")).toInt(), 4);
        QCOMPARE(cachedSponsorName(), QStringLiteral("Acme Greens"));
    }
};

// Creates a QCoreApplication without a GUI, whose event loop both the server and the waiting in
// spinUntil need.
QTEST_GUILESS_MAIN(TestRemoteManager)
#include "tst_RemoteManager.moc"
