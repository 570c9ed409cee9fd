#include "platform/StageView.h"

#include "platform/KeyInput.h"
#include "platform/Stage.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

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
    KeyInput::instance().dispatch(code);
    event->accept();
}
