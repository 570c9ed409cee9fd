#include "platform/PaintCache.h"

#include "platform/BandedPainter.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/PixelFiles.h"

namespace {
// Below this many device pixels, drawing is about as quick as reading a file.
constexpr qint64 DISK_MIN_PIXELS = 256 * 256;

// The transform without its translation: what decides how the item's pixels look.
QTransform shapeOf(const QTransform& world)
{
    return QTransform(world.m11(), world.m12(), world.m21(), world.m22(), 0, 0);
}
}

PaintCache::~PaintCache()
{
    invalidate();
}

void PaintCache::draw(QPainter* painter, const QRectF& bounds, const Paint& paint)
{
    const QTransform world = painter->worldTransform();
    if (world.type() == QTransform::TxProject) {
        // Perspective changes the look with every move: nothing to keep.
        painter->save();
        paint(*painter);
        painter->restore();
        return;
    }
    QPixmap pixels = find(world);
    if (pixels.isNull()) {
        const QRect area = world.mapRect(bounds).toAlignedRect();
        if (area.isEmpty()) {
            return;
        }
        pixels = make(area, world, painter->renderHints(), paint);
        keep(pixels, area.topLeft(), world);
    }
    drawPixels(painter, pixels);
}

QPixmap PaintCache::find(const QTransform& world) const
{
    QPixmap pixels;
    if (shapeOf(world) == _shape) {
        QPixmapCache::find(_key, &pixels);
    }
    return pixels;
}

void PaintCache::keep(const QPixmap& pixels, const QPointF& deviceTopLeft, const QTransform& world)
{
    invalidate();
    _key = QPixmapCache::insert(pixels);
    _shape = shapeOf(world);
    _fromOrigin = deviceTopLeft - world.map(QPointF(0, 0));
}

void PaintCache::drawPixels(QPainter* painter, const QPixmap& pixels) const
{
    const QPointF at = painter->worldTransform().map(QPointF(0, 0)) + _fromOrigin;
    painter->save();
    painter->setWorldTransform(QTransform());
    // A copy at whole pixels samples nothing in between: without smoothing the engine
    // takes its direct blend instead of its general (and threaded) one, same pixels.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawPixmap(at.toPoint(), pixels);
    painter->restore();
}

void PaintCache::invalidate()
{
    if (_key.isValid()) {
        QPixmapCache::remove(_key);
    }
    _key = QPixmapCache::Key();
}

void PaintCache::keepOnDisk(const QString& name)
{
    _diskName = name;
}

void PaintCache::paintInBands()
{
    _inBands = true;
}

QPixmap PaintCache::make(const QRect& area, const QTransform& world, QPainter::RenderHints hints,
                         const Paint& paint) const
{
    const bool onDisk = !_diskName.isEmpty() && qint64(area.width()) * area.height() >= DISK_MIN_PIXELS;
    // One file for the drawing at this size: made at another sub-pixel phase (in mid-slide),
    // its pixels replace those kept, rather than adding a file for every phase.
    const QString drawing =
        onDisk ? _diskName + u'@' + QString::number(area.width()) + u'x' + QString::number(area.height()) : QString();
    const QString key = onDisk ? diskKey(area, world, hints) : QString();
    if (onDisk) {
        QImage kept = PixelFiles::load(drawing, key);
        if (kept.size() == area.size()) {
            return QPixmap::fromImage(std::move(kept));
        }
    }
    QPixmap pixels = QPixmap::fromImage(
        BandedPainter::paint(area.size(), world * QTransform::fromTranslate(-area.left(), -area.top()), hints, paint,
                             _inBands));
    if (onDisk) {
        // Written once the frame that needs the pixels is out.
        Clock::instance().callAfter(0, [drawing, key, image = pixels.toImage()] {
            PixelFiles::save(drawing, key, image);
        });
    }
    return pixels;
}

QString PaintCache::diskKey(const QRect& area, const QTransform& world, QPainter::RenderHints hints) const
{
    // The whole transform the pixels are painted under, sub-pixel phase included, and the
    // screen, which artwork reaching the visible bottom depends on.
    const QTransform painted = world * QTransform::fromTranslate(-area.left(), -area.top());
    const QSize screen = Device::instance().fullScreenSize();
    const QRect visible = Device::instance().visibleBounds();
    QStringList parts{_diskName, Device::instance().osName(), QString::number(area.width()), QString::number(area.height()),
                      QString::number(int(hints)), QString::number(screen.width()), QString::number(screen.height()),
                      QString::number(visible.x()), QString::number(visible.y()), QString::number(visible.width()),
                      QString::number(visible.height())};
    for (qreal value : {painted.m11(), painted.m12(), painted.m21(), painted.m22(), painted.dx(), painted.dy()}) {
        parts << QString::number(value, 'g', 17);
    }
    return parts.join(u'|');
}
