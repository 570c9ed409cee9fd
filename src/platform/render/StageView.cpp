#include "platform/render/StageView.h"

#include "platform/DebugLog.h"
#include "platform/Device.h"
#include "platform/KeyInput.h"
#include "platform/Stage.h"
#include "platform/StageTouch.h"
#include "platform/access/KeyboardFocus.h"
#include "platform/access/StageAccess.h"
#include "platform/render/RenderBudget.h"
#include "platform/render/RenderHoldings.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace {
// Writes what drawing holds to the debug log.
constexpr int REPORT_KEY = Qt::Key_F12;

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
    , _focus(StageAccess::attach(this))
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
    resize(size);
    fitStage(size);
    connect(stage, &Stage::redrawRequested, this, [this] { viewport()->repaint(); });
    new StageTouch(stage, this);
}

void StageView::fitStage(const QSize& size)
{
    scene()->setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));
    // The budgets count device pixels.
    RenderBudget::applyFor((QSizeF(size) * devicePixelRatioF()).toSize());
}

void StageView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    if (event->size() == Device::instance().fullScreenSize() || event->size().isEmpty()) {
        return;
    }
    fitStage(event->size());
    Device::instance().resizeScreen(event->size());
}

bool StageView::event(QEvent* event)
{
    if (event->type() == QEvent::UpdateRequest && _drawing) {
        _updateHeld = true;
        return true;
    }
    const bool handled = QGraphicsView::event(event);
    // Moved to a screen of another density.
    if (event->type() == QEvent::ScreenChangeInternal) {
        Device::instance().resizeScreen(size());
    }
    return handled;
}

QSize StageView::phoneWindowSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return QSize(639, 1136);
    }
    // Room for the window's title bar.
    const QSize available = screen->availableGeometry().size() - QSize(0, 40);
    return phoneSizeWithin(available);
}

QSize StageView::phoneSizeWithin(const QSize& available)
{
    const int height = qMin(available.height(), available.width() * 16 / 9);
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

void StageView::drawForeground(QPainter* painter, const QRectF&)
{
    _focus->drawRing(painter);
}

bool StageView::focusNextPrevChild(bool)
{
    return false;
}

void StageView::paintEvent(QPaintEvent* event)
{
    // The scene tells items' filters of their children's changes only when it processes its
    // updates, queued until the event loop runs; a frame drawn before that (at once, or a
    // picture of the window) would show a filter's old pixels.
    // Passing them on also sends the window's pending update requests at once: one sent while
    // this frame is drawn would draw the window again inside it, with no painter (and keep the
    // pixels drawn so), so it waits for after the frame.
    const bool outer = !std::exchange(_drawing, true);
    if (auto* stage = qobject_cast<Stage*>(scene())) {
        stage->passOnChanges();
    }
    QGraphicsView::paintEvent(event);
    if (outer) {
        _drawing = false;
        if (std::exchange(_updateHeld, false)) {
            QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest));
        }
    }
}

void StageView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == REPORT_KEY) {
        DebugLog::log(RenderHoldings::report());
        event->accept();
        return;
    }
    if (_focus->handleKey(event)) {
        event->accept();
        return;
    }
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
