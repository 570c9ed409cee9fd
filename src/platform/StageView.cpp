#include "platform/StageView.h"

#include "platform/KeyInput.h"
#include "platform/Stage.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmapCache>
#include <QScreen>


namespace {
// How many windows' worth of pixels the pixmap cache holds. Kept pixels keep the sub-pixel
// place they were made at, so a page given up and made again in mid-slide would rest half
// a pixel off: the tours' pages (six windows at least) stay kept with room to spare.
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
