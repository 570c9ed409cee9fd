#include "platform/render/GlowEffect.h"

#include "platform/render/AlphaBlur.h"

#include <algorithm>
#include <array>

// The item's units may be smaller than device pixels; the margin leaves room for the spread either way.
GlowEffect::GlowEffect(const QColor& color, qreal alpha, qreal blur, qreal strength, QObject* parent)
    : FilterEffect(QMarginsF(1, 1, 1, 1) * (2 * std::max<qreal>(0, blur)), parent)
    , _color(color)
    , _alpha(alpha)
    , _blur(std::max<qreal>(0, blur))
    , _strength(strength)
{
}

QImage GlowEffect::filter(const QImage& source, qreal ratio) const
{
    const QImage spread = AlphaBlur::blurredAlpha(source, _blur * ratio);
    QImage glow(spread.size(), QImage::Format_ARGB32_Premultiplied);
    const qreal gain = _alpha * _strength;
    // A pixel of the glow follows from its mask value alone: each of the 256 is worked out once.
    std::array<QRgb, 256> pixelFor;
    for (int mask = 0; mask < 256; ++mask) {
        const int alpha = std::min(255, int(mask * gain + 0.5));
        pixelFor[size_t(mask)] = qPremultiply(qRgba(_color.red(), _color.green(), _color.blue(), alpha));
    }
    for (int y = 0; y < glow.height(); ++y) {
        const uchar* mask = spread.constScanLine(y);
        QRgb* row = reinterpret_cast<QRgb*>(glow.scanLine(y));
        for (int x = 0; x < glow.width(); ++x) {
            row[x] = pixelFor[mask[x]];
        }
    }
    return glow;
}
