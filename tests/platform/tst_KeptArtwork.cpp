#include "GlobalStateGuard.h"
#include "artwork/Artwork.h"
#include "platform/CacheFolder.h"
#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/render/AssetLibrary.h"
#include "platform/render/DevicePixels.h"
#include "platform/render/StageView.h"

#include <QGraphicsObject>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// Every clip of the app's artwork, shown the ways its pixels are kept (made once and copied,
// painted in bands, read back from the cache folder, painted ahead on a worker), has exactly
// the pixels one painter draws directly, at phone scales and device pixel ratios. Banding is
// tried on the artwork that opts into it, within BandedPainter's terms.
class TestKeptArtwork : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void keptPixelsAreThoseOfOnePainter_data();
    void keptPixelsAreThoseOfOnePainter();
};

namespace {
// Off the pixel grid on purpose: kept pixels rest on whole device pixels wherever an item stands.
const QPointF PLACE(3.37, 1.81);

enum class Way { Kept, FromDisk, DrawnAhead, Banded };

// The artwork painted in bands in the app.
const QStringList BANDED = {QStringLiteral("BackgroundTitleScreen_spr")};

AssetLibrary::ClipOptions optionsFor(Way way)
{
    switch (way) {
    case Way::Kept:
        return {};
    case Way::FromDisk:
        return {.keptOnDisk = true};
    case Way::DrawnAhead:
        return {.keptOnDisk = true, .drawnAheadWhileHidden = true};
    case Way::Banded:
        return {.paintedInBands = true};
    }
    return {};
}

// The clip as a window of the given cover scale shows it on a device of the given ratio: its
// pixels, cut from where they landed, the size of the artwork's.
QImage shown(const QString& name, qreal scale, qreal ratio, Way way)
{
    Stage stage;
    const QSizeF artwork = AssetLibrary::size(name);
    const QSize window = (artwork * scale).toSize() + QSize(8, 8);
    StageView view(&stage, window);
    view.scale(scale, scale);
    view.setBackgroundBrush(Qt::NoBrush);
    QGraphicsObject* clip = AssetLibrary::createClip(name, optionsFor(way));
    clip->setPos(PLACE);
    stage.addItem(clip);
    if (way == Way::DrawnAhead) {
        // Hidden, it is painted ahead once the frame under way is out.
        clip->hide();
        Clock::instance().advance(0);
        clip->show();
    }
    const auto frame = [&] {
        QImage image((QSizeF(window) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        view.viewport()->render(&image);
        image.setDevicePixelRatio(1);
        return image;
    };
    if (way == Way::FromDisk) {
        // Drawn once and written to the folder; a new clip reads it back.
        frame();
        Clock::instance().advance(Clock::FRAME_MS);
        delete clip;
        clip = AssetLibrary::createClip(name, optionsFor(way));
        clip->setPos(PLACE);
        stage.addItem(clip);
    }
    const QImage image = frame();
    const QTransform device = QTransform::fromTranslate(PLACE.x(), PLACE.y()) * QTransform::fromScale(scale * ratio, scale * ratio);
    const QSize pixels = (artwork * scale * ratio).toSize();
    return image.copy(QRect(DevicePixels::snappedOrigin(device), pixels));
}
}

void TestKeptArtwork::initTestCase()
{
    Artwork::registerAll();
}

void TestKeptArtwork::keptPixelsAreThoseOfOnePainter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<qreal>("ratio");
    // The cover scales of a 360- and a 432-wide window and of a 1080-wide one, at the ratios phones run at.
    const QList<QPair<qreal, qreal>> shapes{{0.5625, 2}, {0.675, 1.5}, {0.675, 1}, {1.6875, 1}, {0.5625, 3}};
    for (const QString& name : Artwork::names()) {
        if (name.endsWith(QLatin1String("_bm"))) {
            continue;
        }
        for (const auto& [scale, ratio] : shapes) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 @%3").arg(name).arg(scale).arg(ratio))) << name << scale << ratio;
        }
    }
}

void TestKeptArtwork::keptPixelsAreThoseOfOnePainter()
{
    QFETCH(QString, name);
    QFETCH(qreal, scale);
    QFETCH(qreal, ratio);
    const GlobalStateGuard restore;
    const QTemporaryDir cache;
    CacheFolder::setPath(cache.path());
    Clock::instance().setManual(true);

    const QImage direct = AssetLibrary::bitmapData(name, scale * ratio);
    for (Way way : {Way::Kept, Way::FromDisk, Way::DrawnAhead, Way::Banded}) {
        if (way == Way::Banded && !BANDED.contains(name)) {
            continue;
        }
        const QImage kept = shown(name, scale, ratio, way);
        const QRect common = kept.rect() & direct.rect();
        QVERIFY(!common.isEmpty());
        QVERIFY2(kept.copy(common) == direct.copy(common), qPrintable(QStringLiteral("way %1").arg(int(way))));
    }
}

QTEST_MAIN(TestKeptArtwork)
#include "tst_KeptArtwork.moc"
