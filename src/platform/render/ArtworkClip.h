#pragma once

#include "platform/render/PaintCache.h"

#include <QGraphicsObject>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>

// Named vector artwork on display (AssetLibrary::createClip), kept as device pixels: slides and
// scrolls only move it, and gradients and paths over a whole screen are far too slow to paint
// again on every frame.
class ArtworkClip : public QGraphicsObject
{
public:
    using Paint = std::function<void(QPainter&)>;

    // How the clip keeps its pixels; each is off unless named.
    struct Options
    {
        // Large pixels are also kept in the cache folder and read from there on later starts.
        bool keptOnDisk = false;
        // Painted in bands on worker threads: only artwork within BandedPainter's terms.
        bool paintedInBands = false;
        // Only this part (clip units) ever comes on screen: the rest is neither drawn nor kept.
        // Null: all of it.
        QRectF visiblePart = {};
        // A clip that never moves (a backdrop) gives up its pixels while hidden; shown again, it
        // reads them from the cache folder or draws the same ones again.
        bool releasedWhileHidden = false;
        // Hidden, it is painted where it stands on a worker thread into the cache folder (once the
        // frame under way is out), so that showing it reads its pixels instead of drawing them.
        // Needs keptOnDisk, and artwork that draws no text (see PaintCache::drawAhead).
        bool drawnAheadWhileHidden = false;
    };

    // A clip of artwork of the given natural size drawn by paint, which outlives the clip; no
    // paint gives an empty clip.
    ArtworkClip(const QString& name, const QSizeF& size, const Paint* paint, const Options& options,
                QGraphicsItem* parent = nullptr);

    // Replaces the part that ever comes on screen (null: all of it).
    void showOnly(const QRectF& part);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void drawAhead();

    QSizeF _size;
    const Paint* _paint;
    Options _options;
    PaintCache _pixels;
};
