/*
 * Plays a badly behaved loopback host against the app's remote request and moves the app's clock
 * by hand to meet its time limits to the millisecond. Network traffic needs real event processing
 * while the limits follow the clock, so each test waits until the host has seen the request before
 * it advances time. The cache is filled first, by a good answer or by values written to the store,
 * and the tests then check that it survives the bad host. The count of ended loads ties the steps
 * together: it must stay at zero up to the limit and become one on it.
 */
#include "AppHarness.h"
#include "HostileHost.h"
#include "LoopbackContent.h"
#include "RemoteTestProcess.h"
#include "StandInScreens.h"
#include "TestStorageFolder.h"

#include "app/constants/AppConfig.h"
#include "app/constants/AppScreenName.h"
#include "app/constants/RemoteTimeouts.h"
#include "app/model/RemoteManager.h"
#include "home/HomeScreenView.h"
#include "home/MenuButton.h"
#include "platform/Clock.h"
#include "platform/DebugLog.h"
#include "platform/Device.h"
#include "platform/HttpClient.h"
#include "platform/LocalStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QtTest>

#include <memory>

namespace {
// A step of the bad hosts' drip, in ms of the app's clock.
constexpr qint64 STEP_MS = 100;

// The label goes into both the sponsor name and the home button, so one word tells which answer a
// section came from; the version is what the tests later read back as data_version.
QByteArray document(int version, const QString& label)
{
    const QJsonObject body{
        {QStringLiteral("version_number"), version},
        {QStringLiteral("Sponsor"), QJsonObject{{QStringLiteral("sponsor_name"), label}}},
        {QStringLiteral("Home"),
         QJsonArray{QJsonObject{{QStringLiteral("button_text"), label},
                                {QStringLiteral("button_url"), QStringLiteral("https://links.example/")},
                                {QStringLiteral("button_sort_order"), 1}}}},
    };
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

// Looked up on each call and not kept, because restart() unloads the stores.
LocalStore& store()
{
    return LocalStore::get(AppConfig::APP_NAME);
}

QString cachedSponsorName()
{
    // A missing record at either level comes out as an empty string, so a comparison fails
    // cleanly.
    return store().value(QStringLiteral("sponsor")).toObject().value(QStringLiteral("sponsor_name")).toString();
}

// Whether a running request has its answer's status line and headers.
bool answerBegun()
{
    // Relies on running replies being descendants of the client; findChildren searches at every
    // depth. Qt leaves the status attribute invalid until the answer's head has arrived.
    for (const QNetworkReply* reply : HttpClient::instance().findChildren<QNetworkReply*>()) {
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) {
            return true;
        }
    }
    return false;
}
}

// A host that accepts and then says nothing, drips its answer or sends headers without end
// holds the title only for the title's time limits; the cache stays in use, and the request
// is tried again in the background, where a good answer is cached.
class TestSlowNetwork : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestStorageFolder> _folder;
    std::unique_ptr<HostileHost> _host;
    // Loads ended since the last restart(), or since a test set it back to zero.
    int _loadEnds = 0;

    RemoteManager& manager()
    {
        RemoteManager& remote = RemoteManager::getInstance();
        // The mark sits on the manager itself, so each new instance is connected once. Without it
        // every call to manager() would add a connection and a single load would be counted
        // several times.
        if (!remote.property("counted").toBool()) {
            remote.setProperty("counted", true);
            connect(&remote, &RemoteManager::loadEnd, this, [this] { ++_loadEnds; });
        }
        return remote;
    }

    // A new process: nothing loaded, no manager yet.
    void restart()
    {
        // The storage folder is left alone, so whatever the next manager finds in the cache has to
        // come back from there.
        RemoteManager::resetInstance();
        LocalStore::unloadAll();
        _loadEnds = 0;
    }

    // Advances the clock by ms in steps, the host dripping at each, checking nothing ended before.
    void stepFor(qint64 ms)
    {
        for (qint64 done = 0; done < ms; done += STEP_MS) {
            // The drip goes out and events are processed before time moves, which gives the bytes
            // a chance to reach the client within the step.
            _host->step();
            QCoreApplication::processEvents();
            // The last step is cut to fit: 250 ms advances by 100, 100 and 50, so the clock never
            // passes ms.
            Clock::instance().advance(qMin(STEP_MS, ms - done));
            // A failure returns from this helper only; the calling test goes on, already marked as
            // failed.
            QCOMPARE(_loadEnds, 0);
        }
    }

private slots:
    void initTestCase()
    {
        startRemoteTestProcess();
        StandInScreens::install({AppScreenName::MEALS_LIST, AppScreenName::MEALS_CALENDAR,
                                 AppScreenName::SHOPPING_CALENDAR, AppScreenName::MORE, AppScreenName::HELP});
    }

    void init()
    {
        Clock::instance().reset();
        // Without this, the "timed out" message of one data row would satisfy the check in the
        // next.
        DebugLog::clear();
        // A new host for each test and data row starts its request count at zero, which the exact
        // counts below rely on.
        _host = std::make_unique<HostileHost>();
        QVERIFY(_host->isListening());
        AppConfig::REMOTE_DATA_URL = _host->url();
    }

    void cleanup()
    {
        // The manager and stores are dropped before the folder and the host that they use.
        restart();
        _folder.reset();
        _host.reset();
    }

    void aBadHostEndsTheTitlesRequestInTimeAndALaterAnswerIsCached_data()
    {
        QTest::addColumn<HostileHost::Manner>("manner");
        QTest::addColumn<qint64>("bound");
        QTest::newRow("silent") << HostileHost::Manner::Silent << RemoteTimeouts::TITLE_FIRST_BYTE_MS;
        // Headers that never finish do not count as the start of an answer, so this row shares the
        // silent host's limit.
        QTest::newRow("endless headers") << HostileHost::Manner::EndlessHeaders << RemoteTimeouts::TITLE_FIRST_BYTE_MS;
        QTest::newRow("dripping body") << HostileHost::Manner::Drip << RemoteTimeouts::TITLE_TRANSFER_MS;
    }

    void aBadHostEndsTheTitlesRequestInTimeAndALaterAnswerIsCached()
    {
        QFETCH(HostileHost::Manner, manner);
        QFETCH(qint64, bound);
        _folder = std::make_unique<TestStorageFolder>();
        restart();
        _host->behave(HostileHost::Manner::Answer, document(5, QStringLiteral("cached")));
        manager().callRemoteData();
        LoopbackContent::spinUntil([&] { return _loadEnds == 1; });
        QCOMPARE(cachedSponsorName(), QStringLiteral("cached"));

        // The next start meets the bad host.
        restart();
        // Version 6 is newer than the cached 5, so had any of this answer been taken, the checks
        // for 5 and "cached" would show it.
        _host->behave(manner, document(6, QStringLiteral("dripped")));
        manager().callRemoteData();
        // Request 1 filled the cache; the clock stays still until the host has received request 2.
        LoopbackContent::spinUntil([&] { return _host->requests() == 2; });
        if (manner == HostileHost::Manner::Drip) {
            // Its headers come at once: the transfer's bound, not the first byte's, ends it.
            LoopbackContent::spinUntil(answerBegun);
        }
        // Stops 1 ms short of the limit, then crosses it alone. A bound of 1000 would run as nine
        // steps of 100, one of 99 and a final 1, so a load ending early or late fails.
        stepFor(bound - 1);
        Clock::instance().advance(1);
        QCOMPARE(_loadEnds, 1);
        QCOMPARE(store().value(QStringLiteral("data_version")).toInt(), 5);
        QCOMPARE(cachedSponsorName(), QStringLiteral("cached"));
        QCOMPARE(manager().homeData().toArray().first()[QStringLiteral("button_text")].toString(),
                 QStringLiteral("cached"));
        QVERIFY(DebugLog::contains(QStringLiteral("Remote data request failed: timed out")));

        // Tried again in the background, once the next screen shows; a newer answer is cached.
        _host->behave(HostileHost::Manner::Answer, document(7, QStringLiteral("newer")));
        // The host already answers well by now; had the clock moved first, the retry would have
        // met the bad manner again.
        Clock::instance().advance(RemoteTimeouts::RETRY_DELAY_MS);
        LoopbackContent::spinUntil([&] { return _loadEnds == 2; });
        // The cache fill, the request that timed out and a single retry.
        QCOMPARE(_host->requests(), 3);
        QCOMPARE(store().value(QStringLiteral("data_version")).toInt(), 7);
        QCOMPARE(cachedSponsorName(), QStringLiteral("newer"));
    }

    void laterRequestsWaitLongerAndAreNotRetried()
    {
        _folder = std::make_unique<TestStorageFolder>();
        restart();
        _host->behave(HostileHost::Manner::Answer, document(5, QStringLiteral("cached")));
        manager().callRemoteData();
        LoopbackContent::spinUntil([&] { return _loadEnds == 1; });

        // A return to the foreground: nothing waits on this request.
        _loadEnds = 0;
        _host->behave(HostileHost::Manner::Silent);
        // There is no restart() before this call, so the same manager asks a second time and the
        // background limit applies in place of the title's.
        manager().callRemoteData();
        LoopbackContent::spinUntil([&] { return _host->requests() == 2; });
        stepFor(RemoteTimeouts::BACKGROUND_FIRST_BYTE_MS - 1);
        Clock::instance().advance(1);
        QCOMPARE(_loadEnds, 1);

        _host->behave(HostileHost::Manner::Answer, document(9, QStringLiteral("never asked")));
        Clock::instance().advance(RemoteTimeouts::RETRY_DELAY_MS);
        // Nothing signals that a retry did not happen, so a fixed number of event turns gives an
        // unwanted one the chance to show itself.
        for (int turn = 0; turn < 20; ++turn) {
            QCoreApplication::processEvents();
        }
        QCOMPARE(_loadEnds, 1);
        QCOMPARE(cachedSponsorName(), QStringLiteral("cached"));
    }

    void theAppShowsHomeWithTheCacheWhenTheHostIsSilent()
    {
        AppHarness app(TestDevice(), false);
        const QJsonArray home{QJsonObject{{QStringLiteral("button_text"), QStringLiteral("Cached Blog")},
                                          {QStringLiteral("button_url"), QStringLiteral("https://blog.example/")},
                                          {QStringLiteral("button_sort_order"), 1}}};
        // These values stand in for an earlier run's cache from this same host and must be stored
        // before the app starts.
        store().setValue(QStringLiteral("app_version"), QStringLiteral(DIVA_APP_VERSION));
        store().setValue(QStringLiteral("data_version"), 5);
        store().setValue(QStringLiteral("data_origin"), _host->url());
        store().setValue(QStringLiteral("home"), home);
        store().setValue(QStringLiteral("marketingComplete"), true);
        store().setValue(QStringLiteral("onboardingComplete"), true);
        AppConfig::TESTING_REMOTE_DATA_URL = _host->url();
        app.start();
        LoopbackContent::spinUntil([&] { return _host->requests() == 1; });

        app.advance(RemoteTimeouts::TITLE_FIRST_BYTE_MS - 1);
        QCOMPARE(app.currentScreenName(), AppScreenName::TITLE);
        // The first millisecond ends the wait for the host; the rest covers the title's own
        // display time.
        app.advance(1 + AppConfig::DISPLAY_AD_TIME);
        auto* view = qobject_cast<HomeScreenView*>(app.currentView());
        // The cast gives null when another screen is showing, so this stops the test before the
        // view is used.
        QVERIFY(view);
        QCOMPARE(view->menuButtons().last()->text(), QStringLiteral("Cached Blog"));
    }
};

QTEST_MAIN(TestSlowNetwork)
#include "tst_SlowNetwork.moc"
