#include "platform/render/DevicePixels.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>

namespace {
// A position a hair under a half pixel, reached by other arithmetic, rounds as a half does.
constexpr qreal ROUNDING_SLACK = 1e-6;

int nearestWhole(qreal value)
{
    return int(std::floor(value + 0.5 + ROUNDING_SLACK));
}
}

QTransform DevicePixels::of(const QPainter& painter)
{
    return painter.deviceTransform();
}

qreal DevicePixels::ratio(const QPainter& painter)
{
    // What the device adds to the world transform; a widget drawn into an image of another
    // ratio reports its own, so the transforms are asked, not the device.
    bool invertible = false;
    const QTransform toWorld = painter.worldTransform().inverted(&invertible);
    if (!invertible) {
        const QPaintDevice* device = painter.device();
        return device ? device->devicePixelRatio() : 1.0;
    }
    return std::sqrt(std::abs((toWorld * painter.deviceTransform()).determinant()));
}

qreal DevicePixels::ratio(const QGraphicsItem& item)
{
    const QGraphicsScene* scene = item.scene();
    if (!scene || scene->views().isEmpty()) {
        return 1.0;
    }
    return scene->views().first()->viewport()->devicePixelRatio();
}

QPoint DevicePixels::snappedOrigin(const QTransform& transform)
{
    const QPointF origin = transform.map(QPointF(0, 0));
    return QPoint(nearestWhole(origin.x()), nearestWhole(origin.y()));
}

QTransform DevicePixels::snapped(const QTransform& transform)
{
    const QPoint origin = snappedOrigin(transform);
    return QTransform(transform.m11(), transform.m12(), transform.m21(), transform.m22(), origin.x(), origin.y());
}

bool DevicePixels::reaches(const QPainter& painter, const QRect& area)
{
    const QPaintEngine* engine = painter.paintEngine();
    const QRegion painted = engine ? engine->systemClip() : QRegion();
    return !area.isEmpty() && (painted.isEmpty() || painted.intersects(area));
}

void DevicePixels::drawInDevicePixels(QPainter& painter)
{
    // What the device adds to the world transform (its pixel ratio), taken back out.
    painter.setWorldTransform(QTransform());
    painter.setWorldTransform(painter.deviceTransform().inverted());
}
