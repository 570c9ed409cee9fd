/*
 * Inserts itself between a display object and its parent, so that the object shows only through a
 * window. In bitmap mode it paints a snapshot of the content in place of the live drawing, while
 * the content stays in the scene fully transparent. dispose reverses the insertion and the opacity
 * change, then deletes the mask.
 */
#include "platform/BitmapCacheMask.h"

#include "platform/DisplaySnapshot.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
// A snapshot larger than this many pixels is taken at a lower resolution.
constexpr qreal MAX_SNAPSHOT_PIXELS = 8.0 * 1024 * 1024;
}

BitmapCacheMask::BitmapCacheMask(QGraphicsObject* content, const QRectF& window)
    : QGraphicsObject(content ? content->parentItem() : nullptr)
    , _content(content)
    , _window(window)
{
    setFlag(ItemClipsChildrenToShape);
    setFlag(ItemClipsToShape);
    if (!content) {
        return;
    }
    // Content without a parent needs the mask in the scene first, because an item follows its new
    // parent's scene, even when that is none.
    if (!parentItem() && content->scene()) {
        content->scene()->addItem(this);
    }
    setZValue(content->zValue());
    // Must come before the reparenting: stackBefore works only between siblings.
    stackBefore(content);
    content->setParentItem(this);
}

BitmapCacheMask::~BitmapCacheMask() = default;

void BitmapCacheMask::setBitmapCaching(bool caching)
{
    if (_content) {
        _content->setCacheMode(caching ? DeviceCoordinateCache : NoCache);
    }
}

bool BitmapCacheMask::bitmapCaching() const
{
    return _content && _content->cacheMode() != NoCache;
}

void BitmapCacheMask::setBitmapMode(bool on)
{
    if (on == _bitmapMode || !_content) {
        return;
    }
    _bitmapMode = on;
    if (on) {
        // Children may reach outside the content's own bounds, so both are united.
        _snapshotRect = _content->boundingRect() | _content->childrenBoundingRect();
        const qreal deviceScale = std::abs(_content->sceneTransform().m22());
        qreal pixelsPerUnit = deviceScale > 0 ? deviceScale : 1;
        const qreal pixels = _snapshotRect.width() * _snapshotRect.height() * pixelsPerUnit * pixelsPerUnit;
        if (pixels > MAX_SNAPSHOT_PIXELS) {
            // Scaling both sides by the root brings the area to the limit: 4096 by 4096 pixels is
            // twice the limit, so each side shrinks by about 0.707 to 2896.
            pixelsPerUnit *= std::sqrt(MAX_SNAPSHOT_PIXELS / pixels);
        }
        const QSize size = (_snapshotRect.size() * pixelsPerUnit).toSize().expandedTo(QSize(1, 1));
        // Rendered while the content still has its own opacity, before it is set to 0.
        _snapshot = DisplaySnapshot::render(_content, _snapshotRect, size);
        // Transparent rather than hidden, so the content still takes presses and taps.
        _contentOpacity = _content->opacity();
        _content->setOpacity(0);
    } else {
        _content->setOpacity(_contentOpacity);
        _snapshot = QImage();
    }
    update();
}

void BitmapCacheMask::refresh()
{
    update();
}

void BitmapCacheMask::dispose()
{
    if (_content) {
        if (_bitmapMode) {
            _content->setOpacity(_contentOpacity);
        }
        // Content that has meanwhile moved to another parent stays there. Otherwise it returns to
        // the mask's parent, at the mask's place in the stacking order.
        if (_content->parentItem() == this) {
            _content->setParentItem(parentItem());
            if (parentItem()) {
                _content->stackBefore(this);
            }
        }
    }
    // The mask must be on the heap, and pointers to it are invalid after this call.
    delete this;
}

QPainterPath BitmapCacheMask::shape() const
{
    QPainterPath path;
    path.addRect(_window);
    return path;
}

void BitmapCacheMask::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!_bitmapMode || !_content || _snapshot.isNull()) {
        return;
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Mapping through the content's transform makes the snapshot follow when the content moves
    // inside the window.
    painter->drawImage(_content->mapRectToParent(_snapshotRect), _snapshot);
}
