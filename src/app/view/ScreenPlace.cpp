/*
 * Carries the user's position from one screen view to a rebuilt one. of() captures it and the two
 * restore methods apply it separately. Scroll areas are matched only by their index in
 * scrollersOf(), so both views must create them in the same order.
 */
#include "app/view/ScreenPlace.h"

#include "app/view/AppScreenView.h"
#include "utils/DragVerticalUtils.h"

#include <QGraphicsObject>

#include <algorithm>

ScreenPlace ScreenPlace::of(const AppScreenView* view)
{
    ScreenPlace place;
    place._own = view->place();
    for (const DragVerticalUtils* scroller : scrollersOf(view)) {
        place._scrolled << scroller->bounds().top() - scroller->content()->y();
    }
    return place;
}

void ScreenPlace::restoreOwnInto(AppScreenView* view) const
{
    if (!_own.isEmpty()) {
        view->restorePlace(_own);
    }
}

void ScreenPlace::restoreScrollingInto(AppScreenView* view) const
{
    const QList<const DragVerticalUtils*> scrollers = scrollersOf(view);
    for (int i = 0; i < std::min<qsizetype>(scrollers.size(), _scrolled.size()); ++i) {
        const DragVerticalUtils* scroller = scrollers[i];
        // Content shorter than its area gives reach 0 and rests at the top. With 250 saved, top
        // 100, content 900 and area 700 high, reach is 200 and y becomes -100.
        const qreal reach = std::max<qreal>(0, scroller->contentHeight() - scroller->bounds().height());
        scroller->content()->setY(scroller->bounds().top() - std::clamp<qreal>(_scrolled[i], 0, reach));
    }
}

QList<const DragVerticalUtils*> ScreenPlace::scrollersOf(const AppScreenView* view)
{
    QList<const DragVerticalUtils*> found;
    for (const DragVerticalUtils* scroller : DragVerticalUtils::enabledScrollers()) {
        // Scrollers without content are dropped here, so callers use content() unchecked.
        if (QGraphicsObject* content = scroller->content(); content && view->isAncestorOf(content)) {
            found << scroller;
        }
    }
    return found;
}
