#include "artwork/Sunburst.h"

#include "artwork/ArtPalette.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

Sunburst::Colours Sunburst::green()
{
    return {QColor(0xC6, 0xE5, 0x84), QColor(0xB6, 0xDB, 0x6C), QColor(0xF6, 0xFC, 0xE4), ArtPalette::GREEN_LIGHT};
}

Sunburst::Colours Sunburst::sunny()
{
    return {QColor(0xCF, 0xEA, 0x8C), QColor(0xBE, 0xE0, 0x72), QColor(0xFF, 0xFB, 0xE6), QColor(0xA9, 0xD0, 0x5A)};
}

namespace {
// How far from centre the farthest corner of the rectangle lies, plus a margin so no edge shows.
qreal reachOf(const QRectF& rect, const QPointF& centre)
{
    return std::max({QLineF(centre, rect.topLeft()).length(), QLineF(centre, rect.topRight()).length(),
                     QLineF(centre, rect.bottomLeft()).length(), QLineF(centre, rect.bottomRight()).length()}) + 10;
}

// Fills rect with the burst: rays rayReach long, the glow and the fade over reach.
void fill(QPainter& painter, const QRectF& rect, const QPointF& centre, const Sunburst::Colours& colours, int rays,
          qreal reach, qreal rayReach)
{
    painter.fillRect(rect, colours.base);
    const qreal step = 360.0 / rays;
    QPainterPath rayPath;
    for (int i = 0; i < rays; i += 2) {
        const qreal from = qDegreesToRadians(i * step - 90);
        const qreal to = qDegreesToRadians((i + 1) * step - 90);
        rayPath.moveTo(centre);
        rayPath.lineTo(centre + QPointF(std::cos(from), std::sin(from)) * rayReach);
        rayPath.lineTo(centre + QPointF(std::cos(to), std::sin(to)) * rayReach);
        rayPath.closeSubpath();
    }
    painter.fillPath(rayPath, colours.ray);

    QRadialGradient glow(centre, reach * 0.55);
    glow.setColorAt(0, colours.glow);
    QColor glowMid = colours.glow;
    glowMid.setAlphaF(0.55);
    glow.setColorAt(0.35, glowMid);
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(rect, glow);

    QRadialGradient fade(centre, reach);
    QColor edgeClear = colours.edge;
    edgeClear.setAlphaF(0);
    fade.setColorAt(0, edgeClear);
    fade.setColorAt(0.45, edgeClear);
    fade.setColorAt(1, colours.edge);
    painter.fillRect(rect, fade);
}
}

void Sunburst::paint(QPainter& painter, const QRectF& area, const QPointF& centre, const Colours& colours, int rays)
{
    painter.save();
    // Keeps a caller's clip (a shaped header, a phone screen) and adds the area to it.
    painter.setClipRect(area, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    const qreal reach = reachOf(area, centre);
    fill(painter, area, centre, colours, rays, reach, reach);
    painter.restore();
}

void Sunburst::paint(QPainter& painter, const QRectF& area, const QRectF& extent, const QPointF& centre,
                     const Colours& colours, int rays)
{
    paint(painter, area, centre, colours, rays);
    // Beyond area: the glow and the fade of area's burst, the rays running on to the extent's ends.
    QPainterPath beyond;
    beyond.addRect(extent);
    QPainterPath inside;
    inside.addRect(area);
    painter.save();
    painter.setClipPath(beyond.subtracted(inside), painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    fill(painter, extent, centre, colours, rays, reachOf(area, centre), std::max(reachOf(area, centre), reachOf(extent, centre)));
    painter.restore();
}
