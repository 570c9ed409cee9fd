#pragma once

#include <QtGlobal>

#include <QGraphicsDropShadowEffect>

// Drop shadows given the way artwork tools give them: a distance along an angle,
// an opacity and a blur, all in device pixels.
class DropShadow
{
public:
    // A black shadow; 45 degrees falls to the lower right.
    static QGraphicsDropShadowEffect* create(qreal distance, qreal alpha, qreal blur = 4, qreal angleDegrees = 45);
};
