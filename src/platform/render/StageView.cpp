#include "platform/render/StageView.h"

#include "platform/KeyInput.h"
#include "platform/Stage.h"

#include <QGraphicsItem>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmapCache>
#include <QScreen>

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
// How many windows' worth of pixels the runtime's pixmap cache holds: what it renders for
// itself (device-coordinate caches while content scrolls) for the screen on display and the
// one sliding in. Filters keep their own pixels, exact wherever made, so nothing shown
// depends on what this cache still holds.
constexpr qint64 CACHED_WINDOWS = 2;
// Buffers of a screen's size (4 MiB and up at a large phone's) come from the system and go
// back to it when freed, leaving no holes in the heap; the heap keeps up to twice that free at
// its top, so smaller buffers are not handed back and faulted in again on every screen.
constexpr int OWN_MAPPING_BYTES = 4 * 1024 * 1024;
constexpr int KEPT_FREE_BYTES = 2 * OWN_MAPPING_BYTES;

// Whether the opaque area, placed on the scene by toScene, holds all of area.
bool opaqueOver(const QPainterPath& opaque, const QTransform& toScene, const QRectF& area)
{
    if (opaque.isEmpty()) {
        return false;
    }
    // A path's containment test fails where its edges meet those of area, as a full-window
    // background's do: a rectangle is compared as a rectangle.
    const QRectF box = opaque.boundingRect();
    QPainterPath boxPath;
    boxPath.addRect(box);
    if (toScene.type() <= QTransform::TxScale && opaque == boxPath) {
        return toScene.mapRect(box).contains(area);
    }
    return toScene.map(opaque).contains(area);
}

// Whether the item paints every point of area (scene units) with opaque paint: shown in full
// opacity, drawn directly (no effect on it or above it, no cache of its own), its opaque area
// (clipped as its ancestors clip it) reaching over the whole of area.
bool covers(const QGraphicsItem* item, const QRectF& area)
{
    if (!item->isVisible() || item->effectiveOpacity() < 1 || item->cacheMode() != QGraphicsItem::NoCache
        || item->flags().testFlag(QGraphicsItem::ItemHasNoContents) || !item->sceneBoundingRect().contains(area)) {
        return false;
    }
    for (const QGraphicsItem* step = item; step; step = step->parentItem()) {
        if (step->graphicsEffect()) {
            return false;
        }
    }
    return opaqueOver(item->opaqueArea(), item->sceneTransform(), area);
}
}

StageView::StageView(Stage* stage, const QSize& size)
    : QGraphicsView(stage)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackgroundBrush(Qt::black);
    // The view paints every pixel itself (its background brush, or an opaque screen over it):
    // the window's own background fill under that would be one more window of pixels a frame.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(size);
    // Drawings kept as device pixels (artwork, texts, pictures, filter layers) live with
    // their items; only the runtime's own cache is bounded here, in device pixels.
    const qreal ratio = devicePixelRatio();
    const qint64 windowKilobytes = qint64(size.width() * ratio) * qint64(size.height() * ratio) * 4 / 1024;
    QPixmapCache::setCacheLimit(int(CACHED_WINDOWS * windowKilobytes));
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, OWN_MAPPING_BYTES);
    mallopt(M_TRIM_THRESHOLD, KEPT_FREE_BYTES);
#endif
    stage->setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));
    connect(stage, &Stage::redrawRequested, this, [this] { viewport()->repaint(); });
}

QSize StageView::phoneWindowSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int available = screen ? screen->availableGeometry().height() - 40 : 1136;
    const int height = qMax(480, available);
    return QSize(height * 9 / 16, height);
}

void StageView::drawBackground(QPainter* painter, const QRectF& rect)
{
    // Under a screen's own opaque background the fill would be a whole window of pixels
    // painted over on every frame.
    // Only an item under the middle of what is shown can cover all of it.
    const QRectF shown = rect & viewportTransform().inverted().mapRect(QRectF(viewport()->rect()));
    const QList<QGraphicsItem*> under = scene()->items(shown.center(), Qt::IntersectsItemBoundingRect);
    const bool covered =
        std::any_of(under.begin(), under.end(), [&shown](const QGraphicsItem* item) { return covers(item, shown); });
    if (!covered) {
        QGraphicsView::drawBackground(painter, rect);
    }
}

void StageView::paintEvent(QPaintEvent* event)
{
    // The scene tells items' filters of their children's changes only when it processes its
    // updates, queued until the event loop runs; a frame drawn before that (at once, or a
    // picture of the window) would show a filter's old pixels.
    if (auto* stage = qobject_cast<Stage*>(scene())) {
        stage->passOnChanges();
    }
    QGraphicsView::paintEvent(event);
}

void StageView::keyPressEvent(QKeyEvent* event)
{
    const int code = KeyInput::codeForQtKey(event->key());
    if (code == 0) {
        QGraphicsView::keyPressEvent(event);
        return;
    }
    // A held key passes once; its repeats are taken so they do not leave the app either.
    if (!event->isAutoRepeat()) {
        KeyInput::instance().dispatch(code);
    }
    event->accept();
}
