/*
 * Checks how meal pictures are read and decoded, as two separate steps. MealPicture takes bytes
 * from memory and is asked for an image at a number of device pixels per unit; PictureLoader takes
 * a file name under a root folder and answers later through one of two signals. The clock is
 * manual, so that answer arrives when a test advances it.
 */
#include "meals/view/MealPicture.h"
#include "meals/view/PictureLoader.h"
#include "platform/Clock.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A JPEG file of one colour.
QByteArray jpegOf(const QSize& size)
{
    // The encoder needs an open device, so the image is written through a buffer into the returned
    // array.
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 60));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return data;
}
}

// Meal pictures are read from the installation folder only when they are picture files, and
// decoded at the device pixels they are shown at, never larger than the file.
class TestMealPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Clock::instance().setManual(true); }

    void aPictureIsDecodedAtTheSizeItIsShown_data()
    {
        // The expected side is 184 units times the scale, capped at the file's 414 pixels: 184 x
        // 1.75 = 322 and 184 x 2.25 = 414, while 184 x 3 = 552 stays at 414. A scale of 0 decodes
        // as if it were 1.
        QTest::addColumn<qreal>("pixelsPerUnit");
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("asked before it is drawn") << 0.0 << QSize(184, 184);
        QTest::newRow("a small phone") << 1.0 << QSize(184, 184);
        QTest::newRow("a 1080-wide phone") << 1.75 << QSize(322, 322);
        QTest::newRow("a 1440-wide phone") << 2.25 << QSize(414, 414);
        QTest::newRow("more than the file holds") << 3.0 << QSize(414, 414);
    }

    void aPictureIsDecodedAtTheSizeItIsShown()
    {
        QFETCH(qreal, pixelsPerUnit);
        QFETCH(QSize, decoded);
        const MealPicture picture(jpegOf(QSize(414, 414)), QSizeF(184, 184));
        QCOMPARE(picture(pixelsPerUnit).size(), decoded);
    }

    void bytesThatAreNoPictureDecodeToNothing()
    {
        QVERIFY(MealPicture(QByteArrayLiteral("not a picture"), QSizeF(184, 184))(2).isNull());
        // Forty bytes hold the start of a real JPEG but no image data, so a valid beginning must
        // not be enough.
        QVERIFY(MealPicture(jpegOf(QSize(414, 414)).left(40), QSizeF(184, 184))(2).isNull());
    }

    void onlyPictureFilesLoad_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("loads");
        QTest::newRow("a picture") << QStringLiteral("picture.jpg") << true;
        QTest::newRow("text named as a picture") << QStringLiteral("text.jpg") << false;
        QTest::newRow("a folder") << QStringLiteral("folder.jpg") << false;
        QTest::newRow("missing") << QStringLiteral("missing.jpg") << false;
    }

    void onlyPictureFilesLoad()
    {
        QFETCH(QString, name);
        QFETCH(bool, loads);
        QTemporaryDir root;
        QDir(root.path()).mkdir(QStringLiteral("folder.jpg"));
        QFile picture(root.filePath(QStringLiteral("picture.jpg")));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.write(jpegOf(QSize(64, 64)));
        picture.close();
        QFile text(root.filePath(QStringLiteral("text.jpg")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("Breakfast burrito");
        text.close();
        PictureLoader::setRootFolder(root.path());

        PictureLoader loader;
        QSignalSpy loaded(&loader, &PictureLoader::loaded);
        QSignalSpy failed(&loader, &PictureLoader::failed);
        loader.load(name);
        // Never inside load().
        QCOMPARE(loaded.count() + failed.count(), 0);
        // One frame is enough for the answer, and exactly one of the two signals carries it.
        Clock::instance().advance(Clock::FRAME_MS);
        QCOMPARE(loaded.count(), loads ? 1 : 0);
        QCOMPARE(failed.count(), loads ? 0 : 1);
        // The root folder is set on the class, not on this loader, so it would outlast the
        // temporary directory.
        PictureLoader::setRootFolder(QString());
    }
};

QTEST_MAIN(TestMealPictures)
#include "tst_MealPictures.moc"
