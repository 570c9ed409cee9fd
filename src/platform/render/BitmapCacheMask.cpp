/*
 * Shows a container through a fixed rectangle by putting an item between the container and its
 * parent, with the item's shape as the clip. Switching bitmap mode on renders the container once
 * into an image and installs an effect whose draw calls back into the mask, which paints that
 * image. Switching it off drops both. The container outlives the mask only if dispose() hands it
 * back first, as deleting a parent item deletes its children.
 */
#include "platform/render/BitmapCacheMask.h"

#include "platform/render/DevicePixels.h"

#include "platform/render/DisplaySnapshot.h"

#include <QGraphicsEffect>
#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
// A snapshot larger than this many pixels is taken at a lower resolution.
constexpr qreal MAX_SNAPSHOT_PIXELS = 8.0 * 1024 * 1024;

// Draws the mask's snapshot in place of the mask and everything inside it. The
// content is not drawn at all, yet stays visible and opaque, so it still takes input.
class SnapshotDrawing : public QGraphicsEffect
{
public:
    explicit SnapshotDrawing(BitmapCacheMask* mask)
        : _mask(mask)
    {
    }

protected:
    void draw(QPainter* painter) override { _mask->paintSnapshot(painter); }

private:
    BitmapCacheMask* _mask;
};
}

BitmapCacheMask::BitmapCacheMask(QGraphicsObject* content, const QRectF& window)
    : QGraphicsObject(content ? content->parentItem() : nullptr)
    , _content(content)
    , _window(window)
{
    setFlag(ItemClipsChildrenToShape);
    if (!content) {
        return;
    }
    // The mask has to be in the scene before it adopts the content, because an item moves to its
    // new parent's scene.
    if (!parentItem() && content->scene()) {
        content->scene()->addItem(this);
    }
    setZValue(content->zValue());
    // stackBefore works on siblings only, so it comes before the content becomes the mask's child.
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
        _snapshotRect = _content->boundingRect() | _content->childrenBoundingRect();
        const qreal deviceScale = std::abs(_content->sceneTransform().m22()) * DevicePixels::ratio(*_content);
        qreal pixelsPerUnit = deviceScale > 0 ? deviceScale : 1;
        const qreal pixels = _snapshotRect.width() * _snapshotRect.height() * pixelsPerUnit * pixelsPerUnit;
        if (pixels > MAX_SNAPSHOT_PIXELS) {
            // Pixels grow with the square of the scale, hence the root: 4096 by 4096 units at
            // scale 1 are 16777216 pixels, twice the limit, so the scale drops to about 0.707 and
            // the image to 2896 by 2896.
            pixelsPerUnit *= std::sqrt(MAX_SNAPSHOT_PIXELS / pixels);
        }
        const QSize size = (_snapshotRect.size() * pixelsPerUnit).toSize().expandedTo(QSize(1, 1));
        _snapshot = DisplaySnapshot::render(_content, _snapshotRect, size);
        setGraphicsEffect(new SnapshotDrawing(this));
    } else {
        setGraphicsEffect(nullptr);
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
    setGraphicsEffect(nullptr);
    if (_content) {
        if (_content->parentItem() == this) {
            _content->setParentItem(parentItem());
            if (parentItem()) {
                _content->stackBefore(this);
            }
        }
    }
    delete this;
}

QPainterPath BitmapCacheMask::shape() const
{
    QPainterPath path;
    path.addRect(_window);
    return path;
}

void BitmapCacheMask::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*)
{
}

void BitmapCacheMask::paintSnapshot(QPainter* painter)
{
    if (!_content || _snapshot.isNull()) {
        return;
    }
    painter->save();
    painter->setClipRect(_window, Qt::IntersectClip);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // The rectangle is mapped afresh at each draw, so the snapshot follows the content without
    // being rendered again.
    painter->drawImage(_content->mapRectToParent(_snapshotRect), _snapshot);
    painter->restore();
}
