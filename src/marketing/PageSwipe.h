#pragma once

#include "platform/Subscription.h"

#include <QObject>
#include <QPointF>
#include <QPointer>

class DragVerticalUtils;
class PageBullets;
class PageStrip;
class PointerEvent;
class Sprite;

// Turns the pages of a strip with horizontal swipes anywhere on the display.
// Touch positions and the 10- and 60-pixel thresholds are in device pixels; the
// finger's travel moves the strip unconverted. When the content is more than
// 100 units taller than the visible area, a mostly vertical gesture is handed
// to a vertical scroller instead.
class PageSwipe : public QObject
{
    Q_OBJECT
public:
    static constexpr qreal START_DISTANCE = 10;
    static constexpr qreal TURN_DISTANCE = 60;
    static constexpr qreal SCROLL_ALLOWANCE = 100;
    static constexpr double SNAP_SECONDS = 0.2;

    // content holds the strip and the bullets and is what scrolls vertically. The strip
    // follows the finger at once while the visible height is at least the content height
    // less followAllowance; otherwise only after 10 pixels of horizontal travel.
    PageSwipe(Sprite* content, PageStrip* strip, PageBullets* bullets, qreal followAllowance,
              QObject* parent = nullptr);
    ~PageSwipe() override;

    // Starts listening for presses on the display (the screen is on it).
    void start();
    // Stops listening for presses, follows no gesture and drops any vertical scroll.
    void stop();
    // The page on display (the page count once swiped past the last).
    int currentPage() const { return _currentPage; }
    // Shows the page at once, scrolled down by scrolled units as far as the content reaches.
    void showPage(int page, qreal scrolled);
    // How far the content is scrolled down.
    qreal scrolled() const;

signals:
    // A horizontal slide or a vertical scroll has begun.
    void slideBegan();
    // A gesture was released, or its vertical scroll has come to rest; the page and the
    // bullets are up to date.
    void released();
    // The strip was swiped past its last page.
    void completed();

private:
    void listenForPress();
    void stopFollowing();
    void onPress(PointerEvent& event);
    void onMove(PointerEvent& event);
    void onRelease(PointerEvent& event);
    void follow(const QPointF& scenePos);
    // Marks the gesture a horizontal slide (once): the press is cancelled, so its buttons take no tap.
    void beginSlide();
    void beginVerticalScroll(PointerEvent& event);
    void endVerticalScroll();
    // Brings the content back within its scroll range after a scroll was dropped.
    void returnIntoRange();
    qreal scrollWindowHeight() const;
    qreal visibleHeight() const;
    qreal contentHeight() const;

    QPointer<Sprite> _content;
    QPointer<PageStrip> _strip;
    QPointer<PageBullets> _bullets;
    qreal _followAllowance;
    int _currentPage = 0;
    bool _sliding = false;
    bool _started = false;
    QPointF _pressPos;
    Subscription _pressListener;
    Subscription _moveListener;
    Subscription _releaseListener;
    DragVerticalUtils* _scroller = nullptr;
};
