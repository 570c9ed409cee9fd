/*
 * Checks how a transition swaps one screen view for another on a bare Stage, with time moved by
 * hand through Clock. Each test hands the parent sprite, the leaving view and the entering view to
 * doTransition(), then looks at parents, positions, stacking and the number of callbacks as the
 * clock advances. The OS name held by Device decides whether the live views slide or one still
 * picture does, so the tests set it before they make the transition.
 */
#include "AppHarness.h"
#include "CountingSource.h"

#include "app/constants/AppConfig.h"
#include "app/transition/SlideTransition.h"
#include "app/view/AppScreenView.h"
#include "platform/render/Bitmap.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/render/Sprite.h"
#include "platform/Stage.h"
#include "platform/render/StageView.h"

#include <QTest>

namespace {
// Its bounds match the SCREEN_RECT set in init(), so one screen width is 320 in all the expected
// positions.
class PlainView : public AppScreenView
{
public:
    QRectF boundingRect() const override { return QRectF(0, 0, 320, 568); }
    QString screenName() const override { return QStringLiteral("plain"); }
};
}

class TestSlideTransition : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void slides_data();
    void slides();
    void iOSSlidesAStillPicture_data();
    void iOSSlidesAStillPicture();
    void baseTransitionCompletesAtOnce();
    void theIncomingScreenIsDrawnWhileTheSlideWaits_data();
    void theIncomingScreenIsDrawnWhileTheSlideWaits();

private:
    void setOs(const QString& os);
    std::unique_ptr<Stage> _stage;
    Sprite* _doc = nullptr;
    PlainView* _leaving = nullptr;
    PlainView* _entering = nullptr;
};

void TestSlideTransition::init()
{
    // The reset comes first, as the settings below are shared by the whole process and must hold
    // when the test starts.
    AppHarness::resetProcessState();
    AppConfig::SCREEN_RECT = QRectF(0, 0, 320, 568);
    setOs(QStringLiteral("Android 14"));
    _stage = std::make_unique<Stage>();
    _doc = new Sprite;
    _stage->addItem(_doc);
    _leaving = new PlainView;
    _leaving->setParentItem(_doc);
    // Left without a parent: bringing the entering view under _doc is the transition's work.
    _entering = new PlainView;
}

void TestSlideTransition::cleanup()
{
    // The stage owns _doc once it is added, so the raw pointers are stale from here until init()
    // sets them again.
    _stage.reset();
    AppHarness::resetProcessState();
}

void TestSlideTransition::setOs(const QString& os)
{
    // The facts are copied, changed and set back whole, which keeps the other facts as they were.
    DeviceFacts facts = Device::instance().facts();
    facts.osName = os;
    Device::instance().setFacts(facts);
}

void TestSlideTransition::slides_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<double>("startX");
    // Where the leaving view rests in _doc afterwards: one width off to the left for "left", but
    // at 0 beneath the entering view for "right".
    QTest::addColumn<double>("leavingEndX");
    QTest::addColumn<bool>("enteringAbove");
    QTest::newRow("left: in from the right") << "left" << 0.0 << -320.0 << true;
    QTest::newRow("right: in from the left, under") << "right" << -320.0 << 0.0 << false;
    QTest::newRow("empty slides as right") << "" << -320.0 << 0.0 << false;
}

void TestSlideTransition::slides()
{
    QFETCH(QString, direction);
    QFETCH(double, startX);
    QFETCH(double, leavingEndX);
    QFETCH(bool, enteringAbove);

    auto slide = std::make_shared<SlideTransition>(direction);
    QCOMPARE(slide->direction(), direction);
    int callbacks = 0;
    slide->doTransition(_doc, _leaving, _entering, [&callbacks] { ++callbacks; });

    // Both views move together inside a holder on top of doc.
    QGraphicsItem* holder = _entering->parentItem();
    QVERIFY(holder && holder != _doc);
    QCOMPARE(holder->parentItem(), _doc);
    QCOMPARE(_leaving->parentItem(), holder);
    QCOMPARE(holder->x(), startX);
    const QList<QGraphicsItem*> order = holder->childItems();
    // childItems() lists siblings in stacking order, so a higher index is drawn on top.
    QCOMPARE(order.indexOf(_entering) > order.indexOf(_leaving), enteringAbove);

    // The steps fit a 60 ms wait, a 250 ms slide and a 50 ms settle. 185 ms is halfway through the
    // slide, 330 ms is past its end at 310 but before the callback at 360, and 430 ms is past
    // both.
    Clock::instance().advance(60 + 125);
    QVERIFY(holder->x() != startX);
    QVERIFY(qAbs(holder->x() - startX) < 320);

    Clock::instance().advance(125 + 20);
    QCOMPARE(callbacks, 0); // the 50 ms settle is still pending
    Clock::instance().advance(100);
    QCOMPARE(callbacks, 1);
    QCOMPARE(_entering->parentItem(), _doc);
    QCOMPARE(_leaving->parentItem(), _doc);
    QCOMPARE(_entering->x(), 0.0);
    QCOMPARE(_leaving->x(), leavingEndX);
    // Whatever the order during the slide, the entering view ends on top.
    QVERIFY(_doc->childItems().indexOf(_entering) > _doc->childItems().indexOf(_leaving));
    QVERIFY(!_doc->childItems().contains(holder));

    // Another second shows that nothing left running calls back a second time.
    Clock::instance().advance(1000);
    QCOMPARE(callbacks, 1);
}

void TestSlideTransition::iOSSlidesAStillPicture_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<qreal>("startX");
    QTest::addColumn<qreal>("endX");
    QTest::addColumn<qreal>("leavingEndX");
    // The picture holds both screens side by side, so it moves by one width: from 0 to -320 for
    // "left", and from -320 to 0 for "right".
    QTest::newRow("left") << "left" << 0.0 << -320.0 << -320.0;
    QTest::newRow("right") << "right" << -320.0 << 0.0 << 0.0;
}

void TestSlideTransition::iOSSlidesAStillPicture()
{
    QFETCH(QString, direction);
    QFETCH(qreal, startX);
    QFETCH(qreal, endX);
    QFETCH(qreal, leavingEndX);
    setOs(QStringLiteral("iPhone OS 17.2"));
    auto slide = std::make_shared<SlideTransition>(direction);
    int callbacks = 0;
    slide->doTransition(_doc, _leaving, _entering, [&callbacks] { ++callbacks; });
    Clock::instance().advance(45);
    // At 45 ms the picture is not up yet; 20 ms later it must be.
    QVERIFY(!dynamic_cast<Bitmap*>(_doc->childItems().last()));
    Clock::instance().advance(20);

    // Neither live view is on the display; one 2W x H picture slides instead.
    QVERIFY(!_leaving->scene());
    QVERIFY(!_entering->scene());
    QCOMPARE(_doc->childItems().size(), 1);
    auto* picture = dynamic_cast<Bitmap*>(_doc->childItems().first());
    QVERIFY(picture);
    QCOMPARE(picture->image().size(), QSize(640, 568));
    QCOMPARE(picture->x(), startX);
    // Now at 335 ms: the picture has reached its end, but the views are not back yet.
    Clock::instance().advance(270);
    QCOMPARE(picture->x(), endX);
    QCOMPARE(callbacks, 0); // the 50 ms settle is still pending

    Clock::instance().advance(100);
    QCOMPARE(callbacks, 1);
    QCOMPARE(_doc->childItems().size(), 2);
    QCOMPARE(_doc->childItems().last(), _entering);
    QCOMPARE(_entering->x(), 0.0);
    QCOMPARE(_leaving->x(), leavingEndX);
    Clock::instance().advance(1000);
    QCOMPARE(callbacks, 1);
}

void TestSlideTransition::baseTransitionCompletesAtOnce()
{
    auto plain = std::make_shared<AppScreenTransition>();
    QCOMPARE(plain->direction(), QString());
    int callbacks = 0;
    // The clock is never moved here, so the callback must come from within the call itself.
    plain->doTransition(_doc, _leaving, _entering, [&callbacks] { ++callbacks; });
    QCOMPARE(callbacks, 1);
}

void TestSlideTransition::theIncomingScreenIsDrawnWhileTheSlideWaits_data()
{
    QTest::addColumn<QString>("direction");
    QTest::newRow("left") << "left";
    QTest::newRow("right") << "right";
}

// The slide's frames only move the incoming screen's pixels: those in sight once it is in
// place are made as the slide begins, and nothing out of sight.
void TestSlideTransition::theIncomingScreenIsDrawnWhileTheSlideWaits()
{
    QFETCH(QString, direction);
    StageView view(_stage.get(), QSize(320, 568));
    view.show();
    QCOMPARE(view.viewport()->size(), QSize(320, 568));
    int made = 0;
    // Both pictures lie at x 270 to 310, inside the 320 width. With a height of 568, the one at y
    // 10 is in sight and the one at y 600 is not, so just one should be made.
    const Bitmap::Source red = countingSource(made);
    (new Bitmap(red, QSizeF(40, 40), _entering))->setPos(270, 10);
    (new Bitmap(red, QSizeF(40, 40), _entering))->setPos(270, 600);
    auto slide = std::make_shared<SlideTransition>(direction);
    slide->doTransition(_doc, _leaving, _entering, [] {});
    // Checked before the clock moves: the picture is made during doTransition(), not by the first
    // frame of the slide.
    QCOMPARE(made, 1);
    // 110 ms is about 50 ms into the slide. Painting a frame there must reuse the pixels already
    // made, so the count stays at 1.
    Clock::instance().advance(60 + 50);
    QImage frame(view.size(), QImage::Format_ARGB32_Premultiplied);
    view.viewport()->render(&frame);
    QCOMPARE(made, 1);
}

QTEST_MAIN(TestSlideTransition)
#include "tst_SlideTransition.moc"
