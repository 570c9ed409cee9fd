#pragma once

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <functional>

// An item's drawing kept as device pixels for the scale it was made at, so an item that
// only moves (slides, scrolls, by fractions of a pixel too) is copied, never drawn again.
// Kept pixels are drawn at whole device pixels. They live in the application's pixmap
// cache, so what is not on screen is given up first when memory runs short.
class PaintCache
{
public:
    using Paint = std::function<void(QPainter&)>;

    PaintCache() = default;
    ~PaintCache();
    PaintCache(const PaintCache&) = delete;
    PaintCache& operator=(const PaintCache&) = delete;

    // Draws what paint draws within bounds (item units), running paint only when no
    // pixels are kept for the painter's scale.
    void draw(QPainter* painter, const QRectF& bounds, const Paint& paint);

    // The pixels kept for the scale of world (the painter's transform), or a null pixmap.
    QPixmap find(const QTransform& world) const;
    // Keeps pixels made under world, their top left at deviceTopLeft in device pixels.
    void keep(const QPixmap& pixels, const QPointF& deviceTopLeft, const QTransform& world);
    // Draws pixels kept (or just made) where the painter's transform now puts them.
    void drawPixels(QPainter* painter, const QPixmap& pixels) const;
    // The drawing changed: the kept pixels are given up.
    void invalidate();
    // Names a drawing that never changes: when large, its pixels are also kept in the cache
    // folder and read from there on later starts instead of drawn again.
    void keepOnDisk(const QString& name);
    // Paints large drawings in bands at once (see BandedPainter).
    void paintInBands();

private:
    // Makes the pixels of area (device pixels) under world: read from disk, or painted.
    QPixmap make(const QRect& area, const QTransform& world, QPainter::RenderHints hints, const Paint& paint) const;
    // What decides the pixels made for area under world, for the disk.
    QString diskKey(const QRect& area, const QTransform& world, QPainter::RenderHints hints) const;

    QString _diskName;
    bool _inBands = false;
    QPixmapCache::Key _key;
    // The scale, turn and shear the pixels were made with (no translation).
    QTransform _shape;
    // Where the pixels' top left lies from the item's origin, in device pixels.
    QPointF _fromOrigin;
};
