#pragma once

#include <QGraphicsObject>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;

// Named artwork created by name: clips (vector display objects, names ending
// "_spr" and other library clips) and bitmaps (names ending "_bm"). Artwork is
// registered once at start-up as a painter over its natural size in canvas units.
class AssetLibrary
{
public:
    using Paint = std::function<void(QPainter&)>;

    // Registers artwork under a name; size is its natural size in canvas units. Artwork that
    // meets BandedPainter's terms may be painted in bands (inBands).
    static void registerAsset(const QString& name, const QSizeF& size, Paint paint, bool inBands = false);
    static bool has(const QString& name);
    // The natural size of the named artwork (empty when unknown).
    static QSizeF size(const QString& name);

    // A new clip showing the artwork as vector drawing; an unknown name gives an
    // empty clip and a debug-log line.
    static QGraphicsObject* createClip(const QString& name, QGraphicsItem* parent = nullptr);
    // Tells a clip that only part of it (in its own units) ever comes on screen: the rest is
    // neither drawn nor kept.
    static void showOnly(QGraphicsObject* clip, const QRectF& part);
    // Tells a clip that never moves (a backdrop) to give up its pixels while hidden; shown
    // again, it reads them back from the cache folder or draws the same ones again.
    static void releaseWhileHidden(QGraphicsObject* clip);
    // Paints a large clip where it stands ahead, on a worker thread, into the cache folder,
    // so that showing it later reads its pixels instead of drawing them.
    static void drawAhead(QGraphicsObject* clip);
    // A new bitmap display object of the artwork, drawn with smoothing at its natural size
    // and rasterised when first shown; an unknown name gives an empty object and a debug-log line.
    static QGraphicsObject* createBitmap(const QString& name, QGraphicsItem* parent = nullptr);
    // Rasterises the named bitmap now, into the kept bitmaps, so a screen about to open
    // need not wait for it.
    static void prepareBitmap(const QString& name);
    // The artwork's pixels at the given pixels per unit (a null image when unknown). The
    // latest are kept, up to the limit in KiB (32 MiB unless set), and copied when asked again.
    static QImage bitmapData(const QString& name, qreal pixelsPerUnit = 2.0);
    static void setBitmapCacheLimit(qsizetype kib);
};
