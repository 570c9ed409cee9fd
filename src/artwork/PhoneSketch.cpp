/*
 * Draws a phone's shell, face, slot and button in code and runs a given painter function inside
 * its display, then lays a faint reflection over it. The whole phone is built in the miniature's
 * units and scaled as one, so the function paints as if on a full screen. The touch mark is meant
 * to be called from within that function, where its coordinates apply.
 */
#include "artwork/PhoneSketch.h"

#include "artwork/ArtPalette.h"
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
// 640 + 68 = 708 wide and 1136 + 230 = 1366 high.
constexpr qreal BODY_WIDTH = CANVAS_WIDTH + 2 * SIDE;
constexpr qreal BODY_HEIGHT = CANVAS_HEIGHT + TOP + BOTTOM;

}

void PhoneSketch::paint(QPainter& painter, const QRectF& box, const Screen& screen)
{
    // The smaller ratio wins, so the whole body fits. A box of 560 by 660 gives 0.79 and 0.48; at
    // 0.48 the phone is 660 high and about 342 wide.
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
    // An inset of 8 with the radius cut from 90 to 82 leaves a metal edge of even width, also
    // round the corners.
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
    // This inner save confines the clip, the shifted origin and whatever pen or brush screen
    // leaves behind, so the glass below is painted in the phone's coordinates again. screen must
    // hold a function, as calling an empty one throws.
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
    // Ripples around the fingertip, open in the middle so the control stays readable.
    painter.save();
    painter.setBrush(Qt::NoBrush);
    for (int ring = 0; ring < 3; ++ring) {
        QColor colour = ArtPalette::LEMON;
        // Outwards the rings fade and thin: opacity 0.9, 0.62, 0.34, radius 38, 58, 78 and width
        // 9, 7, 5.
        colour.setAlphaF(0.9 - ring * 0.28);
        painter.setPen(QPen(colour, 9 - ring * 2));
        painter.drawEllipse(point, 38.0 + ring * 20, 38.0 + ring * 20);
    }
    // A thin dark line along the first ring's inner edge, 38 - 4.5 = 33.5, sets the yellow off
    // against pale screens.
    painter.setPen(QPen(ArtPalette::translucent(ArtPalette::PURPLE_GLOW, 120), 2));
    painter.drawEllipse(point, 33, 33);
    painter.restore();
}
