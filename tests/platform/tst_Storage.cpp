/*
 * Exercises LocalStore on real files, in a new folder for each test. Values are set, unloadAll
 * stands for the end of the app, and fetching the store by name again reads what reached the disk.
 * Two tests put something unreadable at the store's path between unloading and the next fetch,
 * then check that it was moved aside and that the store starts empty and stays usable.
 */
#include "TestStorageFolder.h"

#include "platform/DebugLog.h"
#include "platform/LocalStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTest>

class TestStorage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void valuesSurviveARestart();
    void clearEmptiesTheFile();
    void unreadableStoreIsKeptAside_data();
    void unreadableStoreIsKeptAside();
    void aStoreThatCannotBeOpenedIsKeptAside();

private:
    std::unique_ptr<TestStorageFolder> _folder;
};

// Runs before each test and each data row. The log is emptied so that a later search finds lines
// of the current test and not of an earlier one.
void TestStorage::init()
{
    DebugLog::setEcho(false);
    DebugLog::clear();
    _folder = std::make_unique<TestStorageFolder>();
}

void TestStorage::cleanup()
{
    _folder.reset();
}

void TestStorage::valuesSurviveARestart()
{
    LocalStore& store = LocalStore::get(QStringLiteral("PlumleafDiva"));
    store.setValue(QStringLiteral("marketingComplete"), true);
    store.setValue(QStringLiteral("home"), QJsonArray({1, 2}));
    // Removed after being set, to show that a removal reaches the file just as a new value does.
    store.remove(QStringLiteral("home"));
    LocalStore::unloadAll();
    LocalStore& again = LocalStore::get(QStringLiteral("PlumleafDiva"));
    QCOMPARE(again.value(QStringLiteral("marketingComplete")), QJsonValue(true));
    QVERIFY(!again.contains(QStringLiteral("home")));
    // Each store is its own file; nothing else is left in the folder.
    QCOMPARE(QDir(_folder->path()).entryList(QDir::Files).size(), 1);
}

void TestStorage::clearEmptiesTheFile()
{
    LocalStore& store = LocalStore::get(QStringLiteral("PlumleafDiva"));
    store.setValue(QStringLiteral("a"), 1);
    store.clear();
    LocalStore::unloadAll();
    QVERIFY(LocalStore::get(QStringLiteral("PlumleafDiva")).data().isEmpty());
}

void TestStorage::unreadableStoreIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("not JSON") << QByteArray("{\"calendar\": ");
    QTest::newRow("JSON but not an object") << QByteArray("[1, 2, 3]");
    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end: three bytes and seven letters make 10.
    QTest::newRow("binary noise") << QByteArray("\x00\xff\x10garbage", 10);
}

void TestStorage::unreadableStoreIsKeptAside()
{
    QFETCH(QByteArray, content);
    // The store is fetched just to learn its path, then unloaded so that the next fetch has to
    // read the file.
    const QString path = LocalStore::get(QStringLiteral("PlumleafDiva")).filePath();
    LocalStore::unloadAll();
    {
        // The inner block closes the file, and so flushes it, before the store opens it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    LocalStore& store = LocalStore::get(QStringLiteral("PlumleafDiva"));
    QVERIFY(store.data().isEmpty());
    QFile kept(path + QStringLiteral(".unreadable-1"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The copy must match byte for byte.
    QCOMPARE(kept.readAll(), content);
    QVERIFY(DebugLog::contains(QStringLiteral("unreadable")));
    // The app goes on with an empty store and writes it normally.
    store.setValue(QStringLiteral("onboardingComplete"), true);
    LocalStore::unloadAll();
    QCOMPARE(LocalStore::get(QStringLiteral("PlumleafDiva")).value(QStringLiteral("onboardingComplete")),
             QJsonValue(true));
}

// Something that cannot be opened as a file (here a folder) stands where the store should be.
void TestStorage::aStoreThatCannotBeOpenedIsKeptAside()
{
    const QString path = LocalStore::get(QStringLiteral("PlumleafDiva")).filePath();
    LocalStore::unloadAll();
    // mkpath fails where a file of that name exists, so this also relies on the fetch above having
    // left none.
    QVERIFY(QDir().mkpath(path));
    LocalStore& store = LocalStore::get(QStringLiteral("PlumleafDiva"));
    QVERIFY(store.data().isEmpty());
    QVERIFY(QFileInfo(path + QStringLiteral(".unreadable-1")).isDir());
    QVERIFY(DebugLog::contains(QStringLiteral("unreadable store moved to")));
    store.setValue(QStringLiteral("onboardingComplete"), true);
    LocalStore::unloadAll();
    QCOMPARE(LocalStore::get(QStringLiteral("PlumleafDiva")).value(QStringLiteral("onboardingComplete")),
             QJsonValue(true));
}

QTEST_GUILESS_MAIN(TestStorage)
#include "tst_Storage.moc"
