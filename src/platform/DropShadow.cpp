/*
 * Builds a black Qt shadow effect from a distance and an angle.
 */
#include "platform/DropShadow.h"

#include <QColor>
#include <QGraphicsDropShadowEffect>
#include <QtMath>

QGraphicsDropShadowEffect* DropShadow::create(qreal distance, qreal alpha, qreal blur, qreal angleDegrees)
{
    auto* effect = new QGraphicsDropShadowEffect;
    const qreal angle = qDegreesToRadians(angleDegrees);
    // Y grows downwards, so distance 4 at 45 degrees gives about (2.83, 2.83): right and down.
    effect->setOffset(distance * qCos(angle), distance * qSin(angle));
    effect->setBlurRadius(blur);
    QColor color(Qt::black);
    color.setAlphaF(float(alpha));
    effect->setColor(color);
    return effect;
}
