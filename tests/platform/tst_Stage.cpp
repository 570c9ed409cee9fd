/*
 * Sends presses, moves and releases to a Stage at chosen points and records which listeners hear
 * them, in what order and with which target. An event starts at the item hit and climbs through
 * its parents to the listeners registered with nullptr, which stand for the stage itself. Most
 * tests append names to a list, so one comparison shows both who heard and who did not. State
 * carries over between the steps of a test: listeners stay registered and a press stays open until
 * it is released or cancelled, so the steps can't be reordered freely.
 */
#include "platform/render/Sprite.h"
#include "platform/Stage.h"

#include <QGraphicsRectItem>
#include <QTest>

#include <memory>

namespace {
// A box that takes input over its rectangle.
class Box : public Sprite
{
public:
    // The rectangle is in the box's own coordinates and the box itself stays at (0, 0). Nested
    // boxes therefore share the stage's coordinates: a press at (15, 15) is also (15, 15) in a box
    // whose rectangle starts at (10, 10).
    Box(const QRectF& rect, QGraphicsItem* parent = nullptr)
        : Sprite(parent)
        , _rect(rect)
    {
    }
    QRectF boundingRect() const override { return _rect; }

private:
    QRectF _rect;
};
}

class TestStage : public QObject
{
    Q_OBJECT
private slots:
    void pressBubblesFromTargetToStage();
    void stoppingPropagation();
    void tapNeedsPressAndReleaseOnTheSameObject();
    void movesBubbleFromTheObjectUnderTheFinger();
    void aCancelledPressEndsAsNoPressOnAnything();
    void aSubscriptionListensUntilItsHandleGoes();
    void mouseFlagsChooseTheTarget();
    void listenersGoWithTheirObject();
};

void TestStage::pressBubblesFromTargetToStage()
{
    Stage stage;
    auto* outer = new Box(QRectF(0, 0, 100, 100));
    stage.addItem(outer);
    auto* inner = new Box(QRectF(10, 10, 20, 20), outer);
    QStringList heard;
    stage.listen(inner, PointerEvent::Press, [&](PointerEvent& e) {
        heard << "inner";
        QCOMPARE(e.target(), inner);
        QCOMPARE(e.currentTarget(), inner);
        QCOMPARE(e.posIn(inner), QPointF(15, 15));
    });
    // Kept outside the listener because outer also hears the second press, whose target is outer
    // itself. After the first press it must be inner: the target stays the same while the event
    // climbs.
    QGraphicsObject* targetSeenByOuter = nullptr;
    stage.listen(outer, PointerEvent::Press, [&](PointerEvent& e) {
        heard << "outer";
        targetSeenByOuter = e.target();
    });
    stage.listen(nullptr, PointerEvent::Press, [&](PointerEvent&) { heard << "stage"; });
    stage.press(QPointF(15, 15));
    QCOMPARE(heard, QStringList({"inner", "outer", "stage"}));
    QCOMPARE(targetSeenByOuter, inner);
    heard.clear();
    stage.press(QPointF(50, 50));
    QCOMPARE(heard, QStringList({"outer", "stage"}));
    heard.clear();
    // Nothing lies at this point, yet the stage's own listeners still hear the press.
    stage.press(QPointF(500, 500));
    QCOMPARE(heard, QStringList({"stage"}));
}

void TestStage::stoppingPropagation()
{
    Stage stage;
    auto* box = new Box(QRectF(0, 0, 100, 100));
    stage.addItem(box);
    QStringList heard;
    stage.listen(box, PointerEvent::Release, [&](PointerEvent& e) {
        heard << "first";
        e.stopPropagation();
    });
    const int second = stage.listen(box, PointerEvent::Release, [&](PointerEvent&) { heard << "second"; });
    stage.listen(nullptr, PointerEvent::Release, [&](PointerEvent&) { heard << "stage"; });
    stage.release(QPointF(5, 5));
    // stopPropagation() keeps the event from climbing further, but the other listeners on the same
    // object still hear it.
    QCOMPARE(heard, QStringList({"first", "second"}));

    heard.clear();
    stage.unlisten(second);
    stage.listen(box, PointerEvent::Release, [&](PointerEvent& e) {
        heard << "immediate";
        e.stopImmediatePropagation();
    });
    // Listeners on one object are called in the order they were added. The first one is still
    // registered and runs again, then the immediate stop silences those added after it.
    stage.listen(box, PointerEvent::Release, [&](PointerEvent&) { heard << "never"; });
    stage.release(QPointF(5, 5));
    QCOMPARE(heard, QStringList({"first", "immediate"}));
}

void TestStage::tapNeedsPressAndReleaseOnTheSameObject()
{
    Stage stage;
    auto* left = new Box(QRectF(0, 0, 50, 50));
    auto* right = new Box(QRectF(60, 0, 50, 50));
    stage.addItem(left);
    stage.addItem(right);
    int leftTaps = 0;
    stage.listen(left, PointerEvent::Tap, [&](PointerEvent&) { ++leftTaps; });
    // A finger that wanders within the drag distance still taps.
    stage.press(QPointF(10, 10));
    stage.move(QPointF(16, 16));
    stage.release(QPointF(16, 16));
    QCOMPARE(leftTaps, 1);
    // Past it, the press is a drag even where nothing scrolls: cancelled, and no tap.
    int cancels = 0;
    stage.listen(left, PointerEvent::Cancel, [&](PointerEvent&) { ++cancels; });
    stage.press(QPointF(10, 10));
    // One past the limit, straight down. The press is cancelled for good: moving back and
    // releasing at the starting point must not revive the tap.
    stage.move(QPointF(10, 10 + Stage::DRAG_DISTANCE + 1));
    stage.move(QPointF(10, 10));
    stage.release(QPointF(10, 10));
    QCOMPARE(leftTaps, 1);
    QCOMPARE(cancels, 1);
    stage.press(QPointF(10, 10));
    // Pressed on one box and released on the other, with no move in between. This release also
    // ends the press, so the next one stands alone.
    stage.release(QPointF(70, 10));
    QCOMPARE(leftTaps, 1);
    stage.release(QPointF(10, 10)); // a release without a press
    QCOMPARE(leftTaps, 1);
}

void TestStage::movesBubbleFromTheObjectUnderTheFinger()
{
    Stage stage;
    auto* outer = new Box(QRectF(0, 0, 100, 100));
    stage.addItem(outer);
    auto* inner = new Box(QRectF(10, 10, 20, 20), outer);
    QStringList heard;
    QGraphicsObject* targetSeenByStage = nullptr;
    stage.listen(nullptr, PointerEvent::Move, [&](PointerEvent& e) {
        heard << "stage";
        targetSeenByStage = e.target();
    });
    stage.press(QPointF(15, 15));
    stage.move(QPointF(16, 16));
    QCOMPARE(heard, QStringList({"stage"}));
    QCOMPARE(targetSeenByStage, inner);
    // The target follows the finger and is not held by the object that was pressed.
    stage.move(QPointF(50, 50));
    QCOMPARE(targetSeenByStage, outer);

    heard.clear();
    const int onOuter = stage.listen(outer, PointerEvent::Move, [&](PointerEvent& e) {
        heard << "outer";
        QCOMPARE(e.target(), inner);
    });
    stage.move(QPointF(20, 20));
    QCOMPARE(heard, QStringList({"outer", "stage"}));
    heard.clear();
    stage.unlisten(onOuter);
    stage.listen(inner, PointerEvent::Move, [&](PointerEvent& e) {
        heard << "inner";
        e.stopPropagation();
    });
    // The first move ends at inner, which stops it. The second hits nothing and reaches only the
    // stage, so the list has one entry for each move.
    stage.move(QPointF(20, 20));
    stage.move(QPointF(500, 500));
    QCOMPARE(heard, QStringList({"inner", "stage"}));
    // A listener on the stage has to expect a null target.
    QCOMPARE(targetSeenByStage, nullptr);
}

void TestStage::aCancelledPressEndsAsNoPressOnAnything()
{
    Stage stage;
    auto* outer = new Box(QRectF(0, 0, 100, 100));
    stage.addItem(outer);
    auto* inner = new Box(QRectF(10, 10, 20, 20), outer);
    QStringList heard;
    for (const auto type : {PointerEvent::Release, PointerEvent::Tap, PointerEvent::Cancel}) {
        const QString name = type == PointerEvent::Release ? "release" : type == PointerEvent::Tap ? "tap" : "cancel";
        // The name is captured by value because it ends with its turn of the loop, while the
        // listener is called later.
        stage.listen(inner, type, [&heard, name](PointerEvent&) { heard << "inner " + name; });
        stage.listen(outer, type, [&heard, name](PointerEvent&) { heard << "outer " + name; });
        stage.listen(nullptr, type, [&heard, name](PointerEvent&) { heard << "stage " + name; });
    }
    stage.press(QPointF(15, 15));
    stage.cancelPress();
    stage.cancelPress(); // once per press
    stage.release(QPointF(15, 15));
    // The second cancel adds nothing. After a cancel the release no longer reaches the boxes under
    // the finger, only the stage, and no tap follows.
    QCOMPARE(heard, QStringList({"inner cancel", "outer cancel", "stage cancel", "stage release"}));

    // The next press is a press again; with no press under way nothing is cancelled.
    heard.clear();
    stage.press(QPointF(15, 15));
    stage.release(QPointF(15, 15));
    stage.cancelPress();
    // The release climbs all the way to the stage before the tap starts from inner. The cancel
    // that comes after it finds no press and is silent.
    QCOMPARE(heard, QStringList({"inner release", "outer release", "stage release", "inner tap", "outer tap", "stage tap"}));
}

void TestStage::aSubscriptionListensUntilItsHandleGoes()
{
    // Held by pointer so that the test can destroy the stage while a handle still exists.
    auto stage = std::make_unique<Stage>();
    auto* box = new Box(QRectF(0, 0, 50, 50));
    stage->addItem(box);
    int taps = 0;
    Subscription kept;
    {
        Subscription first = stage->subscribe(box, PointerEvent::Tap, [&taps](PointerEvent&) { ++taps; });
        // Moving hands the subscription over: the emptied handle goes at the end of the block
        // without ending it, and the tap below still counts.
        kept = std::move(first);
        QVERIFY(!first.active());
    }
    stage->press(QPointF(10, 10));
    stage->release(QPointF(10, 10));
    QCOMPARE(taps, 1);
    // Assigning over a live handle ends its old subscription. The next tap makes 1 + 10 = 11; with
    // both still listening it would be 12.
    kept = stage->subscribe(box, PointerEvent::Tap, [&taps](PointerEvent&) { taps += 10; });
    stage->press(QPointF(10, 10));
    stage->release(QPointF(10, 10));
    QCOMPARE(taps, 11);
    kept.reset();
    stage->press(QPointF(10, 10));
    stage->release(QPointF(10, 10));
    QCOMPARE(taps, 11);

    // A handle may outlive its stage.
    kept = stage->subscribe(nullptr, PointerEvent::Tap, [](PointerEvent&) {});
    stage.reset();
    // With the stage gone, the reset must not reach for it.
    kept.reset();
}

void TestStage::mouseFlagsChooseTheTarget()
{
    Stage stage;
    auto* below = new Box(QRectF(0, 0, 100, 100));
    stage.addItem(below);
    // Added later over the same rectangle, the container lies on top, so below is hit only when
    // the container and its child both let the point through.
    auto* container = new Box(QRectF(0, 0, 100, 100));
    stage.addItem(container);
    auto* child = new Box(QRectF(0, 0, 50, 50), container);

    QCOMPARE(stage.hitTest(QPointF(10, 10)), child);
    Stage::setMouseChildren(container, false);
    QCOMPARE(stage.hitTest(QPointF(10, 10)), container);
    // With its children switched off as well, the container's whole branch lets the point through.
    // Switching them on again brings back the child alone: (80, 80) lies outside its 50 x 50 and
    // falls to below.
    Stage::setMouseEnabled(container, false);
    QCOMPARE(stage.hitTest(QPointF(10, 10)), below);
    Stage::setMouseChildren(container, true);
    QCOMPARE(stage.hitTest(QPointF(10, 10)), child);
    QCOMPARE(stage.hitTest(QPointF(80, 80)), below);
    child->setVisible(false);
    QCOMPARE(stage.hitTest(QPointF(10, 10)), below);
}

void TestStage::listenersGoWithTheirObject()
{
    Stage stage;
    auto* box = new Box(QRectF(0, 0, 100, 100));
    stage.addItem(box);
    int heard = 0;
    stage.listen(box, PointerEvent::Press, [&](PointerEvent&) { ++heard; });
    stage.unlistenAll(box);
    stage.press(QPointF(5, 5));
    QCOMPARE(heard, 0);
    stage.listen(box, PointerEvent::Press, [&](PointerEvent&) { ++heard; });
    // Deleting the object takes its listeners along, with no call to unlisten.
    delete box;
    stage.press(QPointF(5, 5));
    QCOMPARE(heard, 0);
}

QTEST_MAIN(TestStage)
#include "tst_Stage.moc"
