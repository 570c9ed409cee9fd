/*
 * Runs throws to their end on a clock stepped by hand and checks the recorded path. A helper
 * starts the tween, collects the value and time of each update and returns them with the resting
 * value announced at the start. The table-driven test applies general bounds on speed, overshoot
 * and duration to many throws, while the later tests pin down exact distances and times for single
 * cases. The clock is shared by the process, so state is reset before each test and times are
 * taken relative to the start of the throw.
 */
#include "AppHarness.h"

#include "platform/Clock.h"
#include "platform/ThrowTween.h"

#include <QtTest>

#include <cmath>
#include <vector>

// The promises of the throw curve, checked frame by frame: it starts at the thrown
// speed, never jumps, overshoots a limit only briefly and by a bounded amount, and
// comes to rest within the limits in no more than the longest duration.
class ThrowTweenTest : public QObject
{
    Q_OBJECT

private:
    // Entries of values and times with the same index belong to the same update; the starting
    // position itself isn't recorded.
    struct Run
    {
        std::vector<double> values;
        std::vector<qint64> times;
        int completions = 0;
        double rest = 0;
    };

    static Run fly(double from, const ThrowTween::Throw& settings)
    {
        Run run;
        QObject target;
        const qint64 start = Clock::instance().now();
        ThrowTween* tween = ThrowTween::run(
            &target, from, settings,
            [&run, start](double value) {
                run.values.push_back(value);
                run.times.push_back(Clock::instance().now() - start);
            },
            [&run] { ++run.completions; });
        // Read before the first frame, so comparing it with the last value shows that the tween
        // knew its end from the start.
        run.rest = tween->restingValue();
        // The frame limit keeps a tween that never completes from hanging the test; completions
        // then stays 0 and the comparison in the table-driven test fails.
        for (int frame = 0; frame < 1000 && run.completions == 0; ++frame) {
            Clock::instance().advance(Clock::FRAME_MS);
        }
        return run;
    }

    // Sets four fields and leaves the longest duration and the overshoot tolerance at their
    // defaults, which the checks read back from the settings.
    static ThrowTween::Throw throwOf(double velocity, double min, double max, double resistance = 300)
    {
        ThrowTween::Throw settings;
        settings.velocity = velocity;
        settings.min = min;
        settings.max = max;
        settings.resistance = resistance;
        return settings;
    }

private slots:
    void init() { AppHarness::resetProcessState(); }

    void keepsItsPromises_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("velocity");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("resistance");
        QTest::newRow("gentle glide inside") << 0.0 << -500.0 << -2000.0 << 0.0 << 300.0;
        QTest::newRow("fast throw into the lower limit") << -100.0 << -4000.0 << -1500.0 << 0.0 << 300.0;
        QTest::newRow("fast throw into the upper limit") << -1000.0 << 4000.0 << -1500.0 << 0.0 << 300.0;
        QTest::newRow("from the limit outwards") << 0.0 << 2000.0 << -1500.0 << 0.0 << 300.0;
        // At this resistance the throw would take 40000 / 300, about 133 seconds, so only the
        // longest duration can end it in time. The lower limit is far enough away to play no part.
        QTest::newRow("very fast, capped at five seconds") << 0.0 << -40000.0 << -1e6 << 0.0 << 300.0;
        QTest::newRow("iPhone resistance") << -100.0 << -4000.0 << -1500.0 << 0.0 << 1000.0;
        QTest::newRow("held past the upper limit") << 120.0 << 0.0 << -1500.0 << 0.0 << 300.0;
        QTest::newRow("past the upper limit moving out") << 120.0 << 900.0 << -1500.0 << 0.0 << 300.0;
        QTest::newRow("past the upper limit, thrown inside") << 120.0 << -1200.0 << -1500.0 << 0.0 << 300.0;
        QTest::newRow("past the upper limit, thrown to the lower") << 120.0 << -9000.0 << -1500.0 << 0.0 << 300.0;
        QTest::newRow("past the lower limit, nudged back") << -1560.0 << 60.0 << -1500.0 << 0.0 << 300.0;
        QTest::newRow("no room at all") << 0.0 << -3000.0 << 0.0 << 0.0 << 300.0;
        QTest::newRow("limits given the wrong way round") << -100.0 << -4000.0 << 0.0 << -1500.0 << 300.0;
    }

    void keepsItsPromises()
    {
        QFETCH(double, from);
        QFETCH(double, velocity);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, resistance);
        const ThrowTween::Throw settings = throwOf(velocity, min, max, resistance);
        // Sorting the limits lets the row with swapped limits be judged by the same checks as the
        // others.
        const double low = qMin(min, max);
        const double high = qMax(min, max);
        const Run run = fly(from, settings);

        QCOMPARE(run.completions, 1);
        QVERIFY(!run.values.empty());
        const double last = run.values.back();
        QCOMPARE(last, run.rest);
        QVERIFY2(last >= low && last <= high, qPrintable(QString::number(last)));
        // Updates arrive on frames, so the last one may fall up to a frame after the duration has
        // run out.
        QVERIFY(run.times.back() <= qint64(settings.maxDuration * 1000) + Clock::FRAME_MS);

        // No jumps: no frame moves faster than the throw, plus what a return from beyond a limit needs.
        const double outside = from > high ? from - high : from < low ? low - from : 0;
        // A start at 120 with an upper limit of 0 is 120 outside. Held still there, its speed is
        // 0, so the whole allowance comes from the return: one and a half times the average speed
        // needed to cover 120 within the tolerance.
        const double fastest = std::abs(velocity) + 1.5 * outside / settings.overshootTolerance + 1e-6;
        // Starting from the thrown position at time 0 puts the first frame under the same speed
        // check as the rest.
        double previous = from;
        qint64 previousTime = 0;
        qint64 beyondMs = 0;
        double furthest = 0;
        for (size_t i = 0; i < run.values.size(); ++i) {
            const double step = std::abs(run.values[i] - previous);
            const double seconds = double(run.times[i] - previousTime) / 1000.0;
            QVERIFY2(step <= fastest * seconds, qPrintable(QStringLiteral("frame %1 moved %2").arg(i).arg(step)));
            const double beyond = run.values[i] > high ? run.values[i] - high : run.values[i] < low ? low - run.values[i] : 0;
            // A frame that ends beyond a limit is counted in full, even if the limit was crossed
            // partway through it, which is why the bound below leaves room for extra frames. The
            // tiny threshold ignores rounding at the limit.
            if (beyond > 1e-9) {
                beyondMs += run.times[i] - previousTime;
            }
            furthest = qMax(furthest, beyond);
            previous = run.values[i];
            previousTime = run.times[i];
        }
        // Beyond a limit only for the overshoot tolerance (plus the frame it started in) ...
        QVERIFY2(beyondMs <= qint64(settings.overshootTolerance * 1000) + 2 * Clock::FRAME_MS,
                 qPrintable(QString::number(beyondMs)));
        // ... and by at most 4/27 of the tolerance times the speed, past where it started.
        QVERIFY2(furthest <= outside + 4.0 / 27.0 * settings.overshootTolerance * std::abs(velocity) + 1e-6,
                 qPrintable(QString::number(furthest)));
    }

    void startsAtTheThrownSpeedAndGlidesToAStop()
    {
        const Run run = fly(0, throwOf(-600, -5000, 0));
        // The first frame covers about 16 ms at nearly -600 units per second.
        const double firstSpeed = run.values[0] / (double(run.times[0]) / 1000.0);
        QVERIFY2(firstSpeed < -570 && firstSpeed > -600, qPrintable(QString::number(firstSpeed)));
        // Speed only falls: each frame moves no further than the one before.
        for (size_t i = 1; i < run.values.size(); ++i) {
            QVERIFY(run.values[i] <= run.values[i - 1]);
            // Comparing two steps takes three recorded values, so the check starts at the third;
            // the small margin absorbs rounding.
            if (i >= 2) {
                QVERIFY(run.values[i - 1] - run.values[i] <= run.values[i - 2] - run.values[i - 1] + 1e-9);
            }
        }
        // It glides for |v| / resistance seconds to v * T / 5.
        QVERIFY(std::abs(run.rest - (-600.0 * 2.0 / 5.0)) < 1e-9);
        // 600 / 300 gives 2 seconds, and the resting value above is -600 * 2 / 5 = -240, far
        // inside the limits, so no limit shortens the glide.
        QVERIFY(std::abs(double(run.times.back()) - 2000.0) <= Clock::FRAME_MS);
    }

    void aFasterThrowGoesFurtherAndAStifferOneStopsSooner()
    {
        const Run slow = fly(0, throwOf(-400, -1e6, 0));
        const Run fast = fly(0, throwOf(-800, -1e6, 0));
        const Run stiff = fly(0, throwOf(-800, -1e6, 0, 1000));
        // Values run downwards, so a smaller rest is further away. By |v| / resistance and v * T /
        // 5, the slow throw ends near -107, the fast one near -427 and the stiff one at -128 after
        // 0.8 seconds instead of about 2.7.
        QVERIFY(fast.rest < slow.rest);
        QVERIFY(stiff.rest > fast.rest);
        QVERIFY(stiff.times.back() < fast.times.back());
    }

    void aStillThrowEndsOnTheNextFrame()
    {
        const Run run = fly(-42, throwOf(0, -100, 0));
        // Without speed and inside its limits, the tween still reports one value, its starting
        // point, before it completes.
        QCOMPARE(run.values.size(), size_t(1));
        QCOMPARE(run.values[0], -42.0);
        QVERIFY(run.times[0] <= Clock::FRAME_MS);
    }

    void aThrowPastALimitSettlesOnIt()
    {
        const Run run = fly(-100, throwOf(-4000, -1500, 0));
        QCOMPARE(run.rest, -1500.0);
        // The throw must really pass the limit on its way; a path that merely stopped at -1500
        // would satisfy the check above but not this one.
        QVERIFY(*std::min_element(run.values.begin(), run.values.end()) < -1500.0);
    }
};

QTEST_MAIN(ThrowTweenTest)
#include "tst_ThrowTween.moc"
