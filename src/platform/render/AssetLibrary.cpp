#include "platform/render/AssetLibrary.h"

#include "platform/render/Bitmap.h"
#include "platform/render/DevicePixels.h"
#include "platform/DebugLog.h"
#include "platform/render/PaintCache.h"

#include <QCache>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

#include <algorithm>
#include <map>

namespace {

// Bitmaps are drawn at least this sharp, more where the device shows them larger.
constexpr qreal BITMAP_PIXELS_PER_UNIT = 2.0;

struct Artwork
{
    QSizeF size;
    AssetLibrary::Paint paint;
    bool inBands;
};

std::map<QString, Artwork>& artworks()
{
    static std::map<QString, Artwork> registry;
    return registry;
}

// Bitmaps drawn lately, by name and scale: a screen made again copies them. Cost in KiB.
QCache<QString, QImage>& drawnBitmaps()
{
    static QCache<QString, QImage> cache(32 * 1024);
    return cache;
}

QString bitmapKey(const QString& name, qreal pixelsPerUnit)
{
    return name + u'@' + QString::number(pixelsPerUnit);
}

const Artwork* find(const QString& name)
{
    auto found = artworks().find(name);
    if (found == artworks().end()) {
        DebugLog::log(QStringLiteral("AssetLibrary: no asset named ") + name);
        return nullptr;
    }
    return &found->second;
}

// How a clip draws its artwork.
void paintArtwork(QPainter& canvas, const AssetLibrary::Paint& paint)
{
    canvas.setRenderHint(QPainter::Antialiasing);
    paint(canvas);
}

// Vector artwork, kept as device pixels: slides and scrolls only move it, and gradients
// and paths over a whole screen are far too slow to paint again on every frame.
class ClipItem : public QGraphicsObject
{
public:
    ClipItem(const QString& name, const Artwork* artwork, QGraphicsItem* parent)
        : QGraphicsObject(parent)
        , _artwork(artwork)
    {
        // Registered artwork never changes: large drawings are kept between starts.
        _pixels.keepOnDisk(name);
        if (artwork && artwork->inBands) {
            _pixels.paintInBands();
        }
    }
    QRectF boundingRect() const override
    {
        if (!_artwork) {
            return QRectF();
        }
        const QRectF whole(QPointF(0, 0), _artwork->size);
        return _shown.isNull() ? whole : whole & _shown;
    }
    void showOnly(const QRectF& part)
    {
        prepareGeometryChange();
        _shown = part;
        _pixels.invalidate();
    }
    void releaseWhileHidden()
    {
        _releaseWhileHidden = true;
    }
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override
    {
        if (change == ItemVisibleHasChanged && !value.toBool() && _releaseWhileHidden) {
            _pixels.invalidate();
        }
        return QGraphicsObject::itemChange(change, value);
    }
    void drawAhead()
    {
        const QGraphicsScene* stage = scene();
        if (!_artwork || !stage || stage->views().isEmpty()) {
            return;
        }
        const QGraphicsView* view = stage->views().first();
        const qreal ratio = DevicePixels::ratio(*this);
        const QTransform world = deviceTransform(view->viewportTransform()) * QTransform::fromScale(ratio, ratio);
        // The worker holds its own copy of the artwork's paint.
        _pixels.drawAhead(boundingRect(), world, ratio, view->renderHints(),
                          [paint = _artwork->paint](QPainter& canvas) { paintArtwork(canvas, paint); });
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        if (_artwork) {
            _pixels.draw(painter, boundingRect(), [this](QPainter& canvas) { paintArtwork(canvas, _artwork->paint); });
        }
    }

private:
    const Artwork* _artwork;
    QRectF _shown;
    bool _releaseWhileHidden = false;
    PaintCache _pixels;
};

// Acts on clip when it is one of the library's clips; anything else is left alone.
template <typename Act>
void onClip(QGraphicsObject* clip, Act act)
{
    if (auto* item = dynamic_cast<ClipItem*>(clip)) {
        act(*item);
    }
}

}

void AssetLibrary::registerAsset(const QString& name, const QSizeF& size, Paint paint, bool inBands)
{
    artworks()[name] = Artwork{size, std::move(paint), inBands};
    drawnBitmaps().clear();
}

void AssetLibrary::setBitmapCacheLimit(qsizetype kib)
{
    drawnBitmaps().setMaxCost(kib);
}

bool AssetLibrary::has(const QString& name)
{
    return artworks().count(name) != 0;
}

QSizeF AssetLibrary::size(const QString& name)
{
    auto found = artworks().find(name);
    return found == artworks().end() ? QSizeF() : found->second.size;
}

QGraphicsObject* AssetLibrary::createClip(const QString& name, QGraphicsItem* parent)
{
    return new ClipItem(name, find(name), parent);
}

void AssetLibrary::showOnly(QGraphicsObject* clip, const QRectF& part)
{
    onClip(clip, [&part](ClipItem& item) { item.showOnly(part); });
}

void AssetLibrary::releaseWhileHidden(QGraphicsObject* clip)
{
    onClip(clip, [](ClipItem& item) { item.releaseWhileHidden(); });
}

void AssetLibrary::drawAhead(QGraphicsObject* clip)
{
    onClip(clip, [](ClipItem& item) { item.drawAhead(); });
}

QGraphicsObject* AssetLibrary::createBitmap(const QString& name, QGraphicsItem* parent)
{
    const Artwork* artwork = find(name);
    if (!artwork) {
        return new Bitmap(QImage(), QSizeF(), parent);
    }
    // Rasterised when first shown: a screen such as a tour holds many pictures that are not
    // on screen yet, and its first frame must not wait for them.
    return new Bitmap([name](qreal pixelsPerUnit) { return bitmapData(name, std::max(BITMAP_PIXELS_PER_UNIT, pixelsPerUnit)); },
                      artwork->size, parent);
}

void AssetLibrary::prepareBitmap(const QString& name)
{
    bitmapData(name, BITMAP_PIXELS_PER_UNIT);
}

QImage AssetLibrary::bitmapData(const QString& name, qreal pixelsPerUnit)
{
    auto found = artworks().find(name);
    if (found == artworks().end()) {
        return QImage();
    }
    const QString key = bitmapKey(name, pixelsPerUnit);
    if (const QImage* drawn = drawnBitmaps().object(key)) {
        return *drawn;
    }
    const Artwork& artwork = found->second;
    const QSize pixels = (artwork.size * pixelsPerUnit).toSize().expandedTo(QSize(1, 1));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(pixelsPerUnit, pixelsPerUnit);
    artwork.paint(painter);
    painter.end();
    drawnBitmaps().insert(key, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes() / 1024));
    return image;
}
