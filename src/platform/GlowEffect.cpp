/*
 * Paints a tinted, blurred copy of an item's alpha and then the item itself on top. draw() works
 * on the item's pixels in device coordinates, within the room that boundingRectFor() reserves.
 */
#include "platform/GlowEffect.h"

#include "platform/AlphaBlur.h"

#include <QPainter>

#include <algorithm>

GlowEffect::GlowEffect(const QColor& color, qreal alpha, qreal blur, qreal strength, QObject* parent)
    : QGraphicsEffect(parent)
    , _color(color)
    , _alpha(alpha)
    , _blur(std::max<qreal>(0, blur))
    , _strength(strength)
{
}

QRectF GlowEffect::boundingRectFor(const QRectF& rect) const
{
    // The item's units may be smaller than device pixels; leave room for the spread either way.
    const qreal margin = 2 * _blur;
    return rect.adjusted(-margin, -margin, margin, margin);
}

void GlowEffect::draw(QPainter* painter)
{
    QPoint offset;
    // Padding the pixmap to the effect's bounds leaves transparent room around the item for the
    // blur to spread into.
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (source.isNull()) {
        return;
    }
    const QImage spread = AlphaBlur::blurredAlpha(source.toImage(), _blur);
    QImage glow(spread.size(), QImage::Format_ARGB32_Premultiplied);
    const qreal gain = _alpha * _strength;
    for (int y = 0; y < glow.height(); ++y) {
        const uchar* mask = spread.constScanLine(y);
        QRgb* row = reinterpret_cast<QRgb*>(glow.scanLine(y));
        for (int x = 0; x < glow.width(); ++x) {
            // Rounds to the nearest step and caps at opaque: with a gain of 2, a mask of 100 gives
            // 200, while 200 gives 400, cut to 255.
            const int alpha = std::min(255, int(mask[x] * gain + 0.5));
            row[x] = qPremultiply(qRgba(_color.red(), _color.green(), _color.blue(), alpha));
        }
    }
    painter->save();
    // The pixels and offset are already in device coordinates, so the item's transform must not
    // apply a second time.
    painter->setWorldTransform(QTransform());
    painter->drawImage(offset, glow);
    painter->drawPixmap(offset, source);
    painter->restore();
}
