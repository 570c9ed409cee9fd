#pragma once

#include "platform/render/PixelFiles.h"

#include <QPainter>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <functional>
#include <future>
#include <optional>

// An item's drawing kept as device pixels for the scale it was made at, so an item that
// only moves (slides, scrolls, by fractions of a pixel too) is copied, never drawn again.
// Kept pixels are drawn at whole device pixels. They live as long as the item and go with it
// (or when its drawing changes): memory holds what the screens on display show, no more.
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
    // Keeps pixels made under world, their top left at deviceTopLeft in device pixels, and
    // returns what is kept: their clear border (which drawing leaves unchanged) cut off.
    QPixmap keep(const QPixmap& pixels, const QPointF& deviceTopLeft, const QTransform& world);
    // Draws the kept pixels where the painter's transform now puts them.
    void drawPixels(QPainter* painter) const;
    // The drawing changed: the kept pixels are given up.
    void invalidate();
    // Names a drawing that never changes: when large, its pixels are also kept in the cache
    // folder and read from there on later starts instead of drawn again.
    void keepOnDisk(const QString& name);
    // Paints large drawings in bands at once (see BandedPainter).
    void paintInBands();
    // Paints such a drawing for world ahead, on a worker thread, into the cache folder unless
    // it is kept there already (or small): needed before the worker is done, it is waited
    // for, not drawn again; later, it is read from the folder. paint must be safe on another
    // thread, hold nothing the caller may delete and draw no text (another thread's fonts
    // may shape it a little differently).
    void drawAhead(const QRectF& bounds, const QTransform& world, QPainter::RenderHints hints, const Paint& paint);

private:
    // Keeps pixels in place of those kept (a null pixmap: none), as RenderHoldings counts them.
    void hold(const QPixmap& pixels);
    // Makes the pixels of area (device pixels) under world: read from disk, or painted.
    QPixmap make(const QRect& area, const QTransform& world, QPainter::RenderHints hints, const Paint& paint);
    // Where the pixels of area under world are kept on disk: none for a small or unnamed drawing.
    std::optional<PixelFiles::Place> placeOnDisk(const QRect& area, const QTransform& world,
                                                 QPainter::RenderHints hints) const;
    // What decides the pixels made for area under world, for the disk.
    QString diskKey(const QRect& area, const QTransform& world, QPainter::RenderHints hints) const;

    // A drawing being painted ahead, and where it is kept.
    struct Ahead
    {
        PixelFiles::Place place;
        std::future<QImage> pixels;
    };

    QString _diskName;
    bool _inBands = false;
    std::optional<Ahead> _ahead;
    QPixmap _kept;
    // The scale, turn and shear the pixels were made with (no translation).
    QTransform _shape;
    // Where the pixels' top left lies from the item's origin, in device pixels.
    QPointF _fromOrigin;
};
