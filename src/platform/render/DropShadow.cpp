#include "platform/render/DropShadow.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>

// Qt's own shadow blur (exported by Qt Widgets, declared in no public header), so the
// shadow looks exactly as Qt's drop shadow effect drew it.
QT_BEGIN_NAMESPACE
Q_DECL_IMPORT void qt_blurImage(QPainter* painter, QImage& blurImage, qreal radius, bool quality, bool alphaOnly,
                                int transposed = 0);
QT_END_NAMESPACE

DropShadow* DropShadow::create(qreal distance, qreal alpha, qreal blur, qreal angleDegrees)
{
    const qreal angle = qDegreesToRadians(angleDegrees);
    QColor color(Qt::black);
    color.setAlphaF(float(alpha));
    return new DropShadow(QPointF(distance * qCos(angle), distance * qSin(angle)), color, blur);
}

namespace {
// The item's bounds grow to take in the moved and blurred copy, the same bounds as
// Qt's drop shadow gives, so nothing measured with the shadow changes its size.
QMarginsF shadowMargins(const QPointF& offset, qreal blur)
{
    return QMarginsF(std::max<qreal>(0, blur - offset.x()), std::max<qreal>(0, blur - offset.y()),
                     std::max<qreal>(0, blur + offset.x()), std::max<qreal>(0, blur + offset.y()));
}
}

DropShadow::DropShadow(const QPointF& offset, const QColor& color, qreal blur, QObject* parent)
    : FilterEffect(shadowMargins(offset, std::max<qreal>(0, blur)), parent)
    , _offset(offset)
    , _color(color)
    , _blur(std::max<qreal>(0, blur))
{
}

QImage DropShadow::filter(const QImage& source, qreal ratio) const
{
    QImage moved(source.size(), QImage::Format_ARGB32_Premultiplied);
    moved.fill(Qt::transparent);
    QPainter painter(&moved);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(_offset * ratio, source);
    painter.end();

    QImage shadow(source.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    painter.begin(&shadow);
    qt_blurImage(&painter, moved, _blur * ratio, false, true);
    painter.resetTransform();
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(shadow.rect(), _color);
    painter.end();
    return shadow;
}
