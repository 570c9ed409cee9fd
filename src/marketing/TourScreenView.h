#pragma once

#include "app/view/AppScreenView.h"
#include "platform/Clock.h"
#include "platform/SpacedSteps.h"
#include "platform/Subscription.h"

#include <QStringList>

class EdgeFade;
class PageBullets;
class PageStrip;
class PageSwipe;

// A screen of swipeable pictures with page bullets: the marketing pages and the
// onboarding tour. Swiping is followed while the screen is on the display,
// from init until dispose. Once onboarding is complete both tours are opened
// from Help, and the device Back key (listened to while resumed) returns there;
// on the first run the key is left to the platform.
class TourScreenView : public AppScreenView
{
    Q_OBJECT
public:
    // The fade at the visible bottom that says the pages go on below it.
    static constexpr qreal FADE_HEIGHT = 72;

    ~TourScreenView() override;

    // The page on display and how far it is scrolled.
    QVariantMap place() const override;
    void restorePlace(const QVariantMap& place) override;

protected:
    // Follows swipes from now on whenever the screen is on the display.
    void doInit() override;
    // Stops / starts listening for the device Back key.
    void doPause() override;
    void doResume() override;
    // Stops following swipes and the Back key.
    void doDispose() override;

    // The pictures of the pages, in order; followAllowance as for PageSwipe.
    TourScreenView(const QStringList& pageBitmaps, qreal followAllowance);

    // The strip was swiped past its last page.
    virtual void complete() = 0;

    PageStrip* strip() const { return _strip; }

    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    // Shows the fade at the visible bottom while the pages go on below it.
    void updateFade();
    void listenForBackKey();
    // Keeps the pages near the one shown ready, a step a few frames apart, while resumed.
    void preparePages();

    Sprite* _content;
    PageStrip* _strip;
    PageBullets* _bullets;
    PageSwipe* _swipe;
    EdgeFade* _fade;
    bool _live = false;
    bool _resumed = false;
    Subscription _keyListener;
    // Pages are drawn a few frames apart, so frames keep coming while they are prepared.
    SpacedSteps _preparing{3 * Clock::FRAME_MS};
};
