/*
 * Drives the two tours with simulated fingers and checks page turns, vertical scrolling, taps on
 * the retailer buttons, page layout and which pictures are drawn. The tests build a harness that
 * has not started yet, let openTour bring it to the wanted tour, and move on with goToPage where a
 * later page is needed. Gestures and scene positions are in device pixels, while the strip and its
 * pages are measured in canvas units, 640 to a page. Simulated time moves only when a test or
 * helper advances it, so a test can look at the strip between the release and the end of its snap.
 */
#include "InfoSteps.h"

#include "app/constants/AppScreenName.h"
#include "intro/IntroScreenView.h"
#include "marketing/RetailerLinks.h"
#include "platform/BrowserOpener.h"
#include "platform/render/Bitmap.h"
#include "platform/render/RenderHoldings.h"
#include "ui/EdgeFade.h"

#include <algorithm>

using namespace info;

// Turning the pages of the marketing and onboarding tours with the finger.
class TestTourSwiping : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with its table by name: the one ending in _data runs first and fills
    // the rows, then the plain one runs once for each row. Renaming one of the two breaks the
    // pair.
    void aPageTurnsAfterMoreThan60Pixels_data();
    void aPageTurnsAfterMoreThan60Pixels();
    void bulletsShowThePageAfterEveryRelease_data();
    void bulletsShowThePageAfterEveryRelease();
    void aShortSwipeSnapsBackIn02Seconds();
    void onAShortScreenAVerticalGestureScrolls_data();
    void onAShortScreenAVerticalGestureScrolls();
    void whenNearlyFittingOnlyMarketingFollowsAtOnce_data();
    void whenNearlyFittingOnlyMarketingFollowsAtOnce();
    void retailerButtonsOpenTheirPages_data();
    void retailerButtonsOpenTheirPages();
    void aSlideStopsRetailerTaps_data();
    void aSlideStopsRetailerTaps();
    void narrowScreensShowThePagesMiddle_data();
    void narrowScreensShowThePagesMiddle();
    void tallPhonesSetThePageBodyInTheRoomBelowItsHead_data();
    void tallPhonesSetThePageBodyInTheRoomBelowItsHead();
    void aFadeShowsWhileThePagesGoOnBelowTheScreen_data();
    void aFadeShowsWhileThePagesGoOnBelowTheScreen();
    void onlyPagesInSightAreDrawn_data();
    void onlyPagesInSightAreDrawn();
    void thePageComingIntoSightIsReadyWithWhatStandsOnIt_data();
    void thePageComingIntoSightIsReadyWithWhatStandsOnIt();
};

namespace {
TestDevice deviceOf(const QSize& screen)
{
    TestDevice device;
    device.screen = screen;
    return device;
}

// Opens a tour the way a first run reaches it.
void openTour(AppHarness& app, const QString& tour)
{
    // The flags must be in the store before start() reads them, so callers build the harness with
    // false as its second argument and leave the starting to this function. The marketing tour
    // needs no flags: it is reached by answering the intro's question with no.
    if (tour == AppScreenName::ONBOARDING) {
        storeFlags(true, false);
    }
    app.start();
    passTitle(app);
    if (tour == AppScreenName::MARKETING) {
        tapText(app, IntroScreenView::NO);
        settle(app);
    }
    QCOMPARE(app.currentScreenName(), tour);
}

// Turns one page at a time from page 0, so it must be called right after openTour. Each swipe of
// 200 pixels is well past the 60 that turn a page, and the 300 ms outlast the snap of 0.2 seconds.
// A failed check in here leaves just the helper: the test is marked as failed, but its body runs
// on.
void goToPage(AppHarness& app, int page)
{
    for (int turn = 0; turn < page; ++turn) {
        swipe(app, -200);
        app.advance(300);
    }
    QCOMPARE(highlightedBullet(app), page);
}

// Finds the button by its object name, which is the retailer's code. The result is null when no
// item in the view has that name, so callers that use it directly rely on the marketing tour being
// open.
QGraphicsObject* retailerButton(AppHarness& app, const QString& code)
{
    for (QGraphicsObject* object : SceneItems::itemsOf<QGraphicsObject>(app.currentView(), false)) {
        if (object->objectName() == code) {
            return object;
        }
    }
    return nullptr;
}

// The pictures that show a page, top to bottom.
QList<Bitmap*> picturesOfPage(PageStrip* strip, int page)
{
    QList<Bitmap*> pictures;
    // The false argument lets the search return hidden pictures as well; onlyPagesInSightAreDrawn
    // needs them to check that they are hidden.
    for (Bitmap* picture : SceneItems::itemsOf<Bitmap>(strip, false)) {
        // An exact comparison, without tolerance: the pictures of page 2 must stand at precisely
        // twice the page width.
        if (picture->x() == page * PageStrip::PAGE_WIDTH) {
            pictures << picture;
        }
    }
    // Sorted by height on the page, so that first() is the head and last() the body. A page drawn
    // as a single picture gives the same one for both.
    std::sort(pictures.begin(), pictures.end(), [](Bitmap* a, Bitmap* b) { return a->y() < b->y(); });
    return pictures;
}

// A finger pressed at the centre and moved by dx device pixels a frame later, still down.
void holdFinger(AppHarness& app, qreal dx)
{
    app.stage()->press(screenCentre());
    app.advance(16);
    app.stage()->move(screenCentre() + QPointF(dx, 0));
}

// Device pixels of the centre of a retailer's button.
QPointF retailerPoint(AppHarness& app, const QString& code)
{
    QGraphicsObject* button = retailerButton(app, code);
    // Without a button this is the origin, the top left corner of the screen, instead of a call
    // through a null pointer.
    return button ? button->mapToScene(button->boundingRect().center()) : QPointF();
}
}

void TestTourSwiping::aPageTurnsAfterMoreThan60Pixels_data()
{
    QTest::addColumn<QString>("tour");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("fromPage");
    QTest::addColumn<qreal>("dx");
    QTest::addColumn<int>("page");
    for (const QString& tour : {AppScreenName::MARKETING, AppScreenName::ONBOARDING}) {
        const QByteArray name = tour.toLatin1();
        // On a half-size screen 60 pixels are 120 canvas units: the thresholds are pixels.
        for (const QSize& screen : {QSize(640, 1136), QSize(320, 568)}) {
            const QByteArray size = QByteArray::number(screen.width());
            // 60 and 61 pixels lie on either side of the limit, which has to be passed and not
            // just reached. The rows to the right start on page 1, because page 0 has no page
            // before it to turn to.
            QTest::newRow(name + " " + size + " left 60 stays") << tour << screen << 0 << -60.0 << 0;
            QTest::newRow(name + " " + size + " left 61 turns") << tour << screen << 0 << -61.0 << 1;
            QTest::newRow(name + " " + size + " right 60 stays") << tour << screen << 1 << 60.0 << 1;
            QTest::newRow(name + " " + size + " right 61 turns") << tour << screen << 1 << 61.0 << 0;
        }
        // 300 pixels would turn a page anywhere else; here the strip has to come back to 0.
        QTest::newRow(name + " right on the first page stays") << tour << QSize(640, 1136) << 0 << 300.0 << 0;
    }
}

void TestTourSwiping::aPageTurnsAfterMoreThan60Pixels()
{
    QFETCH(QString, tour);
    QFETCH(QSize, screen);
    QFETCH(int, fromPage);
    QFETCH(qreal, dx);
    QFETCH(int, page);
    AppHarness app(deviceOf(screen), false);
    openTour(app, tour);
    goToPage(app, fromPage);

    swipe(app, dx);
    settle(app);
    QCOMPARE(app.currentScreenName(), tour);
    QCOMPARE(highlightedBullet(app), page);
    // Canvas units, whatever the screen: page 1 is at -640 on the 320 pixel wide screen too.
    QCOMPARE(stripX(app), -640.0 * page);
}

void TestTourSwiping::bulletsShowThePageAfterEveryRelease_data()
{
    QTest::addColumn<QString>("tour");
    QTest::newRow("marketing") << AppScreenName::MARKETING;
    QTest::newRow("onboarding") << AppScreenName::ONBOARDING;
}

void TestTourSwiping::bulletsShowThePageAfterEveryRelease()
{
    QFETCH(QString, tour);
    AppHarness app(TestDevice(), false);
    openTour(app, tour);
    QCOMPARE(highlightedBullet(app), 0);

    // Each swipe starts on the page where the one before it ended. From 0: -200 turns to 1, -30 is
    // too short and stays, -200 turns to 2, two swipes of 200 go back to 0, a third has nowhere to
    // go, and -61 just turns to 1.
    const QList<QPair<qreal, int>> swipes = {{-200, 1}, {-30, 1}, {-200, 2}, {200, 1}, {200, 0}, {200, 0}, {-61, 1}};
    for (const auto& [dx, page] : swipes) {
        swipe(app, dx);
        // The dot moves at the release, before the strip has snapped.
        QCOMPARE(highlightedBullet(app), page);
        settle(app);
        QCOMPARE(stripX(app), -640.0 * page);
    }
}

void TestTourSwiping::aShortSwipeSnapsBackIn02Seconds()
{
    AppHarness app(TestDevice(), false);
    openTour(app, AppScreenName::ONBOARDING);
    goToPage(app, 2);
    swipe(app, -60);
    // The strip followed the finger's 60 pixels and now snaps back.
    QVERIFY(stripX(app) < -1280.0);
    // Two looks bracket the 0.2 seconds: after 100 ms the strip is still on its way, after 220 ms
    // it must stand exactly at page 2, which is -1280.
    app.advance(100);
    QVERIFY(stripX(app) < -1280.0);
    app.advance(120);
    QCOMPARE(stripX(app), -1280.0);
    QCOMPARE(highlightedBullet(app), 2);
}

void TestTourSwiping::onAShortScreenAVerticalGestureScrolls_data()
{
    QTest::addColumn<QString>("tour");
    QTest::addColumn<QString>("os");
    QTest::addColumn<qreal>("window");
    // 640 x 960 shows 960 of the pages' 1136 units; on iOS 7 the status bar takes 40
    // pixels and the scroll window is 40 units taller than the visible 920.
    QTest::newRow("marketing") << AppScreenName::MARKETING << "Android 14" << 960.0;
    QTest::newRow("onboarding") << AppScreenName::ONBOARDING << "Android 14" << 960.0;
    QTest::newRow("marketing, iOS 7") << AppScreenName::MARKETING << "iPhone OS 7.1" << 960.0;
    QTest::newRow("onboarding, iOS 7") << AppScreenName::ONBOARDING << "iPhone OS 7.1" << 960.0;
}

void TestTourSwiping::onAShortScreenAVerticalGestureScrolls()
{
    QFETCH(QString, tour);
    QFETCH(QString, os);
    QFETCH(qreal, window);
    TestDevice device = deviceOf(QSize(640, 960));
    device.osName = os;
    AppHarness app(device, false);
    openTour(app, tour);
    PageStrip* strip = SceneItems::firstOf<PageStrip>(app.currentView(), false);
    // The strip moves sideways inside this item, and this item moves up and down: x is read from
    // the one and y from the other.
    QGraphicsItem* content = strip->parentItem();

    // A mostly vertical flick: the pages scroll to their bottom and stay on page 0,
    // even though the throw overshoots on its way.
    swipe(app, -80, -300);
    settle(app);
    // The 80 pixels to the left would be enough to turn a page by themselves. The gesture went
    // mostly upwards, so it was taken as a scroll and the sideways part did not count.
    QCOMPARE(highlightedBullet(app), 0);
    QCOMPARE(strip->x(), 0.0);
    // With 960 of 1136 units in the window the content ends at -176.
    QCOMPARE(content->y(), -(1136.0 - window));

    // The scroll has ended: the next gesture is a page turn again.
    swipe(app, -200, 5);
    settle(app);
    QCOMPARE(highlightedBullet(app), 1);
    QCOMPARE(strip->x(), -640.0);

    // And back to the top.
    swipe(app, 0, 400);
    settle(app);
    // The pull of 400 pixels is longer than the 176 units of overhang, so the content has to stop
    // at its top.
    QCOMPARE(content->y(), 0.0);
}

void TestTourSwiping::whenNearlyFittingOnlyMarketingFollowsAtOnce_data()
{
    QTest::addColumn<QString>("tour");
    QTest::addColumn<bool>("follows");
    QTest::newRow("marketing") << AppScreenName::MARKETING << true;
    QTest::newRow("onboarding") << AppScreenName::ONBOARDING << false;
}

void TestTourSwiping::whenNearlyFittingOnlyMarketingFollowsAtOnce()
{
    QFETCH(QString, tour);
    QFETCH(bool, follows);
    // 640 x 1080 shows all but 56 units of the pages.
    AppHarness app(deviceOf(QSize(640, 1080)), false);
    openTour(app, tour);
    PageStrip* strip = SceneItems::firstOf<PageStrip>(app.currentView(), false);
    QGraphicsItem* content = strip->parentItem();

    Stage* stage = app.stage();
    const QPointF start = screenCentre();
    stage->press(start);
    // Mostly vertical, with 8 pixels to the left. On a 640 pixel wide screen a pixel is one unit,
    // so the marketing strip is at -8 at once while the onboarding strip still waits.
    stage->move(start + QPointF(-8, -40));
    QCOMPARE(strip->x(), follows ? -8.0 : 0.0);
    // Too little overhang to scroll vertically.
    QCOMPARE(content->y(), 0.0);
    stage->move(start + QPointF(-30, -40));
    // Once the onboarding strip follows, it takes up the whole distance from the press: it stands
    // at -30, not at -30 less the part it waited out.
    QCOMPARE(strip->x(), -30.0);
    stage->release(start + QPointF(-100, -40));
    settle(app);
    // The release at 100 pixels to the left is past the limit of 60, so both tours turn to page 1.
    QCOMPARE(highlightedBullet(app), 1);
}

void TestTourSwiping::retailerButtonsOpenTheirPages_data()
{
    QTest::addColumn<QString>("code");
    for (const QString& code : RetailerLinks::CODES) {
        // newRow copies the name, so the temporary byte array may go away after the call.
        QTest::newRow(code.toLatin1()) << code;
    }
}

void TestTourSwiping::retailerButtonsOpenTheirPages()
{
    QFETCH(QString, code);
    AppHarness app(TestDevice(), false);
    openTour(app, AppScreenName::MARKETING);
    goToPage(app, 3);
    settle(app);

    // The point is taken after settle(), when the strip has stopped; a button measured while still
    // moving would no longer be under the press.
    const QPointF point = retailerPoint(app, code);
    app.stage()->press(point);
    app.stage()->release(point);
    // The whole list is compared, so a tap that opened the page twice would fail as well.
    QCOMPARE(BrowserOpener::opened(), QStringList{RetailerLinks::url(code)});
    QVERIFY(RetailerLinks::url(code).startsWith(QLatin1String("https://")));
    settle(app);
    QCOMPARE(app.currentScreenName(), AppScreenName::MARKETING);
    QCOMPARE(highlightedBullet(app), 3);
}

void TestTourSwiping::aSlideStopsRetailerTaps_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPointF>("travel");
    QTest::addColumn<bool>("opens");
    // The strip follows the finger at once; a jitter still taps, a slide does not.
    QTest::newRow("pages fit: a jitter under the slide distance") << QSize(640, 1136) << QPointF(-6, 0) << true;
    QTest::newRow("pages fit: a slide has begun") << QSize(640, 1136) << QPointF(-30, 0) << false;
    QTest::newRow("pages do not fit: a slide has begun") << QSize(640, 960) << QPointF(-30, 0) << false;
    // The pages scroll with the finger, so the release lands on the pressed button.
    QTest::newRow("pages do not fit: a vertical scroll has begun") << QSize(640, 960) << QPointF(0, -60) << false;
}

void TestTourSwiping::aSlideStopsRetailerTaps()
{
    QFETCH(QSize, screen);
    QFETCH(QPointF, travel);
    QFETCH(bool, opens);
    AppHarness app(deviceOf(screen), false);
    openTour(app, AppScreenName::MARKETING);
    goToPage(app, 3);
    settle(app);

    // A short gesture that starts and ends on the moving Walmart button.
    QGraphicsObject* walmart = retailerButton(app, QStringLiteral("Walmart"));
    // Measured before the gesture: the swipe starts on the button where it stands at rest.
    const QPointF start = retailerPoint(app, QStringLiteral("Walmart"));
    swipeFrom(app, start, travel.x(), travel.y());
    // This has to be checked before settle() lets the strip snap back. If the finger had left the
    // button, no page would open for that reason alone, and the next check would say nothing about
    // slides.
    QVERIFY2(walmart->contains(walmart->mapFromScene(start + travel)), "the button did not move with the finger");
    QCOMPARE(BrowserOpener::opened().size(), opens ? 1 : 0);
    settle(app);
    // Neither jitter nor slide passes 60 pixels sideways, so the tour stays on the retailers'
    // page.
    QCOMPARE(highlightedBullet(app), 3);

    // After the release the buttons take taps again.
    BrowserOpener::clearOpened();
    // The pages may have scrolled since the start, so the point is worked out anew for the tap.
    const QPointF point = retailerPoint(app, QStringLiteral("Target"));
    app.stage()->press(point);
    app.stage()->release(point);
    QCOMPARE(BrowserOpener::opened(), QStringList{RetailerLinks::url(QStringLiteral("Target"))});
}

void TestTourSwiping::narrowScreensShowThePagesMiddle_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("9:16") << QSize(640, 1136);
    QTest::newRow("6:13") << QSize(360, 780);
    // The same shape as the row before with three times the pixels: 360 x 780 times 3 is 1080 x
    // 2340.
    QTest::newRow("9:19.5") << QSize(1080, 2340);
}

// Every retailer plate lies inside the screen, and the bullets are centred on it.
void TestTourSwiping::narrowScreensShowThePagesMiddle()
{
    QFETCH(QSize, screen);
    AppHarness app(deviceOf(screen), false);
    openTour(app, AppScreenName::MARKETING);
    goToPage(app, 3);
    settle(app);
    for (const QString& code : RetailerLinks::CODES) {
        QGraphicsObject* button = retailerButton(app, code);
        QVERIFY(button);
        const QRectF plate = button->mapRectToScene(button->boundingRect());
        // Scene positions are device pixels, so the plate is held against the screen's own width
        // and not against the canvas.
        QVERIFY2(plate.left() >= 0 && plate.right() <= screen.width(), qPrintable(code));
    }
    PageBullets* bullets = SceneItems::firstOf<PageBullets>(app.currentView(), false);
    const qreal middle = bullets->mapRectToScene(bullets->boundingRect()).center().x();
    // The centre may be off by less than one device pixel.
    QVERIFY(qAbs(middle - screen.width() / 2.0) < 1);
}

void TestTourSwiping::tallPhonesSetThePageBodyInTheRoomBelowItsHead_data()
{
    QTest::addColumn<QString>("tour");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("pieces");
    QTest::newRow("marketing, 9:16: the whole page") << AppScreenName::MARKETING << QSize(1080, 1920) << 1;
    QTest::newRow("marketing, 9:19.5") << AppScreenName::MARKETING << QSize(1080, 2340) << 2;
    QTest::newRow("onboarding, 9:20") << AppScreenName::ONBOARDING << QSize(540, 1200) << 2;
}

// The first page's pictures: its head at the top, its body in the middle of the room between
// the head and the visible bottom; the retailer buttons keep their place on the body.
void TestTourSwiping::tallPhonesSetThePageBodyInTheRoomBelowItsHead()
{
    QFETCH(QString, tour);
    QFETCH(QSize, screen);
    QFETCH(int, pieces);
    AppHarness app(deviceOf(screen), false);
    openTour(app, tour);
    PageStrip* strip = SceneItems::firstOf<PageStrip>(app.currentView(), false);
    const QList<Bitmap*> page = picturesOfPage(strip, 0);
    // This check also protects first() and last() below, which must not be called on an empty
    // list.
    QCOMPARE(page.size(), pieces);
    Bitmap* head = page.first();
    Bitmap* body = page.last();
    QCOMPARE(head->y(), 0.0);
    // The room starts under the head when the page is in two pieces. A page in one piece has the
    // whole visible height as its room, so its single picture must start at 0 and still be centred
    // to within one unit.
    const qreal roomTop = pieces > 1 ? head->boundingRect().height() : 0;
    const qreal bodyCentre = body->y() + body->boundingRect().height() / 2;
    QVERIFY(qAbs(bodyCentre - (roomTop + AppConfig::BOUNDS_RECT.height()) / 2) < 1);
    QVERIFY(body->y() + body->boundingRect().height() <= AppConfig::BOUNDS_RECT.height());

    if (tour == AppScreenName::MARKETING) {
        // On the last page, the buttons stand on the body where the canvas has them.
        const qreal lastBodyTop = picturesOfPage(strip, 3).last()->y();
        // The empty point is the button's own top left corner, mapped into the strip so that its y
        // can be set against that of the body picture.
        const qreal amazonTop = retailerButton(app, QStringLiteral("Amazon"))->mapToItem(strip, QPointF()).y();
        // The canvas has the button 352 units down the whole page. In two pieces the body starts
        // 256 units down, which leaves 352 - 256 = 96 from the body's top to the button.
        QCOMPARE(amazonTop - lastBodyTop, pieces > 1 ? 352.0 - 256.0 : 352.0);
    }
}

void TestTourSwiping::aFadeShowsWhileThePagesGoOnBelowTheScreen_data()
{
    QTest::addColumn<QString>("tour");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("overhangs");
    QTest::newRow("marketing, 3:4") << AppScreenName::MARKETING << QSize(768, 1024) << true;
    QTest::newRow("onboarding, 2:3") << AppScreenName::ONBOARDING << QSize(640, 960) << true;
    QTest::newRow("onboarding, 9:16") << AppScreenName::ONBOARDING << QSize(640, 1136) << false;
    QTest::newRow("marketing, 9:19.5") << AppScreenName::MARKETING << QSize(1080, 2340) << false;
}

void TestTourSwiping::aFadeShowsWhileThePagesGoOnBelowTheScreen()
{
    QFETCH(QString, tour);
    QFETCH(QSize, screen);
    QFETCH(bool, overhangs);
    AppHarness app(deviceOf(screen), false);
    openTour(app, tour);
    // Searched for among hidden items too: where the pages fit, the fade exists but must not show.
    auto* fade = SceneItems::firstOf<EdgeFade>(app.currentView(), false);
    QVERIFY(fade);
    QCOMPARE(fade->isVisible(), overhangs);
    if (!overhangs) {
        return;
    }
    // It lies along the visible bottom.
    const QRectF shown = fade->mapRectToItem(app.currentView(), fade->rect());
    QCOMPARE(shown.bottom(), AppConfig::BOUNDS_RECT.height());
    // At least as wide as the visible area, so no strip at the side is left without the fade.
    QVERIFY(shown.width() >= AppConfig::BOUNDS_RECT.width());

    // Scrolled to the pages' end it goes, and comes back with the pages below.
    QGraphicsItem* content = SceneItems::firstOf<PageStrip>(app.currentView(), false)->parentItem();
    swipe(app, -40, -300);
    settle(app);
    swipe(app, -40, -300);
    settle(app);
    // Both flicks go 300 pixels up and just 40 sideways, so they scroll and do not turn the page.
    // On the 640 x 960 screen the end is at -(1136 - 960) = -176.
    QCOMPARE(content->y(), -(1136.0 - AppConfig::BOUNDS_RECT.height()));
    QVERIFY(!fade->isVisible());
    // A short pull down takes the pages off their end, so some of them lies below the screen again
    // and the fade must return.
    swipe(app, 0, 100);
    settle(app);
    QVERIFY(content->y() > -(1136.0 - AppConfig::BOUNDS_RECT.height()));
    QVERIFY(fade->isVisible());
}

void TestTourSwiping::onlyPagesInSightAreDrawn_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("page");
    QTest::addColumn<qreal>("held");
    QTest::newRow("9:16, the first page") << QSize(1080, 1920) << 0 << 0.0;
    QTest::newRow("9:16, a middle page") << QSize(1080, 1920) << 2 << 0.0;
    // The finger stays down 200 pixels left of its press, so page 2 comes in from the right while
    // part of page 1 still shows. Both have to be drawn.
    QTest::newRow("9:16, under a finger") << QSize(1080, 1920) << 1 << -200.0;
    QTest::newRow("3:4, a short screen") << QSize(768, 1024) << 1 << 0.0;
}

// A page a hair beyond the screen's edge would have its pixels made for nothing.
void TestTourSwiping::onlyPagesInSightAreDrawn()
{
    QFETCH(QSize, screen);
    QFETCH(int, page);
    QFETCH(qreal, held);
    AppHarness app(deviceOf(screen), false);
    openTour(app, AppScreenName::ONBOARDING);
    goToPage(app, page);
    settle(app);
    if (held != 0) {
        holdFinger(app, held);
    }
    PageStrip* strip = SceneItems::firstOf<PageStrip>(app.currentView(), false);
    const QRectF shown(QPointF(0, 0), QSizeF(screen));
    int inSight = 0;
    for (int index = 0; index < strip->pageCount(); ++index) {
        for (Bitmap* picture : picturesOfPage(strip, index)) {
            // The part of the picture inside the screen. A page that merely touches the edge gives
            // an empty rectangle and counts as out of sight.
            const QRectF at = picture->mapRectToScene(picture->boundingRect()) & shown;
            const bool seen = at.width() > 0 && at.height() > 0;
            inSight += seen;
            QVERIFY2(picture->isVisible() == seen, qPrintable(QStringLiteral("page %1").arg(index)));
        }
    }
    // Without this the test would pass when no pictures were found at all, as the loop would have
    // nothing to check.
    QVERIFY(inSight > 0);
}

void TestTourSwiping::thePageComingIntoSightIsReadyWithWhatStandsOnIt_data()
{
    QTest::addColumn<QString>("tour");
    QTest::addColumn<int>("page");
    // The number is the page at rest, the name tells the one after it: resting on page 0 brings in
    // the second page, resting on 2 the retailers' page.
    QTest::newRow("onboarding, the second page") << AppScreenName::ONBOARDING << 0;
    QTest::newRow("marketing, the retailers' page") << AppScreenName::MARKETING << 2;
}

// Once the strip is at rest, the next page is made ready off screen: a finger pulling it into
// sight makes no pixels in the frame.
void TestTourSwiping::thePageComingIntoSightIsReadyWithWhatStandsOnIt()
{
    QFETCH(QString, tour);
    QFETCH(int, page);
    AppHarness app(deviceOf(QSize(1080, 1920)), false);
    openTour(app, tour);
    goToPage(app, page);
    settle(app);
    // Draws the resting page once before counting, so that pixels made for it are not taken for
    // those of the next page.
    app.renderWindow();
    const RenderHoldings::Held before = RenderHoldings::now();
    // The finger is not lifted, so no snap starts and the next frame shows the two pages side by
    // side.
    holdFinger(app, -400);
    app.renderWindow();
    const RenderHoldings::Held after = RenderHoldings::now();
    QCOMPARE(after.keptItems, before.keptItems);
    QCOMPARE(after.keptBytes, before.keptBytes);
}

QTEST_MAIN(TestTourSwiping)
#include "tst_TourSwiping.moc"
