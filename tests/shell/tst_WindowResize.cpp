#include "ScreenTour.h"

#include "app/constants/AppConfig.h"
#include "app/view/AppScreenView.h"
#include "app/view/ScreenPlace.h"
#include "meals/calendar/view/MealsCalendarScreenView.h"
#include "meals/calendar/view/ui/MealsCalendar.h"
#include "platform/Clock.h"
#include "platform/render/StageView.h"
#include "shopping/calendar/view/ShoppingCalendarScreenView.h"
#include "utils/DragVerticalUtils.h"
#include "meals/calendar/view/ui/ShoppingCalendar.h"
#include "utils/ResizeUtils.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace {
const QSize TALL(432, 936);
const QSize NINE_SIXTEEN(540, 960);
const QSize THREE_FOUR(768, 1024);
// The window's size rests this long before the app lays itself out again.
constexpr qint64 REST_MS = 100;
// Long enough for a screen's entrance (fades, slides, delayed highlights) to end.
constexpr qint64 SETTLE_MS = 1000;
// The title moves on by itself once the start-up request gives up (3 s): its three sizes
// settle quicker, so that they are all seen before that.
constexpr qint64 TITLE_SETTLE_MS = 300;

QString sizeText(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The share of pixels of a that no sub-pixel shift of b explains: each channel lies within
// what b's pixels at the same place and one pixel away span (kept drawings keep the sub-pixel
// phase of their first paint, made at rest here and in mid-slide on a fresh start, so their
// edges may fall between the pixels of the other picture).
double differingShare(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) {
        return 1;
    }
    constexpr int TOLERANCE = 24;
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    qint64 differing = 0;
    for (int y = 0; y < left.height(); ++y) {
        const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        for (int x = 0; x < left.width(); ++x) {
            int low[3] = {255, 255, 255};
            int high[3] = {0, 0, 0};
            for (int dy = -1; dy <= 1; ++dy) {
                const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(std::clamp(y + dy, 0, right.height() - 1)));
                for (int dx = -1; dx <= 1; ++dx) {
                    const QRgb pixel = r[std::clamp(x + dx, 0, right.width() - 1)];
                    const int channels[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
                    for (int c = 0; c < 3; ++c) {
                        low[c] = std::min(low[c], channels[c]);
                        high[c] = std::max(high[c], channels[c]);
                    }
                }
            }
            const int own[3] = {qRed(l[x]), qGreen(l[x]), qBlue(l[x])};
            bool explained = true;
            for (int c = 0; c < 3; ++c) {
                explained = explained && own[c] >= low[c] - TOLERANCE && own[c] <= high[c] + TOLERANCE;
            }
            differing += !explained;
        }
    }
    return double(differing) / (qint64(left.width()) * left.height());
}

// How far each of them is scrolled: its content's distance above its resting top.
QList<qreal> scrolledOf(const AppScreenView* view)
{
    QList<qreal> scrolled;
    for (const DragVerticalUtils* scroller : ScreenPlace::scrollersOf(view)) {
        scrolled << scroller->bounds().top() - scroller->content()->y();
    }
    return scrolled;
}

TestDevice deviceOf(const QSize& size)
{
    TestDevice device;
    device.screen = size;
    return device;
}
}

// The app follows its window: every state, laid out again at another size, shows what a fresh
// start at that size shows in the same state, and the user stays where they were.
class TestWindowResize : public QObject
{
    Q_OBJECT
    // Each state's picture after a fresh start, by size.
    using BySize = bool (*)(const QSize&, const QSize&);
    static bool bySize(const QSize& a, const QSize& b)
    {
        return std::pair(a.width(), a.height()) < std::pair(b.width(), b.height());
    }
    std::map<QSize, std::map<QString, QImage>, BySize> _fresh{bySize};
    // How far each state's scrolling areas are scrolled after a fresh start, by size: the tour
    // scrolls a control into view by as much as the window's height asks.
    std::map<QSize, std::map<QString, QList<qreal>>, BySize> _freshScrolled{bySize};

private slots:
    void initTestCase()
    {
        for (const QSize& size : {TALL, NINE_SIXTEEN, THREE_FOUR}) {
            ScreenTour tour(deviceOf(size));
            tour.showWindow();
            std::map<QString, QImage>& pictures = _fresh[size];
            tour.run([&](const QString& state) {
                tour.app().advance(SETTLE_MS);
                pictures[state] = tour.render();
                _freshScrolled[size][state] = scrolledOf(tour.app().currentView());
            });
            QVERIFY2(tour.errors().isEmpty(), qPrintable(tour.errors().join(u'\n')));
        }
    }

    // Tall, 9:16, 3:4 and back, in each state of the tour; the tour then goes on from there.
    void everyStateFollowsItsWindow()
    {
        ScreenTour tour(deviceOf(TALL));
        tour.showWindow();
        QStringList faults;
        const QString renders = qEnvironmentVariable("DIVA_SCREEN_RENDERS");
        tour.run([&](const QString& state) {
            AppHarness& app = tour.app();
            app.advance(SETTLE_MS);
            for (const QSize& size : {NINE_SIXTEEN, THREE_FOUR, TALL}) {
                const QList<qreal> before = app.currentView() ? scrolledOf(app.currentView()) : QList<qreal>();
                tour.resizeWindow(size);
                app.advance(REST_MS + (state == QStringLiteral("title") ? TITLE_SETTLE_MS : SETTLE_MS));
                if (app.currentScreenName().isEmpty()) {
                    faults << QStringLiteral("%1 at %2: no screen").arg(state, sizeText(size));
                    continue;
                }
                // Each area is as far scrolled as before, or as far as its content reaches now;
                // the picture is then taken where the fresh start's tour scrolled to. (Some
                // screens scroll only on short windows.)
                const QList<const DragVerticalUtils*> scrollers = ScreenPlace::scrollersOf(app.currentView());
                const QList<qreal>& fresh = _freshScrolled[size][state];
                for (qsizetype i = 0; i < scrollers.size(); ++i) {
                    const DragVerticalUtils* scroller = scrollers[i];
                    const qreal reach = std::max<qreal>(0, scroller->contentHeight() - scroller->bounds().height());
                    const qreal scrolled = scroller->bounds().top() - scroller->content()->y();
                    if (scrollers.size() == before.size() && std::abs(scrolled - std::clamp<qreal>(before[i], 0, reach)) > 0.5) {
                        faults << QStringLiteral("%1 at %2: scrolled %3, was %4").arg(state, sizeText(size)).arg(scrolled).arg(before[i]);
                    }
                    if (scrollers.size() == fresh.size()) {
                        scroller->content()->setY(scroller->bounds().top() - fresh[i]);
                    }
                }
                const QImage picture = tour.render();
                const double share = std::max(differingShare(picture, _fresh[size][state]),
                                              differingShare(_fresh[size][state], picture));
                if (share > 0.002) {
                    faults << QStringLiteral("%1 at %2: %3 % of the picture differs from a fresh start")
                                  .arg(state, sizeText(size))
                                  .arg(share * 100, 0, 'f', 2);
                    if (!renders.isEmpty()) {
                        tour.saveRender(renders, state + QStringLiteral("-resized"));
                        _fresh[size][state].save(QStringLiteral("%1/%2-%3-fresh.png").arg(renders, state, sizeText(size)));
                    }
                }
            }
        });
        QVERIFY2(tour.errors().isEmpty(), qPrintable(tour.errors().join(u'\n')));
        QCOMPARE(tour.visited(), ScreenTour::stateNames());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // A calendar paged on to the next week or month shows that page after a resize, and the
    // pages still turn from there.
    void aPagedCalendarKeepsItsPage()
    {
        ScreenTour tour(deviceOf(TALL));
        tour.showWindow();
        QStringList checked;
        tour.run([&](const QString& state) {
            AppHarness& app = tour.app();
            // The page shown and the item to swipe on.
            std::function<std::pair<QString, const QGraphicsItem*>()> shown;
            if (state == QStringLiteral("meals_calendar")) {
                shown = [&app]() -> std::pair<QString, const QGraphicsItem*> {
                    auto* view = qobject_cast<MealsCalendarScreenView*>(app.currentView());
                    if (!view || !view->currentWeek()) {
                        return {};
                    }
                    return {view->currentWeek()->date().toString(Qt::ISODate), view->currentWeek()};
                };
            } else if (state == QStringLiteral("shopping_calendar")) {
                shown = [&app]() -> std::pair<QString, const QGraphicsItem*> {
                    auto* view = qobject_cast<ShoppingCalendarScreenView*>(app.currentView());
                    if (!view || !view->page(view->currentPageIndex())) {
                        return {};
                    }
                    return {QString::number(view->currentPageIndex()), view->page(view->currentPageIndex())};
                };
            } else {
                return;
            }
            checked << state;
            app.advance(SETTLE_MS);
            const auto swipe = [&](qreal by) {
                const QPointF from = ScreenTour::sceneRect(shown().second).center();
                tour.fingerDown(from);
                for (int step = 1; step <= 6; ++step) {
                    app.advance(Clock::FRAME_MS);
                    tour.fingerMove(from + QPointF(by * step / 6, 0));
                }
                tour.fingerUp(from + QPointF(by, 0));
                app.advance(SETTLE_MS);
            };
            const QString first = shown().first;
            swipe(-0.4 * tour.device().screen.width());
            const QString paged = shown().first;
            QVERIFY2(paged != first, qPrintable(state));
            for (const QSize& size : {NINE_SIXTEEN, TALL}) {
                tour.resizeWindow(size);
                app.advance(REST_MS + SETTLE_MS);
                QCOMPARE(shown().first, paged);
            }
            swipe(0.4 * tour.device().screen.width());
            QCOMPARE(shown().first, first);
        });
        QVERIFY2(tour.errors().isEmpty(), qPrintable(tour.errors().join(u'\n')));
        QCOMPARE(checked, QStringList({QStringLiteral("meals_calendar"), QStringLiteral("shopping_calendar")}));
    }

    // An edge being dragged: the first change is laid out at once, the rest together once the
    // size has rested.
    void changesInQuickSuccessionAreTakenTogether()
    {
        ScreenTour tour(deviceOf(TALL));
        tour.showWindow();
        bool checked = false;
        tour.run([&](const QString& state) {
            if (state != QStringLiteral("home")) {
                return;
            }
            checked = true;
            AppHarness& app = tour.app();
            const QPointer<AppScreenView> before = app.currentView();
            tour.resizeWindow(QSize(500, 936));
            const QPointer<AppScreenView> first = app.currentView();
            QVERIFY(first && first != before);
            for (int width : {520, 540, 560}) {
                app.advance(30);
                tour.resizeWindow(QSize(width, 936));
                QCOMPARE(app.currentView(), first.data());
            }
            app.advance(REST_MS - 10);
            QCOMPARE(app.currentView(), first.data());
            app.advance(20);
            QVERIFY(app.currentView() != first.data());
            QCOMPARE(AppConfig::BOUNDS_RECT, ResizeUtils::layoutBounds(AppConfig::APP_RECT, QRectF(0, 0, 560, 936)));
            tour.resizeWindow(TALL);
            app.advance(REST_MS + SETTLE_MS);
        });
        QVERIFY(checked);
        QVERIFY2(tour.errors().isEmpty(), qPrintable(tour.errors().join(u'\n')));
    }

    // The default window is 9:16 and lies inside the screen's available area.
    void theDefaultWindowFitsTheScreen_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("window");
        QTest::newRow("narrow phone") << QSize(360, 680) << QSize(360, 640);
        QTest::newRow("desktop") << QSize(1920, 1040) << QSize(585, 1040);
        QTest::newRow("square") << QSize(800, 800) << QSize(450, 800);
    }

    void theDefaultWindowFitsTheScreen()
    {
        QFETCH(QSize, available);
        QFETCH(QSize, window);
        QCOMPARE(StageView::phoneSizeWithin(available), window);
    }
};

QTEST_MAIN(TestWindowResize)
#include "tst_WindowResize.moc"
