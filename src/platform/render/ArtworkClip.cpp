/*
 * Draws artwork through a pixel cache that covers the clip's bounding rectangle, so a change to
 * that rectangle has to drop the cached pixels. Hiding the clip can release the pixels, queue a
 * painting ahead of the next showing, or both, in that order.
 */
#include "platform/render/ArtworkClip.h"

#include "platform/render/DevicePixels.h"

#include "platform/Clock.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>

namespace {
void paintArtwork(QPainter& canvas, const ArtworkClip::Paint& paint)
{
    canvas.setRenderHint(QPainter::Antialiasing);
    paint(canvas);
}
}

ArtworkClip::ArtworkClip(const QString& name, const QSizeF& size, const Paint* paint, const Options& options,
                         QGraphicsItem* parent)
    : QGraphicsObject(parent)
    , _size(paint ? size : QSizeF())
    , _paint(paint)
    , _options(options)
{
    if (options.keptOnDisk) {
        _pixels.keepOnDisk(name);
    }
    if (options.paintedInBands) {
        _pixels.paintInBands();
    }
}

void ArtworkClip::showOnly(const QRectF& part)
{
    // The scene must hear of the change while boundingRect still gives the old rectangle, or its
    // index goes stale.
    prepareGeometryChange();
    _options.visiblePart = part;
    _pixels.invalidate();
}

QRectF ArtworkClip::boundingRect() const
{
    const QRectF whole(QPointF(0, 0), _size);
    // A part reaching past the artwork is cut to it: on a clip 100 wide, a part from 80 to 120
    // leaves 80 to 100.
    return _options.visiblePart.isNull() ? whole : whole & _options.visiblePart;
}

void ArtworkClip::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (_paint) {
        _pixels.draw(painter, boundingRect(), [this](QPainter& canvas) { paintArtwork(canvas, *_paint); });
    }
}

QVariant ArtworkClip::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemVisibleHasChanged && !value.toBool()) {
        if (_options.releasedWhileHidden) {
            _pixels.invalidate();
        }
        if (_options.drawnAheadWhileHidden) {
            // By the time the call runs, the clip may have been deleted or shown again, so both
            // are checked.
            Clock::instance().callAfter(0, [clip = QPointer<ArtworkClip>(this)] {
                if (clip && !clip->isVisible()) {
                    clip->drawAhead();
                }
            });
        }
    }
    return QGraphicsObject::itemChange(change, value);
}

void ArtworkClip::drawAhead()
{
    const QGraphicsScene* stage = scene();
    // Without a view there is no device transform, so the pixel size that the next showing needs
    // is unknown.
    if (!_paint || !stage || stage->views().isEmpty()) {
        return;
    }
    const QGraphicsView* view = stage->views().first();
    const qreal ratio = DevicePixels::ratio(*this);
    // The ratio is applied after the view's transform: 1.5 view pixels per unit at ratio 2 make 3
    // device pixels per unit. The first view stands for all of them.
    const QTransform world = deviceTransform(view->viewportTransform()) * QTransform::fromScale(ratio, ratio);
    // The worker holds its own copy of the artwork's paint.
    _pixels.drawAhead(boundingRect(), world, ratio, view->renderHints(),
                      [paint = *_paint](QPainter& canvas) { paintArtwork(canvas, paint); });
}
