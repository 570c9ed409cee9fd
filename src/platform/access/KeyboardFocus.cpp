/*
 * Holds the focused control of one view and moves, presses and outlines it. A key enters through
 * handleKey(), which steps in reading order, moves by geometry, or taps through ControlTap. Each
 * operation builds a new tree of what the view shows and looks the stored control up in it,
 * because the control may have left the display since the last key. Every change of focus passes
 * through setCurrent(), which scrolls, tells assistive technology and repaints.
 */
#include "platform/access/KeyboardFocus.h"

#include "platform/Stage.h"
#include "platform/access/AccessibleTag.h"
#include "platform/access/ControlTap.h"
#include "platform/access/SceneAccessTree.h"

#include <QAccessible>
#include <QGraphicsObject>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <limits>

namespace {
// The app's accent colour (the buttons' purple) and the ring's measures, in device pixels.
const QColor RING_COLOR(0x6B, 0x3E, 0x99);
constexpr qreal RING_WIDTH = 4;
constexpr qreal RING_GAP = 3;
constexpr qreal RING_RADIUS = 10;
// How much a step sideways weighs against a step in the arrow's direction.
constexpr qreal SIDEWAYS_WEIGHT = 3;
}

KeyboardFocus::KeyboardFocus(QGraphicsView* view)
    : QObject(view)
    , _view(view)
{
}

SceneAccessTree KeyboardFocus::tree() const
{
    return SceneAccessTree(qobject_cast<const Stage*>(_view->scene()), shownRect());
}

QRectF KeyboardFocus::shownRect() const
{
    // The view's own size: a view that was never shown has not laid out its viewport yet.
    return _view->mapToScene(QRect(QPoint(0, 0), _view->size())).boundingRect();
}

bool KeyboardFocus::handleKey(const QKeyEvent* event)
{
    // Shift is left out of this test because Shift+Tab needs it. Combinations with the other
    // modifiers are left to other handlers.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    switch (event->key()) {
    case Qt::Key_Tab:
        step(!(event->modifiers() & Qt::ShiftModifier));
        return true;
    case Qt::Key_Backtab:
        step(false);
        return true;
    case Qt::Key_Left:
        move(Direction::Left);
        return true;
    case Qt::Key_Right:
        move(Direction::Right);
        return true;
    case Qt::Key_Up:
        move(Direction::Up);
        return true;
    case Qt::Key_Down:
        move(Direction::Down);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // Unlike Tab and the arrows, which are always taken, these keys are refused when nothing could
    // be tapped.
    case Qt::Key_Space:
        // A held key taps once.
        return event->isAutoRepeat() || press();
    default:
        return false;
    }
}

QGraphicsObject* KeyboardFocus::current() const
{
    if (!_current) {
        return nullptr;
    }
    const SceneAccessTree shown = tree();
    const int index = shown.indexOf(_current);
    // Being in the tree is not enough: controls behind an open dialog and disabled ones are still
    // nodes, but controls() leaves them out. The stored pointer stays, so the focus returns if the
    // control becomes reachable again.
    return index >= 0 && shown.controls().contains(index) ? _current.data() : nullptr;
}

void KeyboardFocus::setCurrent(QGraphicsObject* control)
{
    // Stored before the event goes out, so that a listener asking for the state at once already
    // finds this control focused.
    _current = control;
    if (control) {
        ControlTap::reveal(control);
        QAccessibleEvent event(control, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
    // Repaints even when the focus is dropped, so the old ring disappears.
    _view->viewport()->update();
}

void KeyboardFocus::step(bool forward)
{
    const SceneAccessTree shown = tree();
    const QList<int> controls = shown.controls();
    if (controls.isEmpty()) {
        setCurrent(nullptr);
        return;
    }
    // A focused control that left the display gives -1 here, and stepping then starts from an end
    // of the list: the first control going forward, the last going back.
    const int at = _current ? controls.indexOf(shown.indexOf(_current)) : -1;
    int next;
    if (at < 0) {
        next = forward ? 0 : int(controls.size()) - 1;
    } else {
        // The size is added so that the remainder is never negative. With five controls, going
        // back from 0 gives (0 - 1 + 5) % 5 = 4, the last one.
        next = (at + (forward ? 1 : -1) + int(controls.size())) % int(controls.size());
    }
    setCurrent(shown.nodes()[controls[next]].object);
}

void KeyboardFocus::move(Direction direction)
{
    const SceneAccessTree shown = tree();
    const QList<int> controls = shown.controls();
    const int from = _current ? shown.indexOf(_current) : -1;
    const bool sideways = direction == Direction::Left || direction == Direction::Right;
    const auto swiper = std::find_if(controls.begin(), controls.end(), [&](int index) { return swipesFor(shown, index); });
    if (from < 0 || !controls.contains(from)) {
        // Nothing focused: the arrows turn a page strip's pages, or focus the first control.
        if (sideways && swiper != controls.end()) {
            ControlTap::swipe(qobject_cast<Stage*>(_view->scene()), shownRect(), direction == Direction::Right);
        } else {
            step(true);
        }
        return;
    }
    const QRectF origin = shown.nodes()[from].rect;
    int best = -1;
    qreal bestScore = std::numeric_limits<qreal>::max();
    for (int index : controls) {
        if (index == from) {
            continue;
        }
        const QRectF rect = shown.nodes()[index].rect;
        const QPointF offset = rect.center() - origin.center();
        qreal ahead = 0;
        qreal sideways = 0;
        switch (direction) {
        case Direction::Left:
            // A candidate may overlap the origin by up to half its own width and still count as
            // being to the left. With the origin starting at 100 and a candidate from 40 to 110,
            // the gap is -10, which is above -35, so it counts. The other directions mirror this
            // test.
            ahead = origin.left() - rect.right() >= -rect.width() / 2 ? -offset.x() : -1;
            sideways = std::abs(offset.y());
            break;
        case Direction::Right:
            ahead = rect.left() - origin.right() >= -rect.width() / 2 ? offset.x() : -1;
            sideways = std::abs(offset.y());
            break;
        case Direction::Up:
            ahead = origin.top() - rect.bottom() >= -rect.height() / 2 ? -offset.y() : -1;
            sideways = std::abs(offset.x());
            break;
        case Direction::Down:
            ahead = rect.top() - origin.bottom() >= -rect.height() / 2 ? offset.y() : -1;
            sideways = std::abs(offset.x());
            break;
        }
        // Drops candidates that overlap too far or whose centre is not ahead.
        if (ahead <= 0) {
            continue;
        }
        // The lowest score wins. A control 100 ahead and level scores 100, while one 50 ahead but
        // 20 aside scores 50 + 3 * 20 = 110 and loses. On a tie the earlier one in reading order
        // stays.
        const qreal score = ahead + SIDEWAYS_WEIGHT * sideways;
        if (score < bestScore) {
            bestScore = score;
            best = index;
        }
    }
    // A focused strip holds back the move, so that left and right turn its page first. Up and down
    // fall through to the last check and leave the strip.
    if (best >= 0 && !swipesFor(shown, from)) {
        setCurrent(shown.nodes()[best].object);
        return;
    }
    // Sideways past the last control, or on a page strip: the strip turns its page.
    if (sideways && swiper != controls.end()) {
        ControlTap::swipe(qobject_cast<Stage*>(_view->scene()), shownRect(), direction == Direction::Right);
        return;
    }
    if (best >= 0) {
        setCurrent(shown.nodes()[best].object);
    }
}

bool KeyboardFocus::swipesFor(const SceneAccessTree& tree, int index)
{
    const AccessibleTag* tag = AccessibleTag::of(tree.nodes()[index].object);
    return tag && tag->swipes();
}

bool KeyboardFocus::press()
{
    QGraphicsObject* control = current();
    if (!control) {
        return false;
    }
    return ControlTap::tap(qobject_cast<Stage*>(_view->scene()), control, shownRect());
}

void KeyboardFocus::drawRing(QPainter* painter) const
{
    const QGraphicsObject* control = current();
    if (!control) {
        return;
    }
    // Cut to the shown area, so a control partly outside the view gets a ring around its shown
    // part.
    const QRectF rect = SceneAccessTree::visibleRect(control) & shownRect();
    if (rect.isEmpty()) {
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    const QRectF outer = rect.adjusted(-RING_GAP, -RING_GAP, RING_GAP, RING_GAP);
    // A wider white line lies under the coloured one and shows 2 units on each side of it (8
    // against 4), which keeps the ring visible on dark and coloured backgrounds. It has to be
    // drawn first.
    painter->setPen(QPen(Qt::white, RING_WIDTH + 4));
    painter->drawRoundedRect(outer, RING_RADIUS, RING_RADIUS);
    painter->setPen(QPen(RING_COLOR, RING_WIDTH));
    painter->drawRoundedRect(outer, RING_RADIUS, RING_RADIUS);
    painter->restore();
}
