#pragma once

// What a user does on the information screens, as steps for the tests: reach
// the first screen after the title, swipe in device pixels, tap a control by
// its text, read the page bullets.

#include "AppHarness.h"
#include "SceneItems.h"

#include "app/constants/AppConfig.h"
#include "app/model/CalendarManager.h"
#include "app/view/AppScreenView.h"
#include "home/HomeScreenView.h"
#include "home/MoreButton.h"
#include "marketing/PageBullets.h"
#include "marketing/PageStrip.h"
#include "more/MoreScreenView.h"
#include "platform/LocalStore.h"
#include "platform/Stage.h"
#include "ui/RectangleButton.h"
#include "ui/SupportTextButton.h"

#include <QGraphicsItem>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace info {

// Stores the first-run flags as a previous run left them.
inline void storeFlags(bool marketing, bool onboarding)
{
    LocalStore& store = LocalStore::get(AppConfig::APP_NAME);
    if (marketing) {
        store.setValue(QStringLiteral("marketingComplete"), true);
    }
    if (onboarding) {
        store.setValue(QStringLiteral("onboardingComplete"), true);
    }
}

// Stores a cached remote document from the endpoint in use with the given "More"
// list; the failing request of the test run keeps it.
inline void cacheMore(const QJsonArray& more)
{
    LocalStore& store = LocalStore::get(AppConfig::APP_NAME);
    store.setValue(QStringLiteral("app_version"), QStringLiteral(DIVA_APP_VERSION));
    store.setValue(QStringLiteral("data_version"), 5);
    store.setValue(QStringLiteral("data_origin"), AppConfig::TESTING_REMOTE_DATA_URL);
    store.setValue(QStringLiteral("more"), more);
}

inline QJsonObject moreLink(const QString& text, int sort)
{
    return QJsonObject{{QStringLiteral("link_description"), text},
                       {QStringLiteral("link_url"), QStringLiteral("https://links.example/") + text},
                       {QStringLiteral("link_sort_order"), sort}};
}

inline bool storedFlag(const QString& key)
{
    return LocalStore::get(AppConfig::APP_NAME).value(key).toBool();
}

// Lets slides, snaps and throws finish.
inline void settle(AppHarness& app)
{
    app.advance(1000);
}

// The title screen moves on 50 ms after the remote request has ended (it fails at once).
inline void passTitle(AppHarness& app)
{
    QVERIFY(app.processUntil([] { return CalendarManager::hasInstance(); }));
    app.advance(60);
    settle(app);
}

// The centre of the visible area, in device pixels.
inline QPointF screenCentre()
{
    return AppConfig::SCREEN_RECT.center();
}

// A finger moving by (dx, dy) device pixels from start, in frames, then lifted.
inline void swipeFrom(AppHarness& app, const QPointF& start, qreal dx, qreal dy = 0)
{
    Stage* stage = app.stage();
    stage->press(start);
    const int steps = 6;
    for (int step = 1; step <= steps; ++step) {
        app.advance(16);
        stage->move(start + QPointF(dx, dy) * step / steps);
    }
    stage->release(start + QPointF(dx, dy));
}

inline void swipe(AppHarness& app, qreal dx, qreal dy = 0)
{
    swipeFrom(app, screenCentre(), dx, dy);
}

// Swipes left through every page of the current tour and past its last one.
inline void swipeThroughTour(AppHarness& app, int pages)
{
    for (int page = 0; page < pages; ++page) {
        swipe(app, -200);
        app.advance(300);
    }
    settle(app);
}

inline int highlightedBullet(AppHarness& app)
{
    PageBullets* bullets = SceneItems::firstOf<PageBullets>(app.currentView(), false);
    return bullets ? bullets->highlightedPage() : -2;
}

inline qreal stripX(AppHarness& app)
{
    PageStrip* strip = SceneItems::firstOf<PageStrip>(app.currentView(), false);
    return strip ? strip->x() : qQNaN();
}

// The centre of an item of the current screen, in canvas units.
inline QPointF canvasCentre(AppHarness& app, QGraphicsItem* item)
{
    return item->mapToItem(app.currentView(), (item->boundingRect() | item->childrenBoundingRect()).center());
}

inline RectangleButton* rectangleButton(AppHarness& app, const QString& text)
{
    return SceneItems::withText<RectangleButton>(app.currentView(), text, false);
}

inline SupportTextButton* row(AppHarness& app, const QString& text)
{
    return SceneItems::withText<SupportTextButton>(app.currentView(), text, false);
}

// Taps a row or button of the current screen by its text.
inline void tapText(AppHarness& app, const QString& text)
{
    QGraphicsItem* item = rectangleButton(app, text);
    if (!item) {
        item = row(app, text);
    }
    QVERIFY2(item, qPrintable(QStringLiteral("no control \"%1\" on %2").arg(text, app.currentScreenName())));
    // A row's face lies between its left and right edges; its highlight spans the canvas.
    const QPointF point = dynamic_cast<SupportTextButton*>(item)
        ? item->mapToItem(app.currentView(), QPointF(320, SupportTextButton::HEIGHT / 2))
        : canvasCentre(app, item);
    app.tap(point);
}

// Starts a returning user's app and opens the More screen from home.
inline MoreScreenView* openMore(AppHarness& app)
{
    storeFlags(true, true);
    app.start();
    passTitle(app);
    auto* home = dynamic_cast<HomeScreenView*>(app.currentView());
    app.tap(canvasCentre(app, SceneItems::firstOf<MoreButton>(home)));
    settle(app);
    return dynamic_cast<MoreScreenView*>(app.currentView());
}

}
