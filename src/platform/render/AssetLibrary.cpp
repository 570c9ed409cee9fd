/*
 * Maps names to paint functions and makes display objects from them. Clips point at the registered
 * paint and draw it themselves, while bitmaps go through bitmapData, which rasterises at a given
 * scale and keeps the result in a cache bounded by cost. Registering artwork empties that cache.
 */
#include "platform/render/AssetLibrary.h"

#include "platform/render/Bitmap.h"
#include "platform/DebugLog.h"
#include "platform/render/RenderBudget.h"

#include <QCache>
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
};

// Clips keep pointers to the paints in here. A std::map does not move its entries when others are
// added, and registering a name again assigns into the same entry, so those pointers stay valid;
// erasing an entry would break them.
std::map<QString, Artwork>& artworks()
{
    static std::map<QString, Artwork> registry;
    return registry;
}

// Bitmaps drawn lately, by name and scale: a screen made again copies them. Cost in KiB.
QCache<QString, QImage>& drawnBitmaps()
{
    static QCache<QString, QImage> cache(RenderBudget::BITMAP_CACHE_KIB);
    return cache;
}

// The scale is part of the key, so one artwork can be kept at several sharpnesses: a name "a" at
// 2.0 gives "a@2".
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
}

void AssetLibrary::registerAsset(const QString& name, const QSizeF& size, Paint paint)
{
    artworks()[name] = Artwork{size, std::move(paint)};
    // Kept bitmaps may show the artwork just replaced; since the keys also carry a scale, the
    // whole cache is dropped instead of one name.
    drawnBitmaps().clear();
}

void AssetLibrary::setBitmapCacheLimit(qsizetype kib)
{
    // Lowering the limit evicts kept bitmaps at once until the rest fit.
    drawnBitmaps().setMaxCost(kib);
}

qsizetype AssetLibrary::keptBitmapKib()
{
    return drawnBitmaps().totalCost();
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

ArtworkClip* AssetLibrary::createClip(const QString& name, const ClipOptions& options, QGraphicsItem* parent)
{
    const Artwork* artwork = find(name);
    // The clip gets the address of the registry's paint, not a copy; a null one makes it empty.
    return new ArtworkClip(name, artwork ? artwork->size : QSizeF(), artwork ? &artwork->paint : nullptr, options,
                           parent);
}

ArtworkClip* AssetLibrary::createClip(const QString& name, QGraphicsItem* parent)
{
    return createClip(name, ClipOptions(), parent);
}

Bitmap* AssetLibrary::createBitmap(const QString& name, QGraphicsItem* parent)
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
    // This fills the entry for the minimum scale. A bitmap shown at a larger scale has another key
    // and is still rasterised when shown.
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
        // The cache owns the stored image and may delete it on a later insert, so the caller gets
        // its own QImage, which shares the pixels until one is changed.
        return *drawn;
    }
    const Artwork& artwork = found->second;
    // Very thin artwork could round to zero pixels, and a painter cannot draw on a null image: 10
    // by 0.1 units at scale 2 becomes 20 by 1.
    const QSize pixels = (artwork.size * pixelsPerUnit).toSize().expandedTo(QSize(1, 1));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, which would show wherever the artwork leaves gaps.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The paint function works in the artwork's natural units, and this scale maps them to pixels.
    painter.scale(pixelsPerUnit, pixelsPerUnit);
    artwork.paint(painter);
    // Painting ends before the image is copied, so that the cached copy can share its pixels.
    painter.end();
    // The cost is in KiB, at least 1 so that tiny bitmaps count too; 200 by 200 pixels cost 156.
    // The cache takes ownership and deletes at once an image costing more than the whole limit, so
    // the local image is what gets returned.
    drawnBitmaps().insert(key, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes() / 1024));
    return image;
}
