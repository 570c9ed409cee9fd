/*
 * Runs the sample content server as a child process and reads it through RemoteManager and
 * HttpClient. The setup fixes the device facts and storage folder, launches the program and takes
 * its base address from the line it prints; both tests build their URLs from that address, so
 * neither can run without it. One test loads the content document and checks the records of each
 * section, the other downloads the sponsor picture and decodes it.
 */
#include "LoopbackContent.h"

#include "app/constants/AppConfig.h"
#include "app/model/IngredientManager.h"
#include "app/model/RemoteManager.h"
#include "app/vo/HomeButton.h"
#include "app/vo/MoreLink.h"
#include "app/vo/Recommendation.h"
#include "app/vo/Sponsor.h"
#include "platform/Clock.h"
#include "platform/DebugLog.h"
#include "platform/Device.h"
#include "platform/HttpClient.h"
#include "platform/LocalStore.h"
#include "platform/StorageFolder.h"

#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The sample content server that ships with the app, started as the run script
// does, read through the app's own remote content service.
class TestSampleContent : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir _folder;
    QProcess _server;
    QString _base;

private slots:
    void initTestCase()
    {
        DebugLog::setEcho(false);
        Clock::instance().setManual(true);
        DeviceFacts facts;
        facts.appId = AppConfig::APP_TEST_ID;
        facts.appVersion = QStringLiteral("1.0.0");
        Device::instance().setFacts(facts);
        StorageFolder::setPath(_folder.path());

        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/plumleaf-content-server");
        QVERIFY2(QFileInfo(program).isExecutable(), "build the plumleaf-content-server target first");
        // Port 0 by convention asks the system for a free port, so runs side by side do not
        // collide; the port chosen is read back from the server's output.
        _server.start(program, {QStringLiteral("--port"), QStringLiteral("0")});
        // A failed start also leaves the Starting state, so the wait ends and the comparison below
        // reports it.
        LoopbackContent::spinUntil([&] { return _server.state() != QProcess::Starting; });
        QCOMPARE(_server.state(), QProcess::Running);
        // The second condition ends the wait when the process exits before printing; the line is
        // then empty and the prefix check fails.
        LoopbackContent::spinUntil([&] { return _server.canReadLine() || _server.state() != QProcess::Running; });
        const QString line = QString::fromUtf8(_server.readLine()).trimmed();
        QVERIFY2(line.startsWith(QStringLiteral("Content server listening on http://127.0.0.1:")), qPrintable(line));
        // The last space-separated field is the address; trimming the line first keeps its newline
        // out of the URL.
        _base = line.section(QLatin1Char(' '), -1);
    }

    void cleanupTestCase()
    {
        _server.kill();
        // Waits for the exit so that the QProcess member is not destroyed while its process still
        // runs.
        _server.waitForFinished();
    }

    void sampleDocumentFillsEverySection()
    {
        AppConfig::REMOTE_DATA_URL = _base + LoopbackContent::DOCUMENT_PATH;
        bool ended = false;
        connect(&RemoteManager::getInstance(), &RemoteManager::loadEnd, this, [&] { ended = true; });
        RemoteManager::getInstance().callRemoteData();
        LoopbackContent::spinUntil([&] { return ended; });
        RemoteManager& remote = RemoteManager::getInstance();

        QVERIFY(!DebugLog::contains(QStringLiteral("malformed")));
        // A missing value would read as 0, so a positive version shows that the document was
        // stored.
        QVERIFY(LocalStore::get(AppConfig::APP_NAME).value(QStringLiteral("data_version")).toInt() > 0);

        const Sponsor sponsor(remote.sponsorData());
        QVERIFY(!sponsor.name().isEmpty());
        QVERIFY(sponsor.url().startsWith(QStringLiteral("https://")));
        // The port is chosen at each start, so the document has to name the picture at the address
        // of the running server.
        QCOMPARE(sponsor.imageSrcURL(), _base + QStringLiteral("/service/images/sponsor.png"));

        const QJsonArray home = remote.homeData().toArray();
        QVERIFY(home.size() >= 2 && home.size() <= 3);
        for (const QJsonValue& record : home) {
            const HomeButton button(record);
            QVERIFY(!button.text().isEmpty());
            QVERIFY(button.url().startsWith(QStringLiteral("https://")));
            QVERIFY(button.sort() > 0);
        }
        QVERIFY(!remote.moreData().toArray().isEmpty());
        for (const QJsonValue& record : remote.moreData().toArray()) {
            QVERIFY(MoreLink(record).url().startsWith(QStringLiteral("https://")));
        }

        // Every recommendation belongs to an ingredient of the catalogue.
        const QJsonArray recommendations = remote.recommendationsData().toArray();
        QVERIFY(recommendations.size() >= 3);
        for (const QJsonValue& record : recommendations) {
            const Recommendation recommendation(record);
            QVERIFY2(IngredientManager::getInstance().getIngredientByID(recommendation.ingredientID()),
                     qPrintable(recommendation.ingredientID()));
            // The lookup gives one text per ingredient, so two records for one ingredient with
            // different texts would fail here.
            QCOMPARE(remote.getRecommendationByID(recommendation.ingredientID()), recommendation.text());
        }
    }

    void sponsorPictureIsServed()
    {
        HttpResult answer;
        bool ended = false;
        HttpClient::instance().get(_base + QStringLiteral("/service/images/sponsor.png"),
                                   {.maxBytes = 8 * 1024 * 1024, .transferMs = 15000},
                                   [&](const HttpResult& result) {
                                       answer = result;
                                       ended = true;
                                   });
        LoopbackContent::spinUntil([&] { return ended; });
        QVERIFY2(answer.ok, qPrintable(answer.error));
        // The image is null when the bytes cannot be decoded, so this catches a successful answer
        // that holds no picture.
        const QImage picture = QImage::fromData(answer.body);
        QVERIFY(!picture.isNull());
        // Narrower than the canvas, so the title screen can centre it.
        QVERIFY(picture.width() > 0 && picture.width() <= 640);
    }
};

// QImage decodes without a GUI application, so a core application is enough and no display is
// needed.
QTEST_GUILESS_MAIN(TestSampleContent)
#include "tst_SampleContent.moc"
