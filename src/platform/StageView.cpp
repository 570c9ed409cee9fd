#include "platform/StageView.h"

#include "platform/KeyInput.h"
#include "platform/Stage.h"

#include <QGraphicsItem>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmapCache>
#include <QScreen>

#include <algorithm>


namespace {
// How many windows' worth of pixels the pixmap cache holds. Kept pixels keep the sub-pixel
// place they were made at, so a page given up and made again in mid-slide would rest half
// a pixel off: the tours' pages (six windows at least) stay kept with room to spare.
constexpr qint64 CACHED_WINDOWS = 12;
// How far down the tree a cover is looked for: screens keep their full-window backgrounds
// and veils near the top, and the search stays short however many items a screen holds.
constexpr int COVER_DEPTH = 4;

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

// Whether the item, or one of its descendants within depth levels, paints every point of
// area (scene units) with opaque paint: shown in full opacity, drawn directly (no effect,
// no cache of its own), its opaque area reaching over the whole of area.
bool covers(const QGraphicsItem* item, const QRectF& area, int depth)
{
    if (!item->isVisible() || item->opacity() < 1 || item->graphicsEffect()) {
        return false;
    }
    if (item->cacheMode() == QGraphicsItem::NoCache && !item->flags().testFlag(QGraphicsItem::ItemHasNoContents)
        && item->sceneBoundingRect().contains(area)) {
        if (opaqueOver(item->opaqueArea(), item->sceneTransform(), area)) {
            return true;
        }
    }
    if (depth == 0) {
        return false;
    }
    const QList<QGraphicsItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(),
                       [&area, depth](const QGraphicsItem* child) { return covers(child, area, depth - 1); });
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
    // Drawings kept as device pixels (artwork, texts, pictures, filter layers) live in the
    // pixmap cache: it holds what the screens on the display need, so nothing they show is
    // drawn again on every frame, and no more, as memory is short on phones.
    const qint64 windowKilobytes = qint64(size.width()) * size.height() * 4 / 1024;
    QPixmapCache::setCacheLimit(int(CACHED_WINDOWS * windowKilobytes));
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
    const QRectF shown = rect & viewportTransform().inverted().mapRect(QRectF(viewport()->rect()));
    const QList<QGraphicsItem*> items = scene()->items();
    const bool covered = std::any_of(items.begin(), items.end(), [&shown](const QGraphicsItem* item) {
        return !item->parentItem() && covers(item, shown, COVER_DEPTH);
    });
    if (!covered) {
        QGraphicsView::drawBackground(painter, rect);
    }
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
