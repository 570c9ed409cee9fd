/*
 * Turns an item's pixels into a layer of light and shade of the same size, which the base class
 * draws over the item. The constructor fixes the settings and tells the base how much padding to
 * add. The filter then blurs an inverted silhouette once and reads it at two opposite offsets per
 * pixel, one for the highlight and one for the shadow. It changes no members, so equal pixels and
 * ratio give an equal layer.
 */
#include "platform/render/InnerBevelEffect.h"

#include "platform/render/AlphaBlur.h"

#include <QtMath>

#include <algorithm>

// A negative blur counts as 0 in both the margin and the member, so the two agree; distance 4 with
// blur 6 pads 10 units a side.
InnerBevelEffect::InnerBevelEffect(qreal distance, qreal blur, const QColor& highlight, qreal highlightAlpha,
                                   const QColor& shadow, qreal shadowAlpha, qreal angleDegrees, QObject* parent)
    // Nothing is drawn outside the item; the margin only gives the edges room to soften.
    : FilterEffect(QMarginsF(1, 1, 1, 1) * (distance + std::max<qreal>(0, blur)), parent)
    , _distance(distance)
    , _blur(std::max<qreal>(0, blur))
    , _highlight(highlight)
    , _highlightAlpha(highlightAlpha)
    , _shadow(shadow)
    , _shadowAlpha(shadowAlpha)
    , _angle(angleDegrees)
{
}

QImage InnerBevelEffect::filter(const QImage& image, qreal ratio) const
{
    // How far outside the silhouette each pixel is, softened; sampled towards and away from the light.
    const QImage outside = AlphaBlur::blurredAlpha(image, _blur * ratio, true);
    // Whole device pixels: distance 4 at ratio 2 and 45 degrees gives 8 * 0.707 = 5.66, so 6 each
    // way.
    const int dx = qRound(_distance * ratio * qCos(qDegreesToRadians(_angle)));
    const int dy = qRound(_distance * ratio * qSin(qDegreesToRadians(_angle)));
    const int width = image.width();
    const int height = image.height();
    const uchar* outsideBits = outside.constBits();
    const qsizetype outsideStride = outside.bytesPerLine();
    // Past the image's edge counts as fully outside, which also keeps the offset reads within the
    // buffer.
    auto outsideAt = [&](int x, int y) -> int {
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return 255;
        }
        return outsideBits[y * outsideStride + x];
    };
    const int highlightRed = _highlight.red();
    const int highlightGreen = _highlight.green();
    const int highlightBlue = _highlight.blue();
    const int shadowRed = _shadow.red();
    const int shadowGreen = _shadow.green();
    const int shadowBlue = _shadow.blue();

    QImage bevel(image.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(bevel.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Outside the silhouette neither light nor shade reaches.
            if (qAlpha(in[x]) == 0) {
                out[x] = 0;
                continue;
            }
            const qreal inside = qAlpha(in[x]) / 255.0;
            // With dx 6 and dy 0, a pixel 3 in from the left edge reads 3 beyond it and is lit.
            const qreal lit = inside * outsideAt(x - dx, y - dy) / 255.0 * _highlightAlpha;
            const qreal shaded = inside * outsideAt(x + dx, y + dy) / 255.0 * _shadowAlpha;
            // Shadow over highlight where both reach (thin parts), as source-over would.
            const qreal alpha = std::clamp(lit + shaded * (1 - lit), 0.0, 1.0);
            if (alpha <= 0) {
                out[x] = 0;
                continue;
            }
            // The sum is not zero here: with both parts zero, alpha was 0 and the pixel was
            // skipped.
            const qreal shadeShare = shaded / (lit + shaded);
            const int r = qRound(highlightRed * (1 - shadeShare) + shadowRed * shadeShare);
            const int g = qRound(highlightGreen * (1 - shadeShare) + shadowGreen * shadeShare);
            const int b = qRound(highlightBlue * (1 - shadeShare) + shadowBlue * shadeShare);
            out[x] = qPremultiply(qRgba(r, g, b, qRound(alpha * 255)));
        }
    }
    return bevel;
}
