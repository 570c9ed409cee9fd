#include "artwork/PhoneSketch.h"

#include "artwork/ShapeEffects.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal CANVAS_WIDTH = 640;
constexpr qreal CANVAS_HEIGHT = 1136;
// Bezels in canvas units of the miniature.
constexpr qreal SIDE = 34;
constexpr qreal TOP = 110;
constexpr qreal BOTTOM = 120;
constexpr qreal BODY_WIDTH = CANVAS_WIDTH + 2 * SIDE;
constexpr qreal BODY_HEIGHT = CANVAS_HEIGHT + TOP + BOTTOM;

}

qreal PhoneSketch::aspect()
{
    return BODY_WIDTH / BODY_HEIGHT;
}

void PhoneSketch::paint(QPainter& painter, const QRectF& box, const Screen& screen)
{
    const qreal scale = std::min(box.width() / BODY_WIDTH, box.height() / BODY_HEIGHT);
    painter.save();
    painter.translate(box.center().x() - BODY_WIDTH * scale / 2, box.center().y() - BODY_HEIGHT * scale / 2);
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);

    const QRectF body(0, 0, BODY_WIDTH, BODY_HEIGHT);
    QPainterPath shell;
    shell.addRoundedRect(body, 90, 90);
    ShapeEffects::softShadow(painter, shell, QPointF(10, 22), QColor(30, 20, 40, 90), 26);
    QLinearGradient metal(body.topLeft(), body.bottomRight());
    metal.setColorAt(0, QColor(0x4A, 0x3F, 0x55));
    metal.setColorAt(1, QColor(0x22, 0x1B, 0x2A));
    painter.fillPath(shell, metal);
    QPainterPath face;
    face.addRoundedRect(body.adjusted(8, 8, -8, -8), 82, 82);
    painter.fillPath(face, QColor(0x2D, 0x25, 0x35));

    // Speaker slot and home button.
    painter.setBrush(QColor(0x15, 0x10, 0x1A));
    painter.drawRoundedRect(QRectF(BODY_WIDTH / 2 - 60, TOP / 2 - 8, 120, 16), 8, 8);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x5A, 0x50, 0x64), 5));
    painter.drawEllipse(QPointF(BODY_WIDTH / 2, BODY_HEIGHT - BOTTOM / 2), 38, 38);
    painter.setPen(Qt::NoPen);

    const QRectF display(SIDE, TOP, CANVAS_WIDTH, CANVAS_HEIGHT);
    painter.fillRect(display, Qt::white);
    painter.save();
    painter.setClipRect(display);
    painter.translate(display.topLeft());
    screen(painter);
    painter.restore();
    // The glass reflects a little light across the top.
    QLinearGradient glass(display.topLeft(), display.bottomRight());
    glass.setColorAt(0, QColor(255, 255, 255, 40));
    glass.setColorAt(0.45, QColor(255, 255, 255, 0));
    painter.fillRect(display, glass);
    painter.restore();
}

void PhoneSketch::touch(QPainter& painter, const QPointF& point)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int ring = 3; ring >= 1; --ring) {
        painter.setBrush(QColor(255, 255, 255, 40 + 30 * (3 - ring)));
        painter.drawEllipse(point, 26.0 + ring * 18, 26.0 + ring * 18);
    }
    painter.setBrush(QColor(0xF6, 0xD1, 0x4B, 220));
    painter.drawEllipse(point, 30, 30);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 6));
    painter.drawEllipse(point, 30, 30);
    painter.restore();
}
