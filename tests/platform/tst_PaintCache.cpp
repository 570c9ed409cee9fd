/*
 * Compares rendered frames, pixel by pixel, before and after the events that could leave kept
 * pixels out of date: new content, a move, another scale, hiding, a damaged or missing cache file.
 * Beside the pictures, the tests count how often a source or paint function runs, since a correct
 * picture alone does not tell whether it was copied, read from the folder or painted again. Tests
 * of the disk cache point CacheFolder at a temporary folder of their own, so files from elsewhere
 * cannot spare a paint. Where they step the manual clock, the step belongs to the sequence: work
 * put off until after a frame gets its turn there.
 */
#include "CountingSource.h"
#include "GlobalStateGuard.h"
#include "platform/render/AssetLibrary.h"
#include "platform/render/Bitmap.h"
#include "platform/CacheFolder.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/render/PaintCache.h"
#include "platform/Stage.h"
#include "platform/render/StageView.h"
#include "platform/render/TextField.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

// Drawings kept as pixels must never show stale content after a change.
class TestPaintCache : public QObject
{
    Q_OBJECT
private slots:
    void changesShowAtOnce();
    void movingKeepsTheLook();
    void picturesAreMadeWhenFirstShown();
    void aPictureShownByItsPixelsLetsGoOfItsImage();
    void artworkReadBackFromDiskLooksTheSame();
    void aClipShownInPartLooksTheSameThere();
    void aBackdropHiddenGivesUpItsPixels();
    void keptPixelsLoseOnlyTheirClearBorder();
    void aClipDrawnAheadIsReadBack();

private:
    // Draws the viewport into an image with one pixel for each logical pixel of the view. The
    // image is filled first because a new QImage holds undefined data, and black is what the tests
    // expect where no item is drawn.
    static QImage frame(StageView& view)
    {
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        view.viewport()->render(&image);
        return image;
    }
};

void TestPaintCache::changesShowAtOnce()
{
    Stage stage;
    StageView view(&stage, QSize(200, 100));
    view.scale(1.69, 1.69);

    QImage red(10, 10, QImage::Format_ARGB32);
    red.fill(Qt::red);
    auto* picture = new Bitmap(red, QSizeF(40, 40));
    stage.addItem(picture);
    auto* label = new TextField;
    label->setFont(QStringLiteral("HelveticaNeue"), 20);
    label->setColor(Qt::white);
    label->setText(QStringLiteral("one"));
    label->setPos(50, 0);
    stage.addItem(label);

    // This first frame gives both items the chance to keep pixels; without it the changes below
    // would have nothing stale to show.
    const QImage before = frame(view);
    QCOMPARE(before.pixelColor(20, 20), QColor(Qt::red));

    QImage blue(10, 10, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    picture->setImage(blue, QSizeF(40, 40));
    label->setText(QStringLiteral("two words"));
    const QImage after = frame(view);
    QCOMPARE(after.pixelColor(20, 20), QColor(Qt::blue));
    // The label starts at 50 * 1.69 = 84.5 device pixels and the picture ends at 67.6, so a crop
    // from 85 holds the text alone. The change of colour in the picture cannot make this check
    // pass.
    QVERIFY(after.copy(85, 0, 110, 40) != before.copy(85, 0, 110, 40));
}

void TestPaintCache::movingKeepsTheLook()
{
    Stage stage;
    StageView view(&stage, QSize(200, 100));
    QImage red(10, 10, QImage::Format_ARGB32);
    red.fill(Qt::red);
    auto* picture = new Bitmap(red, QSizeF(40, 40));
    stage.addItem(picture);
    frame(view);
    picture->setPos(100, 30);
    const QImage moved = frame(view);
    // The picture now covers 100 to 140 across and 30 to 70 down, so this is its centre. The next
    // check looks at its old centre, which must be black again.
    QCOMPARE(moved.pixelColor(120, 50), QColor(Qt::red));
    QCOMPARE(moved.pixelColor(20, 20), QColor(Qt::black));
}

void TestPaintCache::picturesAreMadeWhenFirstShown()
{
    Stage stage;
    StageView view(&stage, QSize(200, 100));
    int made = 0;
    const Bitmap::Source red = countingSource(made);
    auto* shown = new Bitmap(red, QSizeF(40, 40));
    // Both bitmaps share one source, but each asks it for an image of its own. The size is given
    // beside the source, so the bounding rectangle is known while nothing has been made.
    auto* aside = new Bitmap(red, QSizeF(40, 40));
    aside->setX(500);
    stage.addItem(shown);
    stage.addItem(aside);
    QCOMPARE(aside->boundingRect(), QRectF(0, 0, 40, 40));
    QCOMPARE(made, 0);

    frame(view);
    QCOMPARE(made, 1);
    // The view draws what lies a pixel or two past its edge; nothing of it would show.
    aside->setX(200.4);
    frame(view);
    QCOMPARE(made, 1);
    // Now inside the view, the second picture is made and the count reaches 2. The frame after
    // that must copy its kept pixels and leave the count alone.
    aside->setX(100);
    QCOMPARE(frame(view).pixelColor(120, 20), QColor(Qt::red));
    frame(view);
    QCOMPARE(made, 2);
}

void TestPaintCache::aPictureShownByItsPixelsLetsGoOfItsImage()
{
    Stage stage;
    StageView view(&stage, QSize(200, 100));
    // One entry for each call of the source, holding the scale it was asked for, so the list tells
    // both how often and for what size the image was made.
    QList<qreal> madeFor;
    auto* picture = new Bitmap(
        [&madeFor](qreal pixelsPerUnit) {
            madeFor << pixelsPerUnit;
            QImage image(10, 10, QImage::Format_ARGB32);
            image.fill(Qt::red);
            return image;
        },
        QSizeF(40, 40));
    stage.addItem(picture);
    frame(view);
    QCOMPARE(madeFor.size(), 1);

    // Moving, by part of a pixel too, copies the kept pixels: the image is not made again.
    picture->setPos(100.4, 30);
    QCOMPARE(frame(view).pixelColor(120, 50), QColor(Qt::red));
    QCOMPARE(madeFor.size(), 1);

    // Asked for, the image is made again at its own size, and the kept pixels stay.
    QCOMPARE(picture->image().pixelColor(5, 5), QColor(Qt::red));
    // The 1 comes from the first frame and the 0 from image(), which asks for the picture's own
    // size and not for a scale.
    QCOMPARE(madeFor, (QList<qreal>{1, 0}));
    frame(view);
    QCOMPARE(madeFor.size(), 2);

    // Shown larger, it is made for the new scale.
    picture->setPos(0, 0);
    // Pixels kept for scale 1 would look coarse at scale 2, so a change of scale has to call the
    // source again. The picture then covers 80 by 80 pixels, with (60, 60) inside it.
    view.scale(2, 2);
    QCOMPARE(frame(view).pixelColor(60, 60), QColor(Qt::red));
    QCOMPARE(madeFor.size(), 3);
    QCOMPARE(madeFor.last(), 2.0);
}

void TestPaintCache::artworkReadBackFromDiskLooksTheSame()
{
    const GlobalStateGuard restore;
    QTemporaryDir cache;
    CacheFolder::setPath(cache.path());
    Clock::instance().setManual(true);
    // Rises only when the artwork is really painted; a clip served from the folder leaves it as it
    // was.
    int painted = 0;
    AssetLibrary::registerAsset(QStringLiteral("Burst_spr"), QSizeF(300, 300), [&painted](QPainter& painter) {
        ++painted;
        QLinearGradient fade(0, 0, 300, 300);
        fade.setColorAt(0, QColor(40, 160, 40, 200));
        fade.setColorAt(1, QColor(250, 250, 200, 90));
        painter.setBrush(fade);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(3.3, 7.7, 290, 280));
    });
    Stage stage;
    StageView view(&stage, QSize(600, 600));
    view.scale(1.69, 1.69);
    // A new clip in a new process: nothing kept in memory, so only the disk can spare the paint.
    const auto showClip = [&](QPointF at = QPointF(10.37, 4.81)) {
        QGraphicsObject* clip = AssetLibrary::createClip(QStringLiteral("Burst_spr"), {.keptOnDisk = true});
        clip->setPos(at);
        stage.addItem(clip);
        const QImage shown = frame(view);
        // The clock moves on while the clip still exists, so that work waiting for the end of the
        // frame is done before the delete. The next clip then has to find the pixels in the
        // folder.
        Clock::instance().advance(Clock::FRAME_MS);
        delete clip;
        return shown;
    };

    const QImage drawn = showClip();
    QCOMPARE(painted, 1);
    QCOMPARE(showClip(), drawn);
    QCOMPARE(painted, 1);

    const QStringList files = QDir(cache.path()).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    // Half a file must count as no file. The clip is painted again, which makes 2, and the good
    // pixels replace the damaged ones, so the show after that paints nothing.
    QFile file(QDir(cache.path()).filePath(files.first()));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(file.size() / 2));
    file.close();
    QCOMPARE(showClip(), drawn);
    QCOMPARE(painted, 2);
    QCOMPARE(showClip(), drawn);
    QCOMPARE(painted, 2);

    // Another app version may draw differently: its pixels replace the old ones.
    DeviceFacts facts = Device::instance().facts();
    facts.appVersion += QStringLiteral(".1");
    Device::instance().setFacts(facts);
    QCOMPARE(showClip(), drawn);
    QCOMPARE(painted, 3);
    // The file names are the same as before: the new version's pixels went into the old file and
    // did not add a second one.
    QCOMPARE(QDir(cache.path()).entryList(QDir::Files), files);

    // Made at another place, the pixels are the same ones on another whole pixel: read back.
    QCOMPARE(showClip(QPointF(10.61, 4.81)), drawn);
    // At scale 1.69 the places 10.37 and 10.61 fall on 17.53 and 17.93, which share a whole pixel.
    // Adding 1 / 1.69 gives 18.53, exactly one pixel further, so the picture matches once shifted
    // by one column. The column without a counterpart is left out of the comparison.
    const QImage further = showClip(QPointF(10.37 + 1 / 1.69, 4.81));
    QCOMPARE(further.copy(1, 0, 599, 600), drawn.copy(0, 0, 599, 600));
    QCOMPARE(painted, 3);
    QCOMPARE(QDir(cache.path()).entryList(QDir::Files), files);
}

void TestPaintCache::aClipShownInPartLooksTheSameThere()
{
    const GlobalStateGuard restore;
    const QTemporaryDir cache;
    CacheFolder::setPath(cache.path());
    AssetLibrary::registerAsset(QStringLiteral("Tall_spr"), QSizeF(100, 300), [](QPainter& painter) {
        QLinearGradient fade(0, 0, 0, 300);
        fade.setColorAt(0, Qt::darkGreen);
        fade.setColorAt(1, Qt::yellow);
        painter.setBrush(fade);
        painter.drawEllipse(QRectF(1.3, 2.6, 97, 295));
    });
    const auto show = [this](bool inPart) {
        Stage stage;
        StageView view(&stage, QSize(200, 200));
        view.scale(1.69, 1.69);
        ArtworkClip* clip = AssetLibrary::createClip(QStringLiteral("Tall_spr"), {.keptOnDisk = true});
        if (inPart) {
            // The part ends at 120 * 1.69 - 0.37 * 1.69, about 202.2 device pixels down, just
            // below the view's 200. The cut is therefore out of sight, and the partial and the
            // full clip must give the same frame.
            clip->showOnly(QRectF(0, 0, 100, 120));
            // QCOMPARE returns without a value when it fails, which does not compile in a lambda
            // that returns an image, hence the inner one. A failure leaves only that inner lambda;
            // the test is marked as failed, and the rest of show still runs.
            [&] { QCOMPARE(clip->boundingRect(), QRectF(0, 0, 100, 120)); }();
        }
        clip->setPos(3.71, -0.37);
        stage.addItem(clip);
        return frame(view);
    };
    QCOMPARE(show(true), show(false));
}

void TestPaintCache::aBackdropHiddenGivesUpItsPixels()
{
    const GlobalStateGuard restore;
    QTemporaryDir cache;
    CacheFolder::setPath(cache.path());
    Clock::instance().setManual(true);
    int painted = 0;
    AssetLibrary::registerAsset(QStringLiteral("Backdrop_spr"), QSizeF(300, 300), [&painted](QPainter& painter) {
        ++painted;
        QRadialGradient glow(150, 150, 150);
        glow.setColorAt(0, QColor(120, 200, 60));
        glow.setColorAt(1, QColor(20, 90, 30));
        painter.fillRect(QRectF(0, 0, 300, 300), glow);
    });
    Stage stage;
    StageView view(&stage, QSize(600, 600));
    view.scale(1.69, 1.69);
    QGraphicsObject* backdrop =
        AssetLibrary::createClip(QStringLiteral("Backdrop_spr"), {.keptOnDisk = true, .releasedWhileHidden = true});
    backdrop->setPos(2.3, 0);
    stage.addItem(backdrop);
    // Draws one frame with the backdrop hidden and one with it shown again, and returns the
    // second. The clock step at the end gives newly painted pixels their turn to be written.
    const auto hideAndShow = [&] {
        backdrop->hide();
        frame(view);
        backdrop->show();
        const QImage shown = frame(view);
        Clock::instance().advance(Clock::FRAME_MS);
        return shown;
    };
    const QImage drawn = frame(view);
    Clock::instance().advance(Clock::FRAME_MS);
    QCOMPARE(painted, 1);

    // Read back from the cache folder: nothing drawn again.
    QCOMPARE(hideAndShow(), drawn);
    QCOMPARE(painted, 1);

    // Without the file, the pixels given up are drawn again, the same.
    for (const QString& file : QDir(cache.path()).entryList(QDir::Files)) {
        // With both the memory copy and the file gone, painting is the only way left, so the count
        // must go to 2.
        QVERIFY(QFile::remove(QDir(cache.path()).filePath(file)));
    }
    QCOMPARE(hideAndShow(), drawn);
    QCOMPARE(painted, 2);
    delete backdrop;
}

void TestPaintCache::keptPixelsLoseOnlyTheirClearBorder()
{
    // A short text in a wide field: only the filled part is kept, drawn where it was.
    QPixmap wide(300, 80);
    wide.fill(Qt::transparent);
    QPainter pen(&wide);
    pen.setRenderHint(QPainter::Antialiasing);
    pen.setBrush(QColor(200, 40, 90, 180));
    pen.setPen(Qt::NoPen);
    pen.drawEllipse(QRectF(120.3, 20.6, 40, 30));
    pen.end();
    QPixmap clear(300, 80);
    clear.fill(Qt::transparent);

    const QTransform world = QTransform::fromScale(1.69, 1.69).translate(3.3, 2.2);
    // The origin in whole device pixels: 3.3 * 1.69 + 7 = 12.58 and 2.2 * 1.69 + 4 = 7.72 round to
    // (13, 8). The fractions test that the cache puts the pixels back at the place it was given.
    const QPoint topLeft = (world.map(QPointF(0, 0)) + QPointF(7, 4)).toPoint();
    const auto shown = [&](const QPixmap& pixels) {
        QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(30, 120, 60));
        QPainter painter(&image);
        painter.setWorldTransform(world);
        PaintCache cache;
        cache.keep(pixels, topLeft, world);
        cache.drawPixels(&painter);
        return image;
    };
    QImage whole(400, 200, QImage::Format_ARGB32_Premultiplied);
    whole.fill(QColor(30, 120, 60));
    QPainter painter(&whole);
    // The expected picture is drawn without a transform, because topLeft already counts device
    // pixels.
    painter.drawPixmap(topLeft, wide);
    painter.end();

    PaintCache cache;
    // The ellipse reaches from 120.3 to 160.3 and from 20.6 to 50.6, touching columns 120 to 160
    // and rows 20 to 50. That is 41 by 31 pixels, with the half-covered edge pixels included.
    QCOMPARE(cache.keep(wide, topLeft, world).size(), QSize(41, 31));
    QCOMPARE(shown(wide), whole);
    // A fully clear drawing shrinks to one pixel, not to nothing, so find() still has something to
    // return for it.
    QCOMPARE(cache.keep(clear, topLeft, world).size(), QSize(1, 1));
    QCOMPARE(cache.find(world).size(), QSize(1, 1));
}

void TestPaintCache::aClipDrawnAheadIsReadBack()
{
    const GlobalStateGuard restore;
    QTemporaryDir cache;
    CacheFolder::setPath(cache.path());
    // Atomic because the paint function may run on the worker thread while the test reads the
    // count on its own.
    std::atomic<int> painted = 0;
    AssetLibrary::registerAsset(QStringLiteral("Ahead_spr"), QSizeF(300, 300), [&painted](QPainter& painter) {
        ++painted;
        QRadialGradient glow(140, 160, 150);
        glow.setColorAt(0, QColor(250, 220, 90));
        glow.setColorAt(1, QColor(40, 120, 40, 160));
        painter.setBrush(glow);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(4.4, 2.2, 290, 292));
    });
    Stage stage;
    StageView view(&stage, QSize(600, 600));
    view.scale(1.69, 1.69);
    // The view takes its size, and the device its screen, before anything is keyed by them.
    frame(view);
    Clock::instance().setManual(true);
    const AssetLibrary::ClipOptions ahead{.keptOnDisk = true, .drawnAheadWhileHidden = true};
    QGraphicsObject* clip = AssetLibrary::createClip(QStringLiteral("Ahead_spr"), ahead);
    clip->setPos(10.37, 4.81);
    stage.addItem(clip);
    clip->hide();
    // Hiding the clip makes it due for drawing ahead, and a step of zero lets that start without
    // moving the time on.
    Clock::instance().advance(0);
    // Needed at once: the worker's pixels are waited for, not drawn twice.
    clip->show();
    const QImage shown = frame(view);
    QCOMPARE(painted.load(), 1);
    // Kept in the folder: a new clip reads them, and drawing ahead again does nothing.
    QGraphicsObject* again = AssetLibrary::createClip(QStringLiteral("Ahead_spr"), ahead);
    again->setPos(clip->pos());
    // Deleted before the new clip joins the stage, so the two never overlap in a frame and the old
    // one cannot supply the picture.
    delete clip;
    stage.addItem(again);
    again->hide();
    Clock::instance().advance(0);
    again->show();
    QCOMPARE(frame(view), shown);
    QCOMPARE(painted.load(), 1);
    // The same pixels as drawn in place.
    const QTemporaryDir emptyCache;
    // An empty folder rules out reading back, and the options leave out drawing ahead, so this
    // clip has to be painted in place. That is the second paint, and its frame is the reference
    // for the worker's pixels.
    CacheFolder::setPath(emptyCache.path());
    QGraphicsObject* drawnHere = AssetLibrary::createClip(QStringLiteral("Ahead_spr"), {.keptOnDisk = true});
    // The place is copied before the other clip is deleted; the frames can only be equal if both
    // clips stand on the same pixels.
    drawnHere->setPos(again->pos());
    delete again;
    stage.addItem(drawnHere);
    QCOMPARE(frame(view), shown);
    QCOMPARE(painted.load(), 2);
    delete drawnHere;
}

QTEST_MAIN(TestPaintCache)
#include "tst_PaintCache.moc"
