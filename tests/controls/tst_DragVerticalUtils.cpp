/*
 * Drives a DragVerticalUtils with scripted finger gestures and checks where the content stops and
 * which drag events are heard. build() makes a stage, a list and an enabled scroller, drag() plays
 * a gesture on the manual clock, and settle() runs out the throw or the return that follows.
 * Events and their coordinates are collected in two parallel lists. Since nothing moves between
 * clock advances, a test can look at the content at the moment of release, in mid-throw and at
 * rest.
 */
#include "ControlsStage.h"

#include "platform/render/BitmapCacheMask.h"
#include "platform/Clock.h"
#include "platform/render/Sprite.h"
#include "platform/Tween.h"
#include "utils/DragVerticalUtils.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QPen>
#include <QtTest>

namespace {
// Both the top of the window and the y of the content at its upper limit. A list 3000 units tall
// can therefore scroll from 100 down to 100 - (3000 - 800) = -2100.
constexpr qreal TOP = 100;
constexpr qreal WINDOW = 800;

// The pause comes before the move, so ten steps of -10 units and 20 ms make 100 units up in 200
// ms, or 500 units per second.
struct Step
{
    qreal dy;
    qint64 ms;
};
using Gesture = QList<Step>;
}
// Lets a gesture travel through a test data column. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Gesture)

// A list of the given height in a window of 800 units whose top is at y 100.
class DragVerticalUtilsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ControlsStage> _world;
    // The scene owns both sprites, so these pointers hold only from build() until cleanup() drops
    // the stage.
    Sprite* _screen = nullptr;
    Sprite* _content = nullptr;
    std::unique_ptr<DragVerticalUtils> _scroller;
    // One entry is added to each list per event, so the same index in both means the same event.
    QStringList _events;
    QList<QPointF> _coordinates;

    // Each test calls this first, as the content height, overshoot and system name differ between
    // them. The system name has to reach the stage before the scroller is made, because it affects
    // the throw.
    void build(qreal contentHeight, bool overshoot = true, const QString& os = QStringLiteral("Android 14"))
    {
        _world = std::make_unique<ControlsStage>(os);
        _screen = new Sprite;
        _world->add(_screen);
        _content = new Sprite(_screen);
        _content->setY(TOP);
        auto* list = new QGraphicsRectItem(0, 0, 640, contentHeight, _content);
        list->setBrush(QColor(0xEE, 0xEE, 0xEE));
        list->setPen(Qt::NoPen);
        _scroller = std::make_unique<DragVerticalUtils>();
        // Connected before enable() so that the lists hold the scroller's events from the start.
        connect(_scroller.get(), &DragVerticalUtils::dragEvent, this, [this](const DragEvent& event) {
            _events << event.type();
            _coordinates << event.coordinates();
        });
        _scroller->enable(_content, QRectF(0, TOP, 640, WINDOW), {.overshoot = overshoot});
    }

    // A finger put down at y, moved by each step after its pause, then lifted.
    qreal drag(qreal y, const Gesture& gesture, qint64 holdMs = 0)
    {
        _world->stage()->press(QPointF(320, y));
        for (const Step& step : gesture) {
            Clock::instance().advance(step.ms);
            y += step.dy;
            _world->stage()->move(QPointF(320, y));
        }
        // Time passed here counts towards the press without any movement, which lowers or cancels
        // the throw.
        Clock::instance().advance(holdMs);
        _world->stage()->release(QPointF(320, y));
        // The clock has not moved since the release, so this is the position before any throw or
        // return has begun to run.
        return _content->y();
    }

    static Gesture steps(int count, qreal dy, qint64 ms)
    {
        return Gesture(count, Step{dy, ms});
    }

    // Six seconds outlast the throws and returns that these tests wait for. The whole span is
    // played at once on the manual clock.
    void settle() { Clock::instance().advance(6000); }

private slots:
    // Runs after each data row too. The scroller goes before the stage and content it works on,
    // and the lists are emptied so that the next row starts counting from nothing.
    void cleanup()
    {
        _scroller.reset();
        _world.reset();
        _events.clear();
        _coordinates.clear();
    }

    // A list of 300 units fits the window, so it has nowhere to scroll. A pull of 100 units
    // stretches it by 50 either way.
    void shortContentFollowsAtHalfSpeedAndReturns_data()
    {
        QTest::addColumn<qreal>("pull");
        QTest::addColumn<qreal>("stretched");
        QTest::newRow("down") << 100.0 << TOP + 50;
        QTest::newRow("up") << -100.0 << TOP - 50;
    }

    void shortContentFollowsAtHalfSpeedAndReturns()
    {
        QFETCH(qreal, pull);
        QFETCH(qreal, stretched);
        build(300);
        const qreal let = drag(250, steps(10, pull / 10, 16));
        QCOMPARE(let, stretched);
        // The press sends START with the content's position, and the first real movement sends
        // INIT, whose coordinates are a fixed (-1, -1) and not a place.
        QCOMPARE(_events.mid(0, 2), (QStringList{DragEvent::START, DragEvent::INIT}));
        QCOMPARE(_coordinates.first(), QPointF(0, TOP));
        QCOMPARE(_coordinates.at(1), QPointF(-1, -1));
        settle();
        QCOMPARE(_content->y(), TOP);
        QCOMPARE(_events.last(), DragEvent::END);
        QVERIFY(!_scroller->isDragging());
    }

    // With overshoot off, content that fits does not begin to scroll, so there is no INIT, yet the
    // press still ends with END.
    void shortContentWithoutOvershootStaysAndRowsTakeTaps()
    {
        build(300, false);
        auto* row = new Sprite(_content);
        auto* face = new QGraphicsRectItem(0, 0, 640, 100, row);
        face->setBrush(Qt::white);
        int taps = 0;
        _world->stage()->listen(row, PointerEvent::Tap, [&taps](PointerEvent&) { ++taps; });

        // The finger goes from y 150 to 300 and leaves the row, which spans 100 to 200. Only the
        // separate tap afterwards may count.
        drag(150, steps(5, 30, 16));
        QCOMPARE(_content->y(), TOP);
        QVERIFY(!_events.contains(DragEvent::INIT));
        _world->tap(QPointF(320, 150));
        QCOMPARE(taps, 1);
        settle();
        QCOMPARE(_content->y(), TOP);
        QCOMPARE(_events.last(), DragEvent::END);
    }

    void everyMoveAsksForAnImmediateRedraw()
    {
        build(3000);
        // Taking the count before the gesture leaves out earlier requests. Seven moves must add
        // exactly seven, so neither the press nor the release may ask for one.
        const int before = _world->stage()->redrawRequests();
        drag(600, steps(7, -10, 16));
        QCOMPARE(_world->stage()->redrawRequests() - before, 7);
    }

    // The glides come to about -166.7 units over 1.67 s and -50 units over 0.5 s, added to the 100
    // units the finger has already moved the list.
    void flickThrowsAtTheAverageSpeed_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<qreal>("glide");
        // -500 units per second glide for |v| / resistance seconds with a quintic ease-out: v * T / 5.
        QTest::newRow("resistance 300") << "Android 14" << -500.0 * (500.0 / 300.0) / 5;
        QTest::newRow("iPhone, resistance 1000") << "iPhone OS 8.1" << -500.0 * (500.0 / 1000.0) / 5;
    }

    void flickThrowsAtTheAverageSpeed()
    {
        QFETCH(QString, os);
        QFETCH(qreal, glide);
        build(5000, true, os);
        // 100 units up in 200 ms.
        const qreal let = drag(600, steps(10, -10, 20));
        QCOMPARE(let, TOP - 100);
        Clock::instance().advance(Clock::FRAME_MS);
        // The finger is up, but a fast throw still counts as dragging.
        QVERIFY(_scroller->isDragging());
        settle();
        QVERIFY(qAbs(_content->y() - (TOP - 100 + glide)) < 0.01);
        QCOMPARE(_events.first(), DragEvent::START);
        QCOMPARE(_events.at(1), DragEvent::INIT);
        // A thrown drag sends END more than once, so a listener cannot take the first one to mean
        // that the content is at rest.
        QVERIFY(_events.count(DragEvent::END) >= 2);
        QCOMPARE(_events.last(), DragEvent::END);
        QCOMPARE(_scroller->velocity(), 0.0);
    }

    // The value is the distance covered in one frame, not in a second, and its sign is opposite to
    // the change in y.
    void velocityIsTheLastThrowStep()
    {
        build(5000);
        drag(600, steps(10, -10, 20));
        // Two steps: the first is measured from a throw y that starts at 0.
        Clock::instance().advance(2 * Clock::FRAME_MS);
        // About 500 units per second over one frame, slowing; positive while the content moves up.
        QVERIFY2(_scroller->velocity() > 6 && _scroller->velocity() < 8.1, qPrintable(QString::number(_scroller->velocity())));
    }

    void holdingOverHalfASecondThrowsNothing_data()
    {
        QTest::addColumn<qreal>("pull");
        QTest::addColumn<qreal>("rest");
        QTest::newRow("inside the bounds") << -100.0 << TOP - 100;
        QTest::newRow("pulled past the top") << 100.0 << TOP;
    }

    void holdingOverHalfASecondThrowsNothing()
    {
        QFETCH(qreal, pull);
        QFETCH(qreal, rest);
        build(5000);
        // The press lasts 5 x 20 + 450 = 550 ms in all, although the hold alone is under half a
        // second. The list then stays where it was left, or returns to the top if it was pulled
        // past it.
        drag(600, steps(5, pull / 5, 20), 450);
        settle();
        QCOMPARE(_content->y(), rest);
    }

    void pressDuringFastThrowStopsItAndKeepsDragging()
    {
        // The list is this tall so that the throw cannot reach its end: 3000 units per second give
        // a glide of 3000 x 10 / 5 = 6000 units, and there are 19200 to scroll.
        build(20000);
        // 300 units in 100 ms: -3000 units per second.
        drag(900, steps(5, -60, 20));
        Clock::instance().advance(100);
        QVERIFY(_scroller->isDragging());
        _events.clear();
        _world->stage()->press(QPointF(320, 500));
        const qreal caught = _content->y();
        Clock::instance().advance(1000);
        QCOMPARE(_content->y(), caught);
        // INIT without START shows that the press carries on the running drag, with no new press
        // announced.
        QCOMPARE(_events, QStringList{DragEvent::INIT});
    }

    void pressDuringSlowTailIsANewPress()
    {
        build(20000);
        drag(900, steps(5, -20, 20));
        // Steps one frame at a time to catch the gap where the throw is too slow to count as
        // dragging but its tween still runs. A longer advance could jump over it.
        while (_scroller->isDragging()) {
            Clock::instance().advance(Clock::FRAME_MS);
        }
        QVERIFY(Tween::isTweening(_content));
        _events.clear();
        _world->stage()->press(QPointF(320, 500));
        QCOMPARE(_events, QStringList{DragEvent::START});
        QCOMPARE(_coordinates.last(), _content->pos());
    }

    void forceStopLeavesTheContentWhereItIs()
    {
        build(20000);
        drag(900, steps(5, -60, 20));
        Clock::instance().advance(100);
        // Makes sure the content is really moving, as stopping a list at rest would prove nothing.
        QVERIFY(_scroller->velocity() != 0);
        _events.clear();
        _scroller->forceStop();
        const qreal stopped = _content->y();
        QCOMPARE(_events, QStringList{DragEvent::END});
        QVERIFY(!_scroller->isDragging());
        QCOMPARE(_scroller->velocity(), 0.0);
        Clock::instance().advance(1000);
        QCOMPARE(_content->y(), stopped);
        // Still a single END after another second, so the stopped throw does not report its own
        // finish later.
        QCOMPARE(_events, QStringList{DragEvent::END});
    }

    void contentAlwaysComesToRestWithinBounds_data()
    {
        QTest::addColumn<qreal>("height");
        QTest::addColumn<bool>("overshoot");
        QTest::addColumn<QString>("os");
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<qint64>("hold");
        const QString android = QStringLiteral("Android 14");
        QTest::newRow("hard flick up to the end") << 3000.0 << true << android << steps(4, -150, 16) << qint64(0);
        QTest::newRow("hard flick down at the top") << 3000.0 << true << android << steps(4, 150, 16) << qint64(0);
        QTest::newRow("iPhone hard flick up") << 3000.0 << true << QStringLiteral("iPhone OS 7.1") << steps(4, -150, 16) << qint64(0);
        QTest::newRow("slow drag") << 3000.0 << true << android << steps(20, -5, 40) << qint64(0);
        QTest::newRow("pulled past the end, let go fast")
            << 1200.0 << true << android << steps(10, -80, 16) << qint64(0);
        // Goes 800 units up and 180 back, so the release speed points down while the content is
        // still beyond its end.
        QTest::newRow("pulled past the end and back") << 1200.0 << true << android
                                                      << (steps(10, -80, 16) + steps(3, 60, 16)) << qint64(0);
        QTest::newRow("pulled past the end, held") << 1200.0 << true << android << steps(10, -80, 16) << qint64(600);
        QTest::newRow("no overshoot, flick into the end")
            << 1200.0 << false << android << steps(10, -80, 16) << qint64(0);
        QTest::newRow("short content flick") << 300.0 << true << android << steps(3, -100, 16) << qint64(0);
        QTest::newRow("tap") << 3000.0 << true << android << Gesture() << qint64(0);
        // Turns round twice within one press, so the direction at release differs from the one
        // just before.
        QTest::newRow("zigzag") << 3000.0 << true << android
                                << (steps(3, -100, 16) + steps(3, 100, 16) + steps(2, -120, 16)) << qint64(0);
    }

    void contentAlwaysComesToRestWithinBounds()
    {
        QFETCH(qreal, height);
        QFETCH(bool, overshoot);
        QFETCH(QString, os);
        QFETCH(Gesture, gesture);
        QFETCH(qint64, hold);
        build(height, overshoot, os);
        // For 3000 units this is -2100 and for 1200 it is -300. A list of 300 gives 100 - 0 = 100,
        // so its only resting place is the top.
        const qreal lowest = TOP - qMax<qreal>(0, height - WINDOW);
        // Start part way down the list so that both ends are reachable.
        if (height > WINDOW) {
            _content->setY(TOP - 100);
        }
        drag(250, gesture, hold);
        settle();
        QVERIFY(!Tween::isTweening(_content));
        // The tiny margin allows for rounding in the tween's arithmetic, not for a visible gap.
        QVERIFY2(_content->y() <= TOP + 1e-9 && _content->y() >= lowest - 1e-9, qPrintable(QString::number(_content->y())));
        QVERIFY(!_scroller->isDragging());
        QCOMPARE(_events.last(), DragEvent::END);
    }

    void triggerTakesOverAPressThatMoved()
    {
        build(3000);
        // A screen that hands the press to the scroller once it has moved.
        _scroller->disable();
        // The handler captures its own handle by reference, because listen() returns it only after
        // the lambda is made. It is read when the first move arrives, and unlistening at once
        // makes the handover happen a single time.
        int handOver = _world->stage()->listen(nullptr, PointerEvent::Move, [this, &handOver](PointerEvent& event) {
            _world->stage()->unlisten(handOver);
            _scroller->enable(_content, QRectF(0, TOP, 640, WINDOW), {.overshoot = false});
            _scroller->trigger(event);
        });
        drag(600, steps(6, -20, 16));
        QCOMPARE(_events.mid(0, 2), (QStringList{DragEvent::START, DragEvent::INIT}));
        // Six moves of 20 units scroll only 100, because the move that is handed over serves as
        // the starting point.
        QCOMPARE(_content->y(), TOP - 100);
    }

    void disableStopsPressesAndResetBoundsWaitsForTheNextPress()
    {
        build(3000);
        _scroller->disable();
        drag(600, steps(5, -20, 16));
        QVERIFY(_events.isEmpty());
        QCOMPARE(_content->y(), TOP);

        _scroller->enable(_content, QRectF(0, TOP, 640, WINDOW), {.overshoot = false});
        _world->stage()->press(QPointF(320, 600));
        _scroller->resetBounds(QRectF(0, TOP, 640, 2900));
        _world->stage()->move(QPointF(320, 100));
        // This press still scrolls over the old window.
        QCOMPARE(_content->y(), TOP - 500);
        _world->stage()->release(QPointF(320, 100));
        settle();
        _world->stage()->press(QPointF(320, 600));
        _world->stage()->move(QPointF(320, 100));
        // The finger again travels 500 units, but the new window of 2900 leaves 3000 - 2900 = 100
        // units to scroll.
        QCOMPARE(_content->y(), TOP - 100);
    }

    void endDragEndsThePressAsAReleaseDoes()
    {
        build(3000);
        _world->stage()->press(QPointF(320, 600));
        _world->stage()->move(QPointF(320, 500));
        _world->stage()->move(QPointF(320, 400));
        _scroller->endDrag();
        settle();
        _world->stage()->move(QPointF(320, 100));
        QCOMPARE(_events.last(), DragEvent::END);
        // The two moves before endDrag() bring the content to -100. Had the later move still
        // counted, it would have gone 300 further to -400, below the limit of -200.
        QVERIFY(_content->y() > TOP - 300);
    }

    void aScrollerDiscardedFromItsOwnSignalStopsAndGoesLater()
    {
        build(3000);
        // The scroller deletes itself after discard(), so the unique pointer has to let go of it
        // first. The QPointer turns null when the object is gone.
        QPointer<DragVerticalUtils> scroller = _scroller.release();
        // Slots run in the order they were connected, so the recorder from build() notes START
        // before this one discards the scroller.
        connect(scroller, &DragVerticalUtils::dragEvent, this, [scroller](const DragEvent& event) {
            if (event.type() == DragEvent::START) {
                scroller->discard();
            }
        });
        drag(600, steps(5, -40, 16));
        settle();
        // Nothing is heard from it after the drag began.
        QCOMPARE(_events, QStringList{DragEvent::START});
        const qreal stoppedAt = _content->y();
        drag(600, steps(5, -40, 16));
        QCOMPARE(_content->y(), stoppedAt);
        QVERIFY(scroller);
        // Deletion is deferred because the object is still sending its signal when it is
        // discarded. The test has to deliver that event by hand to see it go.
        QCoreApplication::sendPostedEvents(scroller, QEvent::DeferredDelete);
        QVERIFY(!scroller);
    }

    void bitmapCacheMaskIsTheWindowOntoTheContent()
    {
        build(3000);
        _scroller->disable();
        auto* row = new QGraphicsRectItem(0, 0, 640, 200, _content);
        row->setBrush(QColor(0x6B, 0x3E, 0x99));
        row->setPen(Qt::NoPen);
        auto* rowObject = new Sprite(_content);
        auto* rowHit = new QGraphicsRectItem(0, 300, 640, 100, rowObject);
        rowHit->setBrush(QColor(0x15, 0x7E, 0xFB));
        int rowTaps = 0;
        _world->stage()->listen(rowObject, PointerEvent::Tap, [&rowTaps](PointerEvent&) { ++rowTaps; });

        // The mask puts itself between the content and its parent, which the next two checks
        // confirm. Its window of 500 units ends at y 600, so a point at 700 is over the content
        // but outside the mask.
        auto* mask = new BitmapCacheMask(_content, QRectF(0, TOP, 640, 500));
        QCOMPARE(_content->parentItem(), mask);
        QCOMPARE(mask->parentItem(), _screen);
        _scroller->enable(_content, QRectF(0, TOP, 640, 500), {.mask = mask, .bitmapCaching = true});
        QVERIFY(mask->bitmapCaching());

        // Outside the window the content neither shows nor takes presses.
        QCOMPARE(_world->stage()->hitTest(QPointF(320, 700)), nullptr);
        const QImage plain = _world->render(QRectF(0, 0, 640, 1136));
        QVERIFY(ControlsStage::near(plain.pixel(320, 150), QColor(0x6B, 0x3E, 0x99)));
        QVERIFY(ControlsStage::near(plain.pixel(320, 1000), Qt::white));

        // In bitmap mode the picture is the snapshot, and it follows the content.
        _scroller->setBitmapMode(true);
        QVERIFY(mask->bitmapMode());
        QVERIFY(ControlsStage::looksAlike(_world->render(QRectF(0, 0, 640, 1136)), plain));
        // Slow moves and a long hold make sure there is no throw. At y 0 the first row covers 0 to
        // 200 and the second 300 to 400, which the sampled points rely on.
        drag(560, steps(5, -20, 100), 600);
        QCOMPARE(_content->y(), TOP - 100);
        const QImage moved = _world->render(QRectF(0, 0, 640, 1136));
        QVERIFY(ControlsStage::near(moved.pixel(320, 150), QColor(0x6B, 0x3E, 0x99)));
        QVERIFY(ControlsStage::near(moved.pixel(320, 350), QColor(0x15, 0x7E, 0xFB)));
        // The real rows still take taps under the picture.
        _world->tap(QPointF(320, 350));
        QCOMPARE(rowTaps, 1);

        _scroller->setBitmapMode(false);
        QVERIFY(ControlsStage::looksAlike(_world->render(QRectF(0, 0, 640, 1136)), moved));

        _scroller->disable();
        _scroller->dispose();
        // dispose() takes the mask out again and gives the content back to its old parent. Without
        // the clipping, a point at y 1000 hits the list.
        QCOMPARE(_content->parentItem(), _screen);
        QCOMPARE(_content->opacity(), 1.0);
        QVERIFY(_world->stage()->hitTest(QPointF(320, 1000)) != nullptr);
    }
};

QTEST_MAIN(DragVerticalUtilsTest)
#include "tst_DragVerticalUtils.moc"
