#pragma once

#include "platform/render/ArtworkClip.h"

#include <QGraphicsObject>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <functional>

class Bitmap;
class QPainter;

// Named artwork created by name: clips (vector display objects, names ending
// "_spr" and other library clips) and bitmaps (names ending "_bm"). Artwork is
// registered once at start-up as a painter over its natural size in canvas units.
class AssetLibrary
{
public:
    using Paint = ArtworkClip::Paint;
    using ClipOptions = ArtworkClip::Options;

    // Registers artwork under a name; size is its natural size in canvas units.
    static void registerAsset(const QString& name, const QSizeF& size, Paint paint);
    static bool has(const QString& name);
    // The natural size of the named artwork (empty when unknown).
    static QSizeF size(const QString& name);

    // A new clip showing the artwork as vector drawing, its pixels kept as options say; an
    // unknown name gives an empty clip and a debug-log line.
    static ArtworkClip* createClip(const QString& name, const ClipOptions& options, QGraphicsItem* parent = nullptr);
    static ArtworkClip* createClip(const QString& name, QGraphicsItem* parent = nullptr);
    // A new bitmap display object of the artwork, drawn with smoothing at its natural size
    // and rasterised when first shown; an unknown name gives an empty object and a debug-log line.
    static Bitmap* createBitmap(const QString& name, QGraphicsItem* parent = nullptr);
    // Rasterises the named bitmap now, into the kept bitmaps, so a screen about to open
    // need not wait for it.
    static void prepareBitmap(const QString& name);
    // The artwork's pixels at the given pixels per unit (a null image when unknown). The
    // latest are kept, up to RenderBudget::BITMAP_CACHE_KIB, and copied when asked again.
    static QImage bitmapData(const QString& name, qreal pixelsPerUnit = 2.0);
    // What the kept bitmaps take, in KiB.
    static qsizetype keptBitmapKib();
    // Tests: another bound on the kept bitmaps, in KiB.
    static void setBitmapCacheLimit(qsizetype kib);
};
