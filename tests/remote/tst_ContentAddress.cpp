/*
 * Feeds pairs of command line text and settings file content to ContentAddress::configure, then
 * compares the address forApp returns for the test and the production identifier. Each data row
 * writes its own settings file into a temporary folder or leaves it absent. The configured
 * address, the settings folder and the log belong to the whole process, so they are put back
 * between rows and the folder at the end; without that, one row's address or log lines could
 * satisfy the checks of the next.
 */
#include "app/constants/AppConfig.h"
#include "app/constants/ContentAddress.h"
#include "platform/DebugLog.h"
#include "platform/SettingsFile.h"
#include "platform/TextFile.h"

#include <QTemporaryDir>
#include <QtTest>

// The operator's content address: the command line first, then the settings file, then the
// built-in endpoint of the app's identifier; a bad value is logged and left out.
class TestContentAddress : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir _folder;

private slots:
    void initTestCase()
    {
        DebugLog::setEcho(false);
        QVERIFY(_folder.isValid());
        SettingsFile::setFolder(_folder.path());
    }

    void cleanup()
    {
        ContentAddress::reset();
        // Rows without a settings file have nothing to remove; the failed removal is ignored.
        QFile::remove(_folder.filePath(SettingsFile::FILE_NAME));
        DebugLog::clear();
    }

    void cleanupTestCase() { SettingsFile::setFolder(QString()); }

    void theAddressComesFromTheFirstGoodSource_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QByteArray>("settings"); // empty: no settings file
        QTest::addColumn<QString>("expected");    // empty: the built-in endpoint
        // Text the log must contain. An empty value skips the check; it does not demand an empty
        // log.
        QTest::addColumn<QString>("logged");

        const QString cdn = QStringLiteral("https://cdn.example.com/diva/mobile_data.json");
        const QByteArray cdnSettings = "{\"content_url\": \"https://cdn.example.com/diva/mobile_data.json\"}";
        QTest::newRow("nothing set") << "" << QByteArray() << "" << "";
        QTest::newRow("settings file") << "" << cdnSettings << cdn << "Content address from the settings file: " + cdn;
        QTest::newRow("command line over settings")
            << "http://192.168.1.20:8080/doc.json" << cdnSettings << "http://192.168.1.20:8080/doc.json"
            << "Content address from the command line: http://192.168.1.20:8080/doc.json";
        // Two leading spaces and a trailing line break must not reach the returned address.
        QTest::newRow("spaces trimmed") << "  " + cdn + "\n" << QByteArray() << cdn << "";
        QTest::newRow("bad command line, settings used")
            << "ftp://files.example/doc.json" << cdnSettings << cdn
            << "Content address from the command line ignored, not an http or https address: ftp://files.example/doc.json";
        // From here on the refused value has no second source behind it, so both identifiers fall
        // back to their built-in endpoints.
        QTest::newRow("local file") << "file:///etc/passwd" << QByteArray() << "" << "not an http or https address";
        QTest::newRow("no host") << "https://" << QByteArray() << "" << "not an http or https address";
        QTest::newRow("not an address") << "cdn.example.com/doc.json" << QByteArray() << ""
                                        << "not an http or https address";
        QTest::newRow("bad settings value") << "" << QByteArray("{\"content_url\": \"javascript:alert(1)\"}") << ""
                                            << "Content address from the settings file ignored";
        QTest::newRow("setting not a text") << "" << QByteArray("{\"content_url\": 42}") << ""
                                            << "Setting \"content_url\" skipped, not a text";
        // The text stops inside a string, so the whole file is unreadable, unlike the row above,
        // where the object parses and only the value has the wrong type.
        QTest::newRow("damaged settings file") << "" << QByteArray("{\"content_url\": \"https://cdn") << ""
                                               << "Settings file skipped, not a JSON object";
    }

    void theAddressComesFromTheFirstGoodSource()
    {
        QFETCH(QString, commandLine);
        QFETCH(QByteArray, settings);
        QFETCH(QString, expected);
        QFETCH(QString, logged);
        if (!settings.isEmpty()) {
            QVERIFY(TextFile::write(_folder.filePath(SettingsFile::FILE_NAME), settings));
        }

        ContentAddress::configure(commandLine);

        // A configured address applies to both identifiers alike, while the fallback differs for
        // each, so both are checked.
        QCOMPARE(ContentAddress::forApp(AppConfig::APP_TEST_ID),
                 expected.isEmpty() ? AppConfig::TESTING_REMOTE_DATA_URL : expected);
        QCOMPARE(ContentAddress::forApp(AppConfig::APP_PRODUCTION_ID),
                 expected.isEmpty() ? AppConfig::PRODUCTION_REMOTE_DATA_URL : expected);
        if (!logged.isEmpty()) {
            QVERIFY2(DebugLog::contains(logged), qPrintable(DebugLog::lines().join(u'\n')));
        }
    }
};

QTEST_GUILESS_MAIN(TestContentAddress)
#include "tst_ContentAddress.moc"
