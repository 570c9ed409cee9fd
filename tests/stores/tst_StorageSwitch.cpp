/*
 * Plays the next start of the app on a temporary folder that holds what an earlier, interrupted
 * run left behind, then checks file contents and folder listings. init() lays down two known files
 * in a fresh directory, and start() unloads the stores, points StorageFolder at that directory and
 * asks for its path. The recovery tests place their leftovers before start(), so that the start
 * meets them, while the replace and FIFO tests start first and then act on the folder. The last
 * test needs no start: it checks which folder a file dialog opens in.
 */
#include "TestStorageFolder.h"

#include "platform/DebugLog.h"
#include "platform/DialogFileChooser.h"
#include "platform/LocalStore.h"
#include "platform/StorageFolder.h"
#include "platform/StorageFolderSwitch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {
// Replaces the whole content of an existing file, since WriteOnly truncates. QVERIFY returns from
// this helper only: after a failed open the test counts as failed, but its body runs on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    // The text for a missing file keeps it apart from an empty one in a comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}
}

// The storage folder at start-up: a change of several files interrupted in an earlier run is
// completed or rolled back, and the temporaries of interrupted writes go.
class TestStorageSwitch : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> _dir;

    QString file(const QString& name) const { return _dir->filePath(name); }

    // The next start on the folder.
    void start()
    {
        LocalStore::unloadAll();
        StorageFolder::setPath(_dir->path());
        StorageFolder::path();
    }

private slots:
    void init()
    {
        DebugLog::setEcho(false);
        _dir = std::make_unique<QTemporaryDir>();
        writeFile(file("a.json"), "old a");
        writeFile(file("b.txt"), "old b");
    }

    void cleanup()
    {
        LocalStore::unloadAll();
        StorageFolder::setPath(QString());
    }

    void aChangeWhoseMarkerIsWrittenIsCompleted_data()
    {
        QTest::addColumn<bool>("aAlreadyRenamed");
        QTest::newRow("no file in place yet") << false;
        QTest::newRow("one file already in place") << true;
    }

    void aChangeWhoseMarkerIsWrittenIsCompleted()
    {
        QFETCH(bool, aAlreadyRenamed);
        // In the second row a.json holds the new bytes and has no .incoming file, as after the
        // first of two renames, while the marker still names both. Completing the change must
        // therefore accept a listed file whose .incoming is gone.
        writeFile(file(aAlreadyRenamed ? "a.json" : "a.json.incoming"), "new a");
        writeFile(file("b.txt.incoming"), "new b");
        writeFile(file("storage-switch.json"), R"(["a.json","b.txt"])");
        start();
        QCOMPARE(contents(file("a.json")), QByteArray("new a"));
        QCOMPARE(contents(file("b.txt")), QByteArray("new b"));
        QCOMPARE(QDir(_dir->path()).entryList(QDir::Files), (QStringList{"a.json", "b.txt"}));
    }

    void aChangeWithoutItsMarkerIsRolledBack()
    {
        // There is no storage-switch.json here, so nothing says that the set of new files was
        // complete.
        writeFile(file("a.json.incoming"), "new a");
        start();
        QCOMPARE(contents(file("a.json")), QByteArray("old a"));
        QCOMPARE(QDir(_dir->path()).entryList(QDir::Files), (QStringList{"a.json", "b.txt"}));
    }

    void aReplaceLandsWhole()
    {
        start();
        // a.json exists and c.json doesn't, so this covers overwriting and creating in one change;
        // b.txt isn't named and must stay.
        QVERIFY(StorageFolderSwitch::replace(_dir->path(), {{"a.json", "new a"}, {"c.json", "new c"}}));
        QCOMPARE(contents(file("a.json")), QByteArray("new a"));
        QCOMPARE(contents(file("c.json")), QByteArray("new c"));
        QCOMPARE(QDir(_dir->path()).entryList(QDir::Files), (QStringList{"a.json", "b.txt", "c.json"}));
    }

    void temporariesOfInterruptedWritesGoAndNothingElse()
    {
        const QStringList strays = {"PlumleafDiva.localstore.json.Ab3xYz", "shoppinglist.txt.q1W2e3",
                                    "shoppinglist.txt.incoming.ZZ9zz9", "b.txt.kGtwQe"};
        // The endings "backup" and "abcdef" are six characters long, like those of the strays, so
        // length alone must not decide what is deleted.
        const QStringList kept = {"a.json", "b.txt", "shoppinglist.txt", "before-restore-1.json",
                                  "b.txt.unreadable-1", "notes.json.backup", "hidden.json.abcdef"};
        for (const QString& name : strays + kept) {
            writeFile(file(name), "x");
        }
        start();
        QStringList expected = kept;
        expected.sort();
        QCOMPARE(QDir(_dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    }

    void aFifoInPlaceOfTheStoreIsKeptAsideWithoutWaiting()
    {
        start();
        const QString path = file("PlumleafDiva.localstore.json");
        // Made before the first get() of this store, which then finds the FIFO under its file
        // name. With no writer at the other end, a blocking open for reading would hang the test.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        LocalStore& store = LocalStore::get(QStringLiteral("PlumleafDiva"));
        QVERIFY(store.data().isEmpty());
        QVERIFY(QFileInfo::exists(path + QStringLiteral(".unreadable-1")));
        // The FIFO has moved to the .unreadable-1 name, so the store's own name is free to be
        // written again.
        QVERIFY(store.setValue(QStringLiteral("onboardingComplete"), true));
    }

    void fileDialogsStartInAFolderThatExists()
    {
        QTemporaryDir home;
        const QString documents = home.filePath("Documents");
        QCOMPARE(DialogFileChooser::startFolder(documents, home.path()), home.path());
        QCOMPARE(DialogFileChooser::startFolder(QString(), home.path()), home.path());
        QVERIFY(QDir().mkpath(documents));
        QCOMPARE(DialogFileChooser::startFolder(documents, home.path()), documents);
    }
};

QTEST_GUILESS_MAIN(TestStorageSwitch)
#include "tst_StorageSwitch.moc"
