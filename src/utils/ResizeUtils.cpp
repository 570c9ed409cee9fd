/*
 * Works out how artwork and the canvas fit a rectangle or a screen. cover and contain take an
 * item's size through measure, then set its position and scale. The other functions touch no item:
 * layoutBounds picks the part of the canvas a screen shows, while visibleWidth, canvasRect and
 * extraHeight derive lengths from AppConfig's layout rectangle.
 */
#include "utils/ResizeUtils.h"

#include "app/constants/AppConfig.h"

#include <QGraphicsItem>

namespace {
QSizeF measure(QGraphicsItem* item, const std::optional<QRectF>& doRect)
{
    if (doRect) {
        return doRect->size();
    }
    return (item->boundingRect() | item->childrenBoundingRect()).size();
}
}

void ResizeUtils::cover(QGraphicsItem* item, const QRectF& rect, std::optional<QRectF> doRect)
{
    item->setScale(1);
    const QSizeF size = measure(item, doRect);
    const double w = size.width();
    const double h = size.height();
    double x = rect.x();
    double y = rect.y();
    double s;
    // An item wider in proportion than rect is fitted by height and spills equally left and right:
    // 200x100 over 100x100 at x 0 gives s = 1 and x = -50.
    if (w / h > rect.width() / rect.height()) {
        s = rect.height() / h;
        x -= (s * w - rect.width()) * 0.5;
    } else {
        s = rect.width() / w;
        y -= (s * h - rect.height()) * 0.5;
    }
    item->setPos(x, y);
    item->setScale(s);
}

void ResizeUtils::contain(QGraphicsItem* item, const QRectF& rect, std::optional<QRectF> doRect)
{
    item->setScale(1);
    const QSizeF size = measure(item, doRect);
    const double w = size.width();
    const double h = size.height();
    item->setPos(rect.x(), rect.y());
    item->setScale(w / h > rect.width() / rect.height() ? rect.width() / w : rect.height() / h);
}

QRectF ResizeUtils::coverRectBounds(const QRectF& appRect, const QRectF& screenRect)
{
    QRectF bounds(0, 0, appRect.width(), appRect.height());
    if (appRect.width() / appRect.height() > screenRect.width() / screenRect.height()) {
        const double x = (appRect.width() - screenRect.width() / screenRect.height() * appRect.height()) * 0.5;
        // setX moves the left edge and leaves the right one, so the width must be set after it:
        // 640x960 on a 900x1600 screen gives x = 50, width 540.
        bounds.setX(x);
        bounds.setWidth(appRect.width() - 2 * x);
    } else {
        const double y = (appRect.height() - screenRect.height() / screenRect.width() * appRect.width()) * 0.5;
        bounds.setY(y);
        bounds.setHeight(appRect.height() - 2 * y);
    }
    return bounds;
}

QRectF ResizeUtils::layoutBounds(const QRectF& appRect, const QRectF& screenRect)
{
    // Narrower than 9:16 (most phones today): cropping the sides would cut controls off.
    if (screenRect.width() * 16 < screenRect.height() * 9) {
        return QRectF(0, 0, appRect.width(), appRect.width() * screenRect.height() / screenRect.width());
    }
    return coverRectBounds(appRect, screenRect);
}

qreal ResizeUtils::visibleWidth()
{
    const qreal bounds = AppConfig::BOUNDS_RECT.width();
    return bounds > 0 ? qMin(AppConfig::APP_WIDTH, bounds) : AppConfig::APP_WIDTH;
}

QRectF ResizeUtils::canvasRect()
{
    // qMax keeps the full canvas height when the bounds are shorter, so extraHeight is never
    // negative.
    return QRectF(0, 0, AppConfig::APP_WIDTH, qMax(AppConfig::APP_HEIGHT, AppConfig::BOUNDS_RECT.height()));
}

qreal ResizeUtils::extraHeight()
{
    return canvasRect().height() - AppConfig::APP_HEIGHT;
}
