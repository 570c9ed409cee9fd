/*
 * Pages week strips and month grids with simulated finger input on a bare stage, then checks which
 * page is current, where the container stands and which date events came out. WeekPaging sets up
 * three weeks round page 0 and turns weekdays and swipe lengths into stage points for the tests.
 * Pages sit 640 units apart inside one container, so showing page n means sliding the container to
 * -640 * n. The clock is manual: a slide moves only when a test advances it, so swipes are
 * followed by 250 ms before anything is compared.
 */
#include "CalendarStage.h"

#include "meals/calendar/view/CalendarPaging.h"
#include "meals/calendar/view/ui/MealsCalendar.h"
#include "meals/calendar/view/ui/MealsCalendarDate.h"
#include "meals/calendar/view/ui/ShoppingCalendar.h"
#include "meals/calendar/view/ui/ShoppingCalendarDate.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// The week at index 0; the date of any other week follows as this plus 7 days per index.
const QDate FIRST_SUNDAY(2014, 4, 6);
// The Wednesday of that week, so cell 3 of page 0 is the one drawn as selected.
const QDate MARKED(2014, 4, 9);
// The container stands this far below the stage's origin, so a cell's local point must be mapped
// to the scene before it is pressed.
constexpr qreal STRIP_Y = 100;

// Week strips paged on the stage, the way the meals calendar pages them.
struct WeekPaging
{
    // The maker derives a new week from the page beside it, so index and date stay in step: from
    // index 1, 13 April, direction 1 gives index 2, 20 April. Passing MARKED each time lets a page
    // that was dropped come back with its mark.
    WeekPaging()
    {
        stage.container->setY(STRIP_Y);
        paging = new CalendarPaging(stage.container, [](const CalendarPage& current, int direction, int index) {
            auto* week = new MealsCalendar;
            week->populate(static_cast<const MealsCalendar&>(current).date().addDays(7 * direction), MARKED, index);
            return week;
        });
        for (int index : {-1, 0, 1}) {
            auto* week = new MealsCalendar;
            week->populate(FIRST_SUNDAY.addDays(7 * index), MARKED, index);
            paging->addPage(index, week);
        }
        stage.record(paging);
        paging->start();
    }

    // The body runs before the stage member is destroyed, so the paging goes while its container
    // still exists.
    ~WeekPaging() { delete paging; }

    // Ask only for a held index, the current page or a neighbour; callers use the result
    // unchecked.
    MealsCalendar* week(int index) const { return static_cast<MealsCalendar*>(paging->page(index)); }

    // The middle of a day's number on the current page.
    QPointF dayPoint(int weekday) const
    {
        // Weekdays count from 0 for Sunday. The point is looked up on whichever page is current,
        // so it must be asked for again after a page turn.
        return week(paging->currentIndex())->cells().at(weekday)->mapToScene(QPointF(CalendarDate::WIDTH / 2, 20));
    }

    void swipe(qreal dx)
    {
        const QPointF from = dayPoint(3);
        // Half the way, then all of it: -61 moves to -30.5 and then -61, where the finger lifts.
        stage.gesture(from, {from + QPointF(dx / 2, 0), from + QPointF(dx, 0)});
        // Longer than the 200 ms slide, so the container is at rest when the caller looks.
        stage.advance(250);
    }

    QList<int> indexes() const
    {
        QList<int> result;
        for (const auto& entry : paging->pages()) {
            result << entry.first;
        }
        return result;
    }

    CalendarStage stage;
    CalendarPaging* paging;
};
}

// Each test builds its own stage, so pages and recorded events do not carry over. Qt Test runs a
// _data slot first and repeats the matching test for each row it adds.
class TestCalendarPaging : public QObject
{
    Q_OBJECT
private slots:
    void tapOrDrag_data();
    void tapOrDrag();
    void swipeDistance_data();
    void swipeDistance();
    void pagesFollowTheFingerAndSnapIn200ms();
    void severalSwipesKeepThreePagesAndRebuildMarks();
    void monthGridsPageAcrossYears();
    void dragDisablesPagesUntilTheLift();
    void neighboursHideAndShow();
    void stopDropsASwipeUnderWay();
};

// The moves are offsets from the press point, not steps from one another: {-4, 0}, {0, 0} goes 4
// px left and returns. Reaching 5 px sideways at any moment makes the press a drag, even if the
// finger comes back to where it started.
void TestCalendarPaging::tapOrDrag_data()
{
    QTest::addColumn<QList<QPointF>>("moves");
    QTest::addColumn<bool>("selects");
    QTest::newRow("still") << QList<QPointF>{} << true;
    QTest::newRow("4 px sideways") << QList<QPointF>{{2, 0}, {4, 0}} << true;
    QTest::newRow("4 px back and forth") << QList<QPointF>{{-4, 0}, {0, 0}} << true;
    QTest::newRow("5 px sideways") << QList<QPointF>{{5, 0}} << false;
    QTest::newRow("5 px and back") << QList<QPointF>{{-5, 0}, {0, 0}} << false;
    QTest::newRow("vertical within the drag distance") << QList<QPointF>{{0, 4}, {0, 8}} << true;
    // Past the stage's drag distance a press is a drag, though nothing moves with it.
    QTest::newRow("vertical past the drag distance") << QList<QPointF>{{0, 30}, {0, 50}} << false;
}

void TestCalendarPaging::tapOrDrag()
{
    QFETCH(QList<QPointF>, moves);
    QFETCH(bool, selects);
    WeekPaging pages;
    // Cell 2 is Tuesday 8 April, hence the date 8 and page position 0 expected in the event.
    const QPointF from = pages.dayPoint(2);
    QList<QPointF> points;
    for (const QPointF& move : moves) {
        points << from + move;
    }
    pages.stage.gesture(from, points);
    pages.stage.advance(250);
    QCOMPARE(pages.stage.events.size(), selects ? 1 : 0);
    if (selects) {
        QCOMPARE(pages.stage.events.at(0).date(), 8);
        QCOMPARE(pages.stage.events.at(0).position(), 0);
    }
    // Tap or drag, the page stays: 5 px is far short of the distance that turns one.
    QCOMPARE(pages.paging->currentIndex(), 0);
    QCOMPARE(pages.stage.container->x(), 0.0);
}

// A page turns only beyond 60 px; exactly 60 springs back. Moving left goes to later weeks, and
// the length of a swipe never adds a second page.
void TestCalendarPaging::swipeDistance_data()
{
    QTest::addColumn<qreal>("dx");
    QTest::addColumn<int>("index");
    QTest::newRow("60 left stays") << -60.0 << 0;
    QTest::newRow("61 left turns") << -61.0 << 1;
    QTest::newRow("60 right stays") << 60.0 << 0;
    QTest::newRow("61 right turns back") << 61.0 << -1;
    QTest::newRow("far left turns one page") << -500.0 << 1;
}

void TestCalendarPaging::swipeDistance()
{
    QFETCH(qreal, dx);
    QFETCH(int, index);
    WeekPaging pages;
    QSignalSpy released(pages.paging, &CalendarPaging::released);
    pages.swipe(dx);
    QCOMPARE(released.size(), 1);
    QCOMPARE(pages.paging->currentIndex(), index);
    QCOMPARE(pages.stage.container->x(), -640.0 * index);
    // The paging keeps one page on each side. For -61 the current index is 1, the container is at
    // -640, pages 0, 1 and 2 are held, and page 2 is dated 20 April.
    QCOMPARE(pages.indexes(), (QList<int>{index - 1, index, index + 1}));
    QCOMPARE(pages.week(index + 1)->date(), FIRST_SUNDAY.addDays(7 * (index + 1)));
    QCOMPARE(pages.week(index - 1)->position(), index - 1);
    QCOMPARE(pages.week(index - 1)->x(), 640.0 * (index - 1));
    QVERIFY(pages.stage.events.isEmpty());
}

void TestCalendarPaging::pagesFollowTheFingerAndSnapIn200ms()
{
    WeekPaging pages;
    const QPointF from = pages.dayPoint(3);
    pages.stage.stage()->press(from);
    // The strip follows from the first pixels, even while the press could still end as a tap.
    pages.stage.stage()->move(from + QPointF(-3, 0));
    QCOMPARE(pages.stage.container->x(), -3.0);
    // Only the sideways part counts; the 40 px downwards leave the container's x alone.
    pages.stage.stage()->move(from + QPointF(-100, 40));
    QCOMPARE(pages.stage.container->x(), -100.0);
    pages.stage.stage()->release(from + QPointF(-100, 40));
    pages.stage.advance(100);
    const qreal halfway = pages.stage.container->x();
    // Any point strictly between the lift at -100 and the goal at -640 will do, so the test does
    // not depend on the easing curve.
    QVERIFY2(halfway < -100 && halfway > -640, qPrintable(QString::number(halfway)));
    // The slide ends on the first frame after 0.2 s.
    pages.stage.advance(100 + Clock::FRAME_MS);
    QCOMPARE(pages.stage.container->x(), -640.0);
}

void TestCalendarPaging::severalSwipesKeepThreePagesAndRebuildMarks()
{
    WeekPaging pages;
    for (int i = 0; i < 3; ++i) {
        pages.swipe(-200);
    }
    QCOMPARE(pages.paging->currentIndex(), 3);
    QCOMPARE(pages.indexes(), (QList<int>{2, 3, 4}));
    // Four weeks after 6 April.
    QCOMPARE(pages.week(4)->date(), QDate(2014, 5, 4));
    // Four swipes back from page 3 end at -1. Page 0 was let go on the way out, as soon as page 2
    // became current.
    for (int i = 0; i < 4; ++i) {
        pages.swipe(200);
    }
    QCOMPARE(pages.paging->currentIndex(), -1);
    QCOMPARE(pages.indexes(), (QList<int>{-2, -1, 0}));
    // Page 0 was dropped and made again, with the date it marks.
    MealsCalendar* rebuilt = pages.week(0);
    QCOMPARE(rebuilt->date(), FIRST_SUNDAY);
    QVERIFY(rebuilt->cells().at(3)->isSelected());
    QCOMPARE(rebuilt->label(), "April 2014");

    // Cell 6 of page -1, the week of 30 March, is Saturday 5 April.
    pages.stage.tap(pages.dayPoint(6));
    QCOMPARE(pages.stage.events.size(), 1);
    QCOMPARE(pages.stage.events.at(0).position(), -1);
    QCOMPARE(pages.stage.events.at(0).date(), 5);
}

void TestCalendarPaging::monthGridsPageAcrossYears()
{
    CalendarStage stage;
    // Months count from 0 here, so this is 15 January 2014.
    const QStringList selection = {"2014_0_15"};
    auto monthPage = [&selection](int month, int year, int index) {
        auto* grid = new ShoppingCalendar;
        grid->populate(month, year, index);
        grid->drawCalendar(selection);
        return grid;
    };
    // The paging keeps this maker, which refers to monthPage; monthPage is declared first and so
    // outlives the paging.
    CalendarPaging paging(stage.container, [&monthPage](const CalendarPage& current, int direction, int index) {
        const auto& grid = static_cast<const ShoppingCalendar&>(current);
        int month = grid.month() + direction;
        int year = grid.year();
        // A step past either end of 0 to 11 changes the year too: month 11 of 2013 plus 1 becomes
        // month 0 of 2014.
        if (month < 0) {
            month = 11;
            --year;
        } else if (month > 11) {
            month = 0;
            ++year;
        }
        return monthPage(month, year, index);
    });
    paging.addPage(0, monthPage(11, 2013, 0));
    paging.addPage(1, monthPage(0, 2014, 1));
    paging.addPage(-1, monthPage(10, 2013, -1));
    paging.start();

    const auto swipe = [&stage](qreal dx) {
        stage.gesture(QPointF(320, 300), {QPointF(320 + dx, 300)});
        stage.advance(250);
    };
    swipe(-100);
    auto* february = static_cast<ShoppingCalendar*>(paging.page(2));
    QCOMPARE(february->label(), "February 2014");
    auto* january = static_cast<ShoppingCalendar*>(paging.currentPage());
    QCOMPARE(january->label(), "January 2014");
    // 1 January 2014 is a Wednesday, cell 3, and the 15th comes 14 cells later.
    QVERIFY(january->cells().at(3 + 14)->isSelected());
    // From page 1 to page -2, two months before December 2013.
    swipe(100);
    swipe(100);
    swipe(100);
    QCOMPARE(static_cast<ShoppingCalendar*>(paging.page(-2))->label(), "October 2013");
}

void TestCalendarPaging::dragDisablesPagesUntilTheLift()
{
    WeekPaging pages;
    QSignalSpy pressed(pages.paging, &CalendarPaging::pressed);
    pages.paging->setConsumesRelease(true);
    const QPointF from = pages.dayPoint(1);
    pages.stage.stage()->press(from);
    int laterListener = 0;
    // Added after the press and expected to stay silent, because the paging consumes the release.
    pages.stage.stage()->listen(nullptr, PointerEvent::Release, [&laterListener](PointerEvent&) { ++laterListener; });
    QCOMPARE(pressed.size(), 1);
    QVERIFY(pages.paging->isPressed());
    QVERIFY(!pages.paging->isDragging());
    pages.stage.stage()->move(from + QPointF(20, 0));
    QVERIFY(pages.paging->isDragging());
    // The neighbours are disabled along with the current page.
    for (const auto& entry : pages.paging->pages()) {
        QVERIFY(!entry.second->isEnabled());
    }
    pages.stage.stage()->release(from + QPointF(20, 0));
    QVERIFY(!pages.paging->isDragging());
    for (const auto& entry : pages.paging->pages()) {
        QVERIFY(entry.second->isEnabled());
    }
    QCOMPARE(laterListener, 0);
    QVERIFY(pages.stage.events.isEmpty());

    // After the lift the pages take taps again.
    pages.stage.advance(250);
    pages.stage.tap(pages.dayPoint(1));
    QCOMPARE(pages.stage.events.size(), 1);
}

void TestCalendarPaging::neighboursHideAndShow()
{
    WeekPaging pages;
    pages.paging->hideNeighbours();
    QVERIFY(!pages.week(-1)->isVisible());
    QVERIFY(pages.week(0)->isVisible());
    QVERIFY(!pages.week(1)->isVisible());
    pages.paging->showNeighbours();
    QVERIFY(pages.week(-1)->isVisible());
    QVERIFY(pages.week(1)->isVisible());

    // WeekPaging still deletes the paging afterwards, so it must also be destroyable with no pages
    // left.
    pages.paging->disposePages();
    QVERIFY(pages.paging->pages().empty());
    QVERIFY(pages.stage.container->childItems().isEmpty());
}

void TestCalendarPaging::stopDropsASwipeUnderWay()
{
    WeekPaging pages;
    const QPointF from = pages.dayPoint(3);
    pages.stage.stage()->press(from);
    pages.stage.stage()->move(from + QPointF(-200, 0));
    // The finger is still down at -200, far enough to turn a page. Stopping puts the container
    // back at once, without any clock time, and the later release must not turn the page.
    pages.paging->stop();
    QCOMPARE(pages.stage.container->x(), 0.0);
    pages.stage.stage()->release(from + QPointF(-200, 0));
    QCOMPARE(pages.paging->currentIndex(), 0);
    // Stopped paging takes no presses; started again it does.
    pages.swipe(-100);
    QCOMPARE(pages.paging->currentIndex(), 0);
    pages.paging->start();
    pages.swipe(-100);
    QCOMPARE(pages.paging->currentIndex(), 1);
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included below.
QTEST_MAIN(TestCalendarPaging)
#include "tst_CalendarPaging.moc"
