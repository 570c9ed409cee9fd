/*
 * Runs each life cycle step first on the title bar, if there is one, and then on the screen's own
 * hook, and works out whether the content hides the background. The cover test walks the child
 * items for a single opaque shape that fills the visible area.
 */
#include "app/view/AppScreenView.h"

#include "app/constants/AppConfig.h"
#include "app/view/AppTitleView.h"

#include <QPainterPath>

#include <algorithm>

namespace {
// The visible area in the view's own units: the view is scaled so the bounds fill the screen.
QRectF visibleArea()
{
    return QRectF(QPointF(0, 0), AppConfig::BOUNDS_RECT.size());
}

// Visibility, opacity and effects are tested on the way down, since a parent's also affect its
// children. One shape must cover the area alone: two opaque halves side by side give false, which
// merely means the background is drawn.
bool opaqueInsideCovers(const QGraphicsItem* view, const QGraphicsItem* item, const QPainterPath& area)
{
    if (!item->isVisible() || item->opacity() < 1 || item->graphicsEffect()) {
        return false;
    }
    const QPainterPath opaque = item->opaqueArea();
    // Nothing is left of the area after subtracting the shape exactly when the shape covers it.
    if (!opaque.isEmpty() && area.subtracted(view->mapFromItem(item, opaque)).isEmpty()) {
        return true;
    }
    const QList<QGraphicsItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(),
                       [&](const QGraphicsItem* child) { return opaqueInsideCovers(view, child, area); });
}
}

void AppScreenView::init()
{
    step(&AppTitleView::init, &AppScreenView::doInit);
}

void AppScreenView::pause()
{
    step(&AppTitleView::pause, &AppScreenView::doPause);
}

void AppScreenView::resume()
{
    step(&AppTitleView::resume, &AppScreenView::doResume);
}

void AppScreenView::dispose()
{
    step(&AppTitleView::dispose, &AppScreenView::doDispose);
}

void AppScreenView::setTitleBar(AppTitleView* titleBar)
{
    _titleBar = titleBar;
    titleBar->setScreen(this);
}

// The member pointers name virtual methods, so the calls reach the overrides of the concrete title
// bar and screen.
void AppScreenView::step(void (AppTitleView::*titleStep)(), void (AppScreenView::*ownStep)())
{
    if (_titleBar) {
        (_titleBar->*titleStep)();
    }
    (this->*ownStep)();
}

bool AppScreenView::coversBackground() const
{
    QPainterPath area;
    area.addRect(visibleArea());
    const QList<QGraphicsItem*> children = childItems();
    return std::any_of(children.begin(), children.end(),
                       [&](const QGraphicsItem* child) { return opaqueInsideCovers(this, child, area); });
}

bool AppScreenView::coversVisibleArea(const QGraphicsItem* item) const
{
    return isAncestorOf(item) && item->isVisible() && mapRectFromItem(item, item->boundingRect()).contains(visibleArea());
}
