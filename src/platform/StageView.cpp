#include "platform/StageView.h"

#include "platform/KeyInput.h"
#include "platform/Stage.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmapCache>
#include <QScreen>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
// How many windows' worth of pixels the runtime's pixmap cache holds: what it renders for
// itself, such as an effect's source, for the screen on display and the one sliding in.
constexpr qint64 CACHED_WINDOWS = 2;
// Buffers of a screen's size (4 MiB and up at a large phone's) come from the system and go
// back to it when freed, leaving no holes in the heap; the heap keeps up to twice that free at
// its top, so smaller buffers are not handed back and faulted in again on every screen.
constexpr int OWN_MAPPING_BYTES = 4 * 1024 * 1024;
constexpr int KEPT_FREE_BYTES = 2 * OWN_MAPPING_BYTES;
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
    // Drawings kept as device pixels (artwork, texts, pictures, filter layers) live with
    // their items; only the runtime's own cache is bounded here.
    const qint64 windowKilobytes = qint64(size.width()) * size.height() * 4 / 1024;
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
