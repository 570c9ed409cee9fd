/*
 * Slides a container sideways over calendar pages held by index, page i standing at i times
 * PAGE_WIDTH. A press swaps the press listener for move and release listeners; the release turns
 * at most one page, lets the container glide to rest, drops pages more than one away and listens
 * again. Further pages are made from the current one, so a first page has to be added before
 * turning or showPage can produce others.
 */
#include "meals/calendar/view/CalendarPaging.h"

#include "meals/calendar/view/ui/CalendarPage.h"
#include "platform/PointerEvent.h"
#include "platform/access/AccessibleTag.h"
#include "platform/render/Sprite.h"
#include "platform/Stage.h"
#include "platform/Tween.h"

#include <QGraphicsScene>
#include <QtMath>

#include <utility>

CalendarPaging::CalendarPaging(Sprite* container, PageMaker maker, QObject* parent)
    : QObject(parent)
    , _stage(Stage::current())
    , _container(container)
    , _maker(std::move(maker))
{
    // The swipe surface under the pages' days.
    AccessibleTag::ignore(container);
}

CalendarPaging::~CalendarPaging()
{
    stop();
}

void CalendarPaging::addPage(int index, CalendarPage* page)
{
    // An index already held keeps its page, and a null from the maker is ignored; a page refused
    // here is neither parented nor stored.
    if (!page || !_container || _pages.count(index)) {
        return;
    }
    page->setParentItem(_container);
    page->setX(index * PAGE_WIDTH);
    _pages[index] = page;
    connect(page, &CalendarPage::calendarEvent, this, &CalendarPaging::calendarEvent);
}

CalendarPage* CalendarPaging::page(int index) const
{
    const auto found = _pages.find(index);
    return found == _pages.end() ? nullptr : found->second;
}

void CalendarPaging::start()
{
    _started = true;
    listenForPress();
}

void CalendarPaging::stop()
{
    _started = false;
    _pressListener.reset();
    // Only a gesture still under way is undone, with the container put back at once; a glide begun
    // by an earlier release runs on.
    if (_pressed) {
        stopFollowing();
        _pressed = false;
        _dragging = false;
        setPagesInput(true);
        if (_container) {
            Tween::killTweensOf(_container);
            _container->setX(restX());
        }
    }
}

void CalendarPaging::hideNeighbours()
{
    setNeighboursVisible(false);
}

void CalendarPaging::showNeighbours()
{
    setNeighboursVisible(true);
}

void CalendarPaging::disposePages()
{
    // The map is emptied first, so page() finds nothing while the pages are being taken down.
    const std::map<int, CalendarPage*> pages = std::exchange(_pages, {});
    for (const auto& [index, page] : pages) {
        removePage(page);
    }
}

void CalendarPaging::listenForPress()
{
    if (!_stage || !_container || !_started || _pressListener.active()) {
        return;
    }
    // Only presses on the container begin a gesture, while its moves and release are subscribed
    // without an item.
    _pressListener = _stage->subscribe(_container, PointerEvent::Press, [this](PointerEvent& event) { onPress(event); });
}

void CalendarPaging::stopFollowing()
{
    _moveListener.reset();
    _releaseListener.reset();
}

void CalendarPaging::onPress(PointerEvent& event)
{
    _pressPoint = event.scenePos();
    _pressed = true;
    // Until the lift this finger is the only one followed.
    _pressListener.reset();
    _moveListener = _stage->subscribe(nullptr, PointerEvent::Move, [this](PointerEvent& move) { onMove(move); });
    _releaseListener =
        _stage->subscribe(nullptr, PointerEvent::Release, [this](PointerEvent& release) { onRelease(release); });
    emit pressed();
}

void CalendarPaging::onMove(PointerEvent& event)
{
    const qreal fingerX = event.scenePos().x();
    // Runs once per gesture. Before this distance the container already follows the finger, but
    // the press still counts and the dates keep their input.
    if (!_dragging && qAbs(fingerX - _pressPoint.x()) >= DRAG_DISTANCE) {
        _dragging = true;
        _stage->cancelPress();
        setPagesInput(false);
    }
    Tween::killTweensOf(_container);
    _container->setX(restX() - (_pressPoint.x() - fingerX));
}

void CalendarPaging::onRelease(PointerEvent& event)
{
    stopFollowing();
    // Stopping the event here keeps the release from the listeners that would come after this one.
    if (_consumesRelease) {
        event.stopImmediatePropagation();
    }
    const qreal travel = event.scenePos().x() - _pressPoint.x();
    if (travel < -TURN_DISTANCE) {
        ++_currentIndex;
        // The index has already moved, so this makes the page beyond the new one: turning from 0
        // to 1 makes page 2, and dropFarPages then removes page -1.
        ensurePage(1);
    } else if (travel > TURN_DISTANCE) {
        --_currentIndex;
        ensurePage(-1);
    }

    Tween::killTweensOf(_container);
    Tween::to(_container, "x", restX(), SNAP_SECONDS);
    dropFarPages();
    // Comes after the far pages are dropped, so that those stay disabled while the kept and newly
    // made ones take input.
    setPagesInput(true);
    _pressed = false;
    _dragging = false;
    listenForPress();
    emit released();
}

void CalendarPaging::showPage(int index)
{
    // Walks one page at a time, because each page is made from its neighbour. Going from 0 to 3
    // makes 1, 2 and 3 where missing; afterwards 2, 3 and 4 remain.
    while (_currentIndex != index) {
        const int direction = index > _currentIndex ? 1 : -1;
        ensurePage(direction);
        // The maker gave no page, so the walk ends on the last index that has one.
        if (!page(_currentIndex + direction)) {
            break;
        }
        _currentIndex += direction;
    }
    ensurePage(-1);
    ensurePage(1);
    dropFarPages();
    if (_container) {
        Tween::killTweensOf(_container);
        _container->setX(restX());
    }
}

void CalendarPaging::dropFarPages()
{
    for (auto page = _pages.begin(); page != _pages.end();) {
        if (qAbs(page->first - _currentIndex) > 1) {
            removePage(page->second);
            // Erasing invalidates the iterator, so the loop goes on from the one returned.
            page = _pages.erase(page);
        } else {
            ++page;
        }
    }
}

void CalendarPaging::ensurePage(int direction)
{
    const int index = _currentIndex + direction;
    CalendarPage* current = currentPage();
    // Does nothing if the page exists, or if there is no current page or maker to make it from.
    if (_pages.count(index) || !current || !_maker) {
        return;
    }
    addPage(index, _maker(*current, direction, index));
}

void CalendarPaging::setPagesInput(bool on)
{
    if (_container) {
        Stage::setMouseChildren(_container, on);
    }
    for (const auto& [index, page] : _pages) {
        page->enable(on);
    }
}

void CalendarPaging::removePage(CalendarPage* page)
{
    page->enable(false);
    page->dispose();
    // Cut off now because the page lives on until its deferred deletion and could otherwise still
    // relay events.
    disconnect(page, nullptr, this, nullptr);
    page->setParentItem(nullptr);
    // Clearing the parent leaves the page in the scene as a top-level item, so it has to be
    // removed separately.
    if (page->scene()) {
        page->scene()->removeItem(page);
    }
    // The lift that dropped it may still be on its way through the stage.
    page->deleteLater();
}

void CalendarPaging::setNeighboursVisible(bool visible)
{
    for (int index : {_currentIndex - 1, _currentIndex + 1}) {
        // At either end of the held pages a neighbour may be missing and is skipped.
        if (CalendarPage* neighbour = page(index)) {
            neighbour->setVisible(visible);
        }
    }
}
