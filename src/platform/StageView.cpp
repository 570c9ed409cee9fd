#include "platform/StageView.h"

#include "platform/KeyInput.h"
#include "platform/Stage.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmapCache>
#include <QScreen>

#include <algorithm>

namespace {
// How many windows' worth of pixels the pixmap cache holds.
constexpr qint64 CACHED_WINDOWS = 12;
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
    setFixedSize(size);
    // Drawings kept as device pixels (artwork, texts, pictures, filter layers) live in the
    // pixmap cache: it must hold a few layers of two whole screens, as a slide shows them,
    // or they are drawn again on every frame.
    const qint64 windowKilobytes = qint64(size.width()) * size.height() * 4 / 1024;
    QPixmapCache::setCacheLimit(int(std::max<qint64>(QPixmapCache::cacheLimit(), CACHED_WINDOWS * windowKilobytes)));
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
