#pragma once

#include "meals/calendar/event/CalendarEvent.h"
#include "platform/Subscription.h"

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <functional>
#include <map>

class CalendarPage;
class PointerEvent;
class Sprite;
class Stage;

// Swipes calendar pages sideways. The pages sit side by side in one container,
// page p at x = p × 640, and the container rests at x = -640 × the current index.
// A finger pressed on the pages drags them once it has moved 5 pixels sideways (the
// pages are disabled then, so the lift selects nothing); lifted more than 60 pixels
// left or right of the press it turns to the next or previous page, making the page
// beyond when there is none, and drops pages more than one away. Distances are in
// device pixels and move the container unconverted. Pages' "select_date" is relayed.
class CalendarPaging : public QObject
{
    Q_OBJECT
public:
    static constexpr qreal PAGE_WIDTH = 640;
    static constexpr qreal DRAG_DISTANCE = 5;
    static constexpr qreal TURN_DISTANCE = 60;
    static constexpr double SNAP_SECONDS = 0.2;

    // Makes the page at index beside current: direction 1 for the one after it, -1 before it.
    using PageMaker = std::function<CalendarPage*(const CalendarPage& current, int direction, int index)>;

    // container holds the pages (they become its children); maker makes the neighbours paging needs.
    CalendarPaging(Sprite* container, PageMaker maker, QObject* parent = nullptr);
    ~CalendarPaging() override;

    // Puts a page at an index (replacing none) and relays its "select_date".
    void addPage(int index, CalendarPage* page);
    // The page at an index, or none.
    CalendarPage* page(int index) const;
    const std::map<int, CalendarPage*>& pages() const { return _pages; }
    int currentIndex() const { return _currentIndex; }
    CalendarPage* currentPage() const { return page(_currentIndex); }
    // The moving container of the pages (tests: a plain sprite the scene cannot single out).
    Sprite* container() const { return _container; }

    // Starts listening for presses on the pages.
    void start();
    // Stops listening; a swipe under way is dropped and the pages settle on the current one.
    void stop();
    // Whether a finger is down on the pages / has moved far enough to drag them.
    bool isPressed() const { return _pressed; }
    bool isDragging() const { return _dragging; }
    // Stops the lift that ends a swipe from reaching anything else (off by default).
    void setConsumesRelease(bool consume) { _consumesRelease = consume; }

    // Shows the page at an index at once, without a slide, making it and its neighbours from the
    // pages between and dropping pages more than one away (a place taken up again).
    void showPage(int index);

    // Takes the pages beside the current one off the display (during screen slides) / back on.
    void hideNeighbours();
    void showNeighbours();
    // Disables, disposes and removes every page.
    void disposePages();

signals:
    // A page's "select_date".
    void calendarEvent(const CalendarEvent& event);
    // A finger went down on the pages.
    void pressed();
    // The finger was lifted; the current index is up to date and the pages slide to it.
    void released();

private:
    void listenForPress();
    void stopFollowing();
    void onPress(PointerEvent& event);
    void onMove(PointerEvent& event);
    void onRelease(PointerEvent& event);
    // Creates the page beside the current one when there is none.
    void ensurePage(int direction);
    void dropFarPages();
    void setPagesInput(bool on);
    void removePage(CalendarPage* page);
    void setNeighboursVisible(bool visible);
    qreal restX() const { return -PAGE_WIDTH * _currentIndex; }

    QPointer<Stage> _stage;
    QPointer<Sprite> _container;
    PageMaker _maker;
    std::map<int, CalendarPage*> _pages;
    int _currentIndex = 0;
    bool _started = false;
    bool _pressed = false;
    bool _dragging = false;
    bool _consumesRelease = false;
    QPointF _pressPoint;
    Subscription _pressListener;
    Subscription _moveListener;
    Subscription _releaseListener;
};
