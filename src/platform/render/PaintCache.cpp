#include "platform/render/PaintCache.h"

#include "platform/render/BandedPainter.h"
#include "platform/render/DevicePixels.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/render/PixelFiles.h"
#include "platform/render/RenderHoldings.h"

#include <algorithm>

namespace {
// Below this many device pixels, drawing is about as quick as reading a file.
constexpr qint64 DISK_MIN_PIXELS = 256 * 256;

// Worth a copy without the clear border when it saves at least this share of the pixels.
constexpr qint64 CUT_SHARE = 8;

// The rows and columns of pixels that hold anything: a fully clear premultiplied pixel is 0,
// and drawing it over anything changes nothing. Empty when everything is clear.
QRect filledPart(const QImage& image)
{
    if (image.format() != QImage::Format_ARGB32_Premultiplied) {
        return image.rect();
    }
    const int width = image.width();
    const auto row = [&image](int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); };
    const auto filled = [&](int y) { return std::any_of(row(y), row(y) + width, [](QRgb pixel) { return pixel != 0; }); };
    int top = 0;
    while (top < image.height() && !filled(top)) {
        ++top;
    }
    if (top == image.height()) {
        return QRect();
    }
    int bottom = image.height() - 1;
    while (!filled(bottom)) {
        --bottom;
    }
    int left = width - 1;
    int right = 0;
    for (int y = top; y <= bottom; ++y) {
        const QRgb* pixels = row(y);
        for (int x = 0; x < left; ++x) {
            if (pixels[x] != 0) {
                left = x;
                break;
            }
        }
        for (int x = width - 1; x > right; --x) {
            if (pixels[x] != 0) {
                right = x;
                break;
            }
        }
    }
    return QRect(QPoint(std::min(left, right), top), QPoint(std::max(left, right), bottom));
}

// Paints the pixels of area (device pixels) under world; safe on any thread.
QImage paintPixels(const QRect& area, const QTransform& world, QPainter::RenderHints hints,
                   const PaintCache::Paint& paint, bool inBands)
{
    return BandedPainter::paint(area.size(), world * QTransform::fromTranslate(-area.left(), -area.top()), hints, paint,
                                inBands);
}

// The transform without its translation: what decides how the item's pixels look.
QTransform shapeOf(const QTransform& world)
{
    return QTransform(world.m11(), world.m12(), world.m21(), world.m22(), 0, 0);
}

qint64 bytesOf(const QPixmap& pixels)
{
    return qint64(pixels.width()) * pixels.height() * pixels.depth() / 8;
}
}

PaintCache::~PaintCache()
{
    hold(QPixmap());
}

void PaintCache::draw(QPainter* painter, const QRectF& bounds, const Paint& paint)
{
    const QTransform world = DevicePixels::of(*painter);
    if (world.type() == QTransform::TxProject) {
        // Perspective changes the look with every move: nothing to keep.
        painter->save();
        paint(*painter);
        painter->restore();
        return;
    }
    if (find(world).isNull()) {
        const QTransform snapped = DevicePixels::snapped(world);
        const QRect area = snapped.mapRect(bounds).toAlignedRect();
        // A window paints what the view reaches a pixel or two past its edges: an item wholly
        // outside the region being painted would be made for nothing.
        if (!DevicePixels::reaches(*painter, area)) {
            return;
        }
        keep(make({area, snapped, DevicePixels::ratio(*painter), painter->renderHints()}, paint), area.topLeft(), world);
    }
    drawPixels(painter);
}

QPixmap PaintCache::find(const QTransform& world) const
{
    return shapeOf(world) == _shape ? _kept : QPixmap();
}

QPixmap PaintCache::keep(const QPixmap& pixels, const QPoint& deviceTopLeft, const QTransform& world)
{
    QRect part = filledPart(pixels.toImage());
    if (part.isEmpty()) {
        // Nothing to draw: one clear pixel stands for it, so it is not made again.
        part = QRect(0, 0, 1, 1);
    }
    const qint64 saved = qint64(pixels.width()) * pixels.height() - qint64(part.width()) * part.height();
    if (saved * CUT_SHARE < qint64(pixels.width()) * pixels.height()) {
        part = pixels.rect();
    }
    hold(part == pixels.rect() ? pixels : pixels.copy(part));
    _shape = shapeOf(world);
    _fromOrigin = deviceTopLeft + part.topLeft() - DevicePixels::snappedOrigin(world);
    return _kept;
}

QRect PaintCache::placeFor(const QTransform& world) const
{
    return QRect(DevicePixels::snappedOrigin(world) + _fromOrigin, _kept.size());
}

void PaintCache::drawPixels(QPainter* painter, const QRegion& clip) const
{
    const QPoint at = placeFor(DevicePixels::of(*painter)).topLeft();
    painter->save();
    DevicePixels::drawInDevicePixels(*painter);
    if (!clip.isEmpty()) {
        painter->setClipRegion(clip, Qt::IntersectClip);
    }
    // A copy at whole pixels samples nothing in between: without smoothing the engine
    // takes its direct blend instead of its general (and threaded) one, same pixels.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawPixmap(at, _kept);
    painter->restore();
}

void PaintCache::invalidate()
{
    hold(QPixmap());
}

void PaintCache::hold(const QPixmap& pixels)
{
    RenderHoldings::keptChanged(bytesOf(_kept), bytesOf(pixels));
    _kept = pixels;
}

void PaintCache::keepOnDisk(const QString& name)
{
    _diskName = name;
}

void PaintCache::paintInBands()
{
    _inBands = true;
}

QPixmap PaintCache::make(const Making& making, const Paint& paint)
{
    const std::optional<PixelFiles::Place> place = placeOnDisk(making);
    if (place) {
        // Painted ahead for this very place (waited for if need be), else read from the folder.
        QImage ready;
        if (_ahead && _ahead->place == *place) {
            ready = _ahead->pixels.get();
            _ahead.reset();
        }
        if (ready.isNull()) {
            ready = PixelFiles::load(*place);
        }
        if (ready.size() == making.area.size()) {
            return QPixmap::fromImage(std::move(ready));
        }
    }
    QPixmap pixels = QPixmap::fromImage(paintPixels(making.area, making.world, making.hints, paint, _inBands));
    if (place) {
        // Written once the frame that needs the pixels is out.
        Clock::instance().callAfter(0, [place = *place, image = pixels.toImage()] { PixelFiles::save(place, image); });
    }
    return pixels;
}

void PaintCache::drawAhead(const QRectF& bounds, const QTransform& world, qreal ratio, QPainter::RenderHints hints,
                           const Paint& paint)
{
    const QTransform snapped = DevicePixels::snapped(world);
    const Making making{snapped.mapRect(bounds).toAlignedRect(), snapped, ratio, hints};
    const std::optional<PixelFiles::Place> place = placeOnDisk(making);
    if (!place || _ahead || PixelFiles::holds(*place)) {
        return;
    }
    const auto drawAndKeep = [place = *place, making, paint, inBands = _inBands] {
        QImage pixels = paintPixels(making.area, making.world, making.hints, paint, inBands);
        PixelFiles::save(place, pixels);
        return pixels;
    };
    _ahead = Ahead{*place, std::async(std::launch::async, drawAndKeep)};
}

std::optional<PixelFiles::Place> PaintCache::placeOnDisk(const Making& making) const
{
    const QRect& area = making.area;
    if (_diskName.isEmpty() || area.isEmpty() || qint64(area.width()) * area.height() < DISK_MIN_PIXELS) {
        return std::nullopt;
    }
    // One file for the drawing at this size: made under another transform, its pixels
    // replace those kept, rather than adding a file for every one.
    const QString drawing = _diskName + u'@' + QString::number(area.width()) + u'x' + QString::number(area.height());
    return PixelFiles::place(drawing, diskKey(making), area.size());
}

QString PaintCache::diskKey(const Making& making) const
{
    // The whole transform the pixels are painted under, the device's pixel ratio, and the
    // screen, which artwork reaching the visible bottom depends on.
    const QRect& area = making.area;
    const QTransform painted = making.world * QTransform::fromTranslate(-area.left(), -area.top());
    const QSize screen = Device::instance().fullScreenSize();
    const QRect visible = Device::instance().visibleBounds();
    QStringList parts{_diskName,
                      Device::instance().osName(),
                      QString::number(area.width()),
                      QString::number(area.height()),
                      QString::number(making.ratio, 'g', 17),
                      QString::number(int(making.hints)),
                      QString::number(screen.width()),
                      QString::number(screen.height()),
                      QString::number(visible.x()),
                      QString::number(visible.y()),
                      QString::number(visible.width()),
                      QString::number(visible.height())};
    for (qreal value : {painted.m11(), painted.m12(), painted.m21(), painted.m22(), painted.dx(), painted.dy()}) {
        parts << QString::number(value, 'g', 17);
    }
    return parts.join(u'|');
}
