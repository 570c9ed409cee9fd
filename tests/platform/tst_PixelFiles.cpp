/*
 * Saves a small drawing through PixelFiles, changes what lies on disk, and checks what loading,
 * trimming and tidying make of it. The table-driven test puts each kind of damage through one
 * sequence: save, load, damage, a refused load that empties the folder, then save and load again.
 * Two more tests check which files go when the folder is trimmed to a budget or tidied. The last
 * runs the app twice over one cache folder, damages the files in between, and compares the frames.
 * Damage is done by byte offset, so the offsets here must follow the header that PixelFiles
 * writes.
 */
#include "AppHarness.h"
#include "TestStorageFolder.h"

#include "platform/CacheFolder.h"
#include "platform/CacheFolderFile.h"
#include "platform/Clock.h"
#include "platform/render/PixelFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <lz4.h>
#include <sys/stat.h>

// The pixel files of the cache folder trust nothing they read, write through no link, and
// keep the folder within a budget.
class TestPixelFiles : public QObject
{
    Q_OBJECT
private slots:
    void craftedFilesAreRefusedAndReplaced_data();
    void craftedFilesAreRefusedAndReplaced();
    void theFolderKeepsTheLeastRecentlyUsedWithinItsBudget();
    void startUpRemovesWhatInterruptedWritesLeft();
    void theAppStartsTheSameOverCraftedCacheFiles();

private:
    // A drawing of a few colours, as artwork makes.
    static QImage drawing()
    {
        QImage image(40, 30, PixelFiles::FORMAT);
        // A new QImage holds undefined memory; without the fill, pixels outside the ellipse could
        // differ from call to call.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(40, 160, 40, 200));
        painter.drawEllipse(QRectF(3.3, 2.7, 33, 25));
        return image;
    }
    // What the folder holds, links and pipes included.
    static QStringList entries(const QString& folder)
    {
        // Without QDir::System the list would leave out pipes and links whose target is gone, and
        // a check for an empty folder would miss them.
        return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void overwrite(const QString& path, qint64 at, const QByteArray& bytes)
    {
        QFile file(path);
        // ReadWrite keeps the bytes around those replaced, where WriteOnly alone would empty the
        // file first. It never shortens the file, so callers resize where that is needed.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(at));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    // The LZ4 stream of an image's pixels.
    static QByteArray compressed(const QImage& image)
    {
        // The bound is LZ4's worst case: 4834 bytes for the 4800 of a 40 x 30 image at four bytes
        // a pixel. The call returns the bytes it used, and the array is cut to that.
        QByteArray stream(LZ4_compressBound(int(image.sizeInBytes())), Qt::Uninitialized);
        stream.resize(LZ4_compress_default(reinterpret_cast<const char*>(image.constBits()), stream.data(),
                                           int(image.sizeInBytes()), int(stream.size())));
        return stream;
    }
    static QByteArray bigEndian(quint32 value)
    {
        const quint32 big = qToBigEndian(value);
        return QByteArray(reinterpret_cast<const char*>(&big), sizeof(big));
    }
    // The modification time stands for the last use when the folder is trimmed. Qt sets it only on
    // an open file.
    static void setUsed(const QString& path, const QDateTime& when)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
    }
};

namespace {
// Where the header's fields lie: magic, key hash (20 bytes), format, width, height, the
// stream's length, the pixels' checksum; then the stream.
constexpr qint64 FORMAT_AT = 24;
constexpr qint64 WIDTH_AT = 28;
constexpr qint64 LENGTH_AT = 36;
// 4 + 20 + 4 + 4 + 4 + 4 + 8 = 48; the checksum takes the eight bytes from 40.
constexpr qint64 STREAM_AT = 48;

// A new value needs a row in the data function and a case in the test's switch. Without the case
// the file stays good and the check for a refusal fails.
enum class Craft {
    CutShort,
    RandomStream,
    StreamOfMorePixels,
    StreamOfFewerPixels,
    StreamOfOtherPixels,
    StreamCutShort,
    LengthBeyondFile,
    BytesAfterStream,
    LengthOf4GiB,
    OldUncompressedFile,
    OtherFormat,
    HugeHeader,
    OtherKey,
    Pipe,
    LinkOutside
};
}

void TestPixelFiles::craftedFilesAreRefusedAndReplaced_data()
{
    QTest::addColumn<Craft>("craft");
    QTest::newRow("cut short") << Craft::CutShort;
    QTest::newRow("random bytes for the stream") << Craft::RandomStream;
    QTest::newRow("a stream of more pixels than the header's") << Craft::StreamOfMorePixels;
    QTest::newRow("a stream of fewer pixels than the header's") << Craft::StreamOfFewerPixels;
    QTest::newRow("a stream of other pixels of the same size") << Craft::StreamOfOtherPixels;
    QTest::newRow("a stream cut short, its length to match") << Craft::StreamCutShort;
    QTest::newRow("a length beyond the file") << Craft::LengthBeyondFile;
    QTest::newRow("bytes after a good stream") << Craft::BytesAfterStream;
    QTest::newRow("a length claiming 4 GiB") << Craft::LengthOf4GiB;
    QTest::newRow("uncompressed pixels, as older builds kept") << Craft::OldUncompressedFile;
    QTest::newRow("another pixel format of the same size") << Craft::OtherFormat;
    QTest::newRow("a header claiming 16384 x 16384") << Craft::HugeHeader;
    QTest::newRow("made under another key") << Craft::OtherKey;
    QTest::newRow("a named pipe") << Craft::Pipe;
    QTest::newRow("a link to a good file outside the folder") << Craft::LinkOutside;
}

void TestPixelFiles::craftedFilesAreRefusedAndReplaced()
{
    QFETCH(Craft, craft);
    const TestStorageFolder storage;
    const QTemporaryDir outside;
    const QImage pixels = drawing();
    PixelFiles::Place place = PixelFiles::place(QStringLiteral("Burst@40x30"), QStringLiteral("key"), pixels.size());
    PixelFiles::save(place, pixels);
    QCOMPARE(PixelFiles::load(place), pixels);
    QVERIFY(PixelFiles::holds(place));
    const QByteArray good = contents(place.file);
    const QString elsewhere = QDir(outside.path()).filePath(QStringLiteral("kept.bin"));

    switch (craft) {
    case Craft::CutShort:
        QVERIFY(QFile::resize(place.file, good.size() / 2));
        break;
    case Craft::RandomStream: {
        // The noise is as long as the stream it replaces, so the header's length still fits the
        // file and the refusal has to come from the content.
        QByteArray noise(good.size() - STREAM_AT, Qt::Uninitialized);
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
        overwrite(place.file, STREAM_AT, noise);
        break;
    }
    case Craft::StreamOfMorePixels:
    case Craft::StreamOfFewerPixels:
    case Craft::StreamOfOtherPixels: {
        // A well-formed stream under the right header, its length to match the file.
        const int rows = craft == Craft::StreamOfMorePixels    ? 2 * pixels.height()
                         : craft == Craft::StreamOfFewerPixels ? pixels.height() - 1
                                                                : pixels.height();
        // copy() fills rows beyond the image with transparent pixels. The cases hold 60, 29 and 30
        // rows, so 9600, 4640 and 4800 bytes, where the header's size calls for 4800.
        QImage other = pixels.copy(0, 0, pixels.width(), rows);
        if (craft == Craft::StreamOfOtherPixels) {
            // This point is near the middle of the ellipse, so clearing it does change a pixel.
            // The sizes all agree here; only the checksum, still that of the first pixels, gives
            // the change away.
            other.setPixel(20, 15, qRgba(0, 0, 0, 0));
        }
        const QByteArray stream = compressed(other);
        // The old stream is cut off first, or a shorter new one would leave its tail behind and
        // the file would no longer match the length.
        QVERIFY(QFile::resize(place.file, STREAM_AT));
        overwrite(place.file, LENGTH_AT, bigEndian(quint32(stream.size())));
        overwrite(place.file, STREAM_AT, stream);
        break;
    }
    case Craft::StreamCutShort: {
        const qint64 length = (good.size() - STREAM_AT) / 2;
        QVERIFY(QFile::resize(place.file, STREAM_AT + length));
        overwrite(place.file, LENGTH_AT, bigEndian(quint32(length)));
        break;
    }
    case Craft::LengthBeyondFile:
        overwrite(place.file, LENGTH_AT, bigEndian(quint32(good.size() - STREAM_AT + 1)));
        break;
    case Craft::BytesAfterStream:
        overwrite(place.file, good.size(), QByteArrayLiteral("more"));
        break;
    case Craft::LengthOf4GiB:
        // One byte short of 4 GiB, and -1 if taken for a signed 32-bit number.
        overwrite(place.file, LENGTH_AT, bigEndian(0xffffffff));
        break;
    case Craft::OldUncompressedFile: {
        // The header of uncompressed pixels: no stream length, and a size of width x height x 4.
        QByteArray old = good.left(LENGTH_AT) + good.mid(LENGTH_AT + 4, 8);
        // The four length bytes at 36 are left out and the eight of the checksum kept: 44 bytes of
        // header, then 4800 of pixels. The magic's last byte changes with the layout.
        old[3] = '2';
        old += QByteArray(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes());
        overwrite(place.file, 0, old);
        QVERIFY(QFile::resize(place.file, old.size()));
        break;
    }
    case Craft::OtherFormat:
        overwrite(place.file, FORMAT_AT, bigEndian(QImage::Format_RGB32));
        break;
    case Craft::HugeHeader:
        // Width and height lie side by side, so one write replaces both. At four bytes a pixel
        // they claim 1 GiB, while the place still asks for 40 x 30.
        overwrite(place.file, WIDTH_AT, bigEndian(16384) + bigEndian(16384));
        break;
    case Craft::OtherKey:
        // Here the file stays good and the request changes. The folder must still be empty after
        // the load, so both keys have to lead to the same file name.
        place = PixelFiles::place(QStringLiteral("Burst@40x30"), QStringLiteral("another key"), pixels.size());
        break;
    case Craft::Pipe:
        // mkfifo fails where the name is taken, so the file goes first. A plain open for reading
        // would wait for a writer, and none comes here.
        QVERIFY(QFile::remove(place.file));
        QCOMPARE(::mkfifo(QFile::encodeName(place.file).constData(), 0600), 0);
        break;
    case Craft::LinkOutside:
        // The link leads to a file that would load well, so the refusal rests on its being a link.
        QVERIFY(QFile::rename(place.file, elsewhere));
        QVERIFY(QFile::link(elsewhere, place.file));
        break;
    }

    // Refused without waiting, and removed: a link itself, never what it points to.
    QVERIFY(PixelFiles::load(place).isNull());
    QVERIFY(entries(CacheFolder::path()).isEmpty());
    QVERIFY(!PixelFiles::holds(place));
    // Drawn again, the pixels are kept anew, beside nothing else.
    PixelFiles::save(place, pixels);
    QCOMPARE(PixelFiles::load(place), pixels);
    QCOMPARE(entries(CacheFolder::path()), QStringList{QFileInfo(place.file).fileName()});
    QVERIFY(!QFileInfo(place.file).isSymLink());
    if (craft == Craft::LinkOutside) {
        // Neither removing the link nor saving again may have touched the file it led to.
        QCOMPARE(contents(elsewhere), good);
    }
}

void TestPixelFiles::theFolderKeepsTheLeastRecentlyUsedWithinItsBudget()
{
    const TestStorageFolder storage;
    const QImage pixels = drawing();
    const auto placeOf = [&pixels](const QString& drawing) {
        return PixelFiles::place(drawing, QStringLiteral("key"), pixels.size());
    };
    const QStringList drawings{QStringLiteral("oldest"), QStringLiteral("read lately"), QStringLiteral("newest")};
    QDateTime written = QDateTime::currentDateTimeUtc().addDays(-3);
    // The times are three days ago plus 60, 120 and 180 seconds. They are set after the save,
    // which leaves the current time on the file, and lie far enough back for a later read to
    // outrank them all.
    for (const QString& drawing : drawings) {
        PixelFiles::save(placeOf(drawing), pixels);
        setUsed(placeOf(drawing).file, written = written.addSecs(60));
    }
    const qint64 fileBytes = QFileInfo(placeOf(drawings[0]).file).size();
    // Read, a file counts as used now.
    QCOMPARE(PixelFiles::load(placeOf(QStringLiteral("read lately"))), pixels);

    // The read has made the order of use oldest, newest, read lately. A budget met exactly removes
    // nothing.
    CacheFolder::keepWithin(3 * fileBytes);
    QCOMPARE(CacheFolder::usage().files, 3);
    // One byte over two files is no room for a third, so the one used longest ago goes. At one
    // file's size the newest goes next, although it was written last.
    CacheFolder::keepWithin(2 * fileBytes + 1);
    QVERIFY(!QFile::exists(placeOf(QStringLiteral("oldest")).file));
    QCOMPARE(CacheFolder::usage().bytes, 2 * fileBytes);
    CacheFolder::keepWithin(fileBytes);
    const QString readLately = QFileInfo(placeOf(QStringLiteral("read lately")).file).fileName();
    QCOMPARE(entries(CacheFolder::path()), QStringList{readLately});
    CacheFolder::keepWithin(0);
    QVERIFY(entries(CacheFolder::path()).isEmpty());
}

void TestPixelFiles::startUpRemovesWhatInterruptedWritesLeft()
{
    const TestStorageFolder storage;
    const QImage pixels = drawing();
    const PixelFiles::Place place = PixelFiles::place(QStringLiteral("Burst"), QStringLiteral("key"), pixels.size());
    PixelFiles::save(place, pixels);
    const QString kept = QFileInfo(place.file).fileName();
    // A temporary name is a final name, a dot and six letters or digits, whether or not the final
    // file exists. Eight characters after the dot are too many, so that file is left alone.
    const QStringList strays{kept + QStringLiteral(".a1B2c3"), QStringLiteral("pixels-00ff.bin.Zz09yY")};
    const QStringList others{QStringLiteral("notes.txt"), QStringLiteral("pixels-00ff.bin.tooLong7")};
    for (const QString& name : strays + others) {
        QFile file(CacheFolder::filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("left over");
    }
    for (const QString& name : strays) {
        QVERIFY2(CacheFolderFile::isTemporary(name), qPrintable(name));
    }
    const QTemporaryDir outside;
    const QString target = QDir(outside.path()).filePath(QStringLiteral("target"));
    QFile(target).open(QIODevice::WriteOnly);
    // Neither name looks temporary: a link and a pipe go for what they are, while a plain file
    // with an unknown name stays.
    QVERIFY(QFile::link(target, CacheFolder::filePath(QStringLiteral("link.bin"))));
    QCOMPARE(::mkfifo(QFile::encodeName(CacheFolder::filePath(QStringLiteral("pipe.bin"))).constData(), 0600), 0);

    PixelFiles::tidyFolder();
    QStringList left = entries(CacheFolder::path());
    left.sort();
    QStringList expected = others + QStringList{kept};
    expected.sort();
    QCOMPARE(left, expected);
    QVERIFY(QFile::exists(target));
    QCOMPARE(PixelFiles::load(place), pixels);
}

void TestPixelFiles::theAppStartsTheSameOverCraftedCacheFiles()
{
    const QTemporaryDir cache;
    const QTemporaryDir outside;
    qputenv("DIVA_CACHE_FOLDER", cache.path().toUtf8());
    QImage shown;
    {
        AppHarness app;
        app.advance(1000);
        shown = app.render();
        // Drawn pixels are written once the frame is out.
        app.advance(Clock::FRAME_MS);
    }
    // Every kept file made hostile: a pipe, a link to a copy outside, a random stream.
    const QStringList files = QDir(cache.path()).entryList(QDir::Files);
    // The first file becomes a pipe and the second a link, so with fewer than two a case would be
    // left out. Any further ones get noise.
    QVERIFY(files.size() >= 2);
    QStringList copies;
    for (int i = 0; i < files.size(); ++i) {
        const QString path = QDir(cache.path()).filePath(files[i]);
        if (i == 0) {
            QVERIFY(QFile::remove(path));
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (i == 1) {
            copies << QDir(outside.path()).filePath(files[i]);
            QVERIFY(QFile::rename(path, copies.last()));
            QVERIFY(QFile::link(copies.last(), path));
        } else {
            QByteArray noise(QFileInfo(path).size() - STREAM_AT, Qt::Uninitialized);
            QRandomGenerator(i).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
            overwrite(path, STREAM_AT, noise);
        }
    }
    QMap<QString, QByteArray> outsideBefore;
    for (const QString& copy : copies) {
        outsideBefore[copy] = contents(copy);
    }
    {
        AppHarness app;
        app.advance(1000);
        // Both runs advance by the same 1000 ms, so the frames must match pixel for pixel: a
        // spoiled file may cost a redraw but not change the picture.
        QCOMPARE(app.render(), shown);
        app.advance(Clock::FRAME_MS);
    }
    qunsetenv("DIVA_CACHE_FOLDER");
    for (const QString& copy : copies) {
        QCOMPARE(contents(copy), outsideBefore[copy]);
    }
    for (const QString& file : files) {
        const QFileInfo written(QDir(cache.path()).filePath(file));
        // isFile() follows links, so a link to a regular file would pass without the second
        // condition.
        QVERIFY2(written.isFile() && !written.isSymLink(), qPrintable(file));
    }
}

QTEST_MAIN(TestPixelFiles)
#include "tst_PixelFiles.moc"
