/*
 * Draws a round badge with a jar and emits tapped when it is tapped. A tap does not change the
 * state; only setOn does, by swapping the colours of badge and jar.
 */
#include "shopping/view/ui/StapleButton.h"

#include "platform/Stage.h"

#include <QBrush>
#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QPainterPath>
#include <QPen>

namespace {
const QColor RING(0xB9, 0xB4, 0xC0);
const QColor GREEN(0x6F, 0x94, 0x1D);

// A jar with a lid, about 20 units tall, centred on the origin.
QPainterPath jarPath()
{
    QPainterPath path;
    path.addRoundedRect(QRectF(-6, -10, 12, 4), 1.5, 1.5);
    path.addRoundedRect(QRectF(-8, -5, 16, 15), 4, 4);
    return path;
}
}

StapleButton::StapleButton(QGraphicsItem* parent)
    : Sprite(parent)
    , _badge(new QGraphicsEllipseItem(-RADIUS, -RADIUS, 2 * RADIUS, 2 * RADIUS, this))
    , _jar(new QGraphicsPathItem(jarPath(), this))
{
    auto* touchArea = new QGraphicsRectItem(TOUCH_AREA, this);
    touchArea->setPen(Qt::NoPen);
    // Lies above the badge and the jar. It has no brush either, so it stays unseen while its shape
    // takes taps.
    touchArea->setZValue(1);
    // Gives the badge and the jar their first colours.
    setOn(false);
    if (Stage* stage = Stage::current()) {
        stage->listen(this, PointerEvent::Tap, [this](PointerEvent&) { emit tapped(); });
    }
}

void StapleButton::setOn(bool on)
{
    _on = on;
    _badge->setPen(QPen(on ? GREEN : RING, 3));
    _badge->setBrush(on ? QBrush(GREEN) : QBrush(Qt::white));
    _jar->setPen(Qt::NoPen);
    _jar->setBrush(on ? QColor(Qt::white) : RING);
}
