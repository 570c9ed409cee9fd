/*
 * Tests timers, spaced steps, tweens and easing curves against a clock moved by hand, so nothing
 * here sleeps. init() puts the shared Clock in manual mode and resets it; a test then starts
 * something, calls advance() and looks at what ran and when. Expected times such as "50@50" count
 * from that reset. Tweens write to dynamic properties of a plain QObject, so no window is needed.
 */
#include "platform/Clock.h"
#include "platform/Ease.h"
#include "platform/OneShotTimer.h"
#include "platform/SpacedSteps.h"
#include "platform/Tween.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestClockAndTweens : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void timersFireInTimeOrder();
    void oneShotTimerStopsAndRestarts();
    void spacedStepsRunApartUntilDoneOrStopped();
    void tweenReachesItsEndOnTime_data();
    void tweenReachesItsEndOnTime();
    void killStopsWhereItIs();
    void tweenDiesWithItsTarget();
    void eases_data();
    void eases();
    void todayCanBeFixed();
};

void TestClockAndTweens::init()
{
    // Qt Test calls this before every test function and every data row, so each starts from a
    // clock at zero.
    Clock::instance().setManual(true);
    Clock::instance().reset();
}

void TestClockAndTweens::timersFireInTimeOrder()
{
    QStringList fired;
    Clock& clock = Clock::instance();
    clock.callAfter(50, [&] { fired << QStringLiteral("50@") + QString::number(clock.now()); });
    // The inner timer is set from inside a callback, in the middle of one advance(). It comes due
    // at 10 + 15 = 25, so now() must stand at each timer's own due time while it runs; if it had
    // already jumped to 49, the inner one would be due at 64.
    clock.callAfter(10, [&] {
        fired << QStringLiteral("10@") + QString::number(clock.now());
        clock.callAfter(15, [&] { fired << QStringLiteral("25@") + QString::number(clock.now()); });
    });
    const int cancelled = clock.callAfter(30, [&] { fired << QStringLiteral("cancelled"); });
    clock.cancel(cancelled);
    // One millisecond short of the 50 timer; the advance(1) after it shows that a timer fires when
    // its due time is reached exactly.
    clock.advance(49);
    QCOMPARE(fired, QStringList({"10@10", "25@25"}));
    clock.advance(1);
    QCOMPARE(fired, QStringList({"10@10", "25@25", "50@50"}));
    QCOMPARE(clock.now(), 50);
}

void TestClockAndTweens::oneShotTimerStopsAndRestarts()
{
    OneShotTimer timer(50);
    QSignalSpy fired(&timer, &OneShotTimer::fired);
    timer.start();
    // Restarted at 30, the timer is due at 80: nothing at 60, one signal at 80. Without the
    // restart it would have fired at 50.
    Clock::instance().advance(30);
    timer.start(); // restart: counts from now
    Clock::instance().advance(30);
    QCOMPARE(fired.count(), 0);
    Clock::instance().advance(20);
    QCOMPARE(fired.count(), 1);
    QVERIFY(!timer.isRunning());
    timer.start();
    timer.stop();
    Clock::instance().advance(100);
    QCOMPARE(fired.count(), 1);
}

void TestClockAndTweens::spacedStepsRunApartUntilDoneOrStopped()
{
    QList<qint64> at;
    auto steps = std::make_unique<SpacedSteps>(50);
    // Returning true asks for another step. The third call finds three entries and returns false,
    // which ends the run by itself.
    const auto step = [&at] {
        at << Clock::instance().now();
        return at.size() < 3;
    };
    steps->start(step);
    // Starting again while steps are being taken changes nothing.
    steps->start(step);
    Clock::instance().advance(500);
    // The first step comes one full interval after start(), not at once. A second run from the
    // repeated start() would show up as extra entries.
    QCOMPARE(at, (QList<qint64>{50, 100, 150}));
    QVERIFY(!steps->running());

    at.clear();
    steps->start(step);
    Clock::instance().advance(50);
    // The one step taken returned true, so another is pending when stop() is called.
    steps->stop();
    Clock::instance().advance(500);
    QCOMPARE(at.size(), 1);

    // Going away takes a pending step with it.
    steps->start(step);
    steps.reset();
    Clock::instance().advance(500);
    QCOMPARE(at.size(), 1);
}

void TestClockAndTweens::tweenReachesItsEndOnTime_data()
{
    QTest::addColumn<int>("ease");
    QTest::newRow("quadratic out") << int(Ease::QuadOut);
    QTest::newRow("linear") << int(Ease::Linear);
    QTest::newRow("quintic out") << int(Ease::QuintOut);
}

void TestClockAndTweens::tweenReachesItsEndOnTime()
{
    QFETCH(int, ease);
    QObject target;
    target.setProperty("x", 0.0);
    bool completed = false;
    // The duration is in seconds while the clock counts milliseconds: 0.25 is 250, so the advance
    // of 125 lands halfway.
    Tween::to(&target, "x", 100, 0.25, Ease(ease), [&completed] { completed = true; });
    QVERIFY(Tween::isTweening(&target));
    Clock::instance().advance(125);
    const double halfway = target.property("x").toDouble();
    QVERIFY(halfway > 0 && halfway < 100);
    if (Ease(ease) == Ease::Linear) {
        // A tolerance of 8 on a way of 100 equals 20 ms of travel, room for a tween that moves in
        // steps.
        QVERIFY(qAbs(halfway - 50) < 8);
    } else {
        // At half time quadratic out stands near 75 and quintic out near 97, both well clear of
        // 60.
        QVERIFY(halfway > 60); // ease-out runs ahead of linear
    }
    // This reaches 265, just past the end at 250; the value must be exactly 100, with no
    // overshoot.
    Clock::instance().advance(140);
    QVERIFY(completed);
    QCOMPARE(target.property("x").toDouble(), 100.0);
    QVERIFY(!Tween::isTweening(&target));
}

void TestClockAndTweens::killStopsWhereItIs()
{
    QObject target;
    target.setProperty("y", 0.0);
    bool completed = false;
    Tween::to(&target, "y", 200, 1.0, Ease::Linear, [&completed] { completed = true; });
    Tween::to(&target, "opacity", 0, 1.0);
    Clock::instance().advance(500);
    const double stoppedAt = target.property("y").toDouble();
    // Ends both tweens of the object. The value stays where it was instead of jumping to 200, and
    // the completion callback is not called.
    Tween::killTweensOf(&target);
    Clock::instance().advance(1000);
    QCOMPARE(target.property("y").toDouble(), stoppedAt);
    QVERIFY(!completed);
    QVERIFY(!Tween::isTweening(&target));
}

void TestClockAndTweens::tweenDiesWithItsTarget()
{
    auto* target = new QObject;
    target->setProperty("x", 0.0);
    Tween::to(target, "x", 10, 1.0);
    delete target;
    Clock::instance().advance(2000); // no step touches the gone target
}

void TestClockAndTweens::eases_data()
{
    QTest::addColumn<int>("ease");
    QTest::addColumn<double>("progress");
    QTest::addColumn<double>("expected");
    // Quadratic out is 1 - (1 - p)^2, giving 0.75 at 0.5; quintic out uses the fifth power, giving
    // 1 - 1/32. Unclamped, the last two rows would give -3 and 2.
    QTest::newRow("quad 0.5") << int(Ease::QuadOut) << 0.5 << 0.75;
    QTest::newRow("quint 0.5") << int(Ease::QuintOut) << 0.5 << 1 - 1.0 / 32;
    QTest::newRow("linear 0.3") << int(Ease::Linear) << 0.3 << 0.3;
    QTest::newRow("clamped below") << int(Ease::QuadOut) << -1.0 << 0.0;
    QTest::newRow("clamped above") << int(Ease::QuintOut) << 2.0 << 1.0;
}

void TestClockAndTweens::eases()
{
    QFETCH(int, ease);
    QFETCH(double, progress);
    QFETCH(double, expected);
    QCOMPARE(applyEase(Ease(ease), progress), expected);
}

void TestClockAndTweens::todayCanBeFixed()
{
    // Manual mode holds back now() but not the date, which still follows the system until
    // setToday().
    QCOMPARE(Clock::instance().today(), QDate::currentDate());
    Clock::instance().setToday(QDate(2014, 3, 30));
    QCOMPARE(Clock::instance().today(), QDate(2014, 3, 30));
    // Since reset() drops the fixed date, init() also keeps it from reaching another test.
    Clock::instance().reset();
    QCOMPARE(Clock::instance().today(), QDate::currentDate());
}

QTEST_GUILESS_MAIN(TestClockAndTweens)
#include "tst_ClockAndTweens.moc"
