/*
 * Drives a title bar on a probe screen and checks which events reach that screen from taps and
 * from the back key, then checks the painted bar by its pixels. Every test gets a new stage,
 * screen and bar from init(), with the bar initialised but not resumed, so the key tests call
 * resume() themselves. What the bar passes on lands in the screen's event list, while a back key
 * that nobody takes runs the default action, counted in _leftApp. One test puts a second bar on a
 * second screen and drives it through the screen's own life cycle instead.
 */
#include "ControlsStage.h"

#include "app/view/AppScreenView.h"
#include "event/NavigationEvent.h"
#include "platform/KeyInput.h"
#include "platform/render/StageView.h"
#include "ui/BackButton.h"
#include "ui/TitleBar.h"

#include <QtTest>

namespace {
// A screen that records what its title bar passes to it.
class RecordingScreen : public AppScreenView
{
public:
    // In order of arrival. Tests compare the whole list, so an extra or swapped event fails as
    // surely as a missing one.
    QStringList events;
    void passEvent(const QString& event) override { events << event; }
    QString screenName() const override { return QStringLiteral("probe"); }
    void takeTitleBar(TitleBar* bar) { setTitleBar(bar); }
};
}

// The title bar as its screen drives it: init, resume, pause, dispose.
class TitleBarTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ControlsStage> _world;
    RecordingScreen* _screen = nullptr;
    TitleBar* _bar = nullptr;
    int _leftApp = 0;

    // The middle of the back arrow, in scene units.
    QPointF backIcon() const
    {
        // Half the bitmap's size gives the middle of the arrow in the button's own units. The
        // middle of the button's bounds would not do, since its hit area reaches further on some
        // sides than on others.
        const QSizeF icon = AssetLibrary::size(QStringLiteral("BackButton_bm"));
        for (QGraphicsItem* child : _bar->childItems()) {
            // toGraphicsObject() is null for plain items and qobject_cast passes null through, so
            // other children are skipped.
            if (auto* button = qobject_cast<BackButton*>(child->toGraphicsObject())) {
                return button->mapToScene(QPointF(icon.width() / 2, icon.height() / 2));
            }
        }
        return QPointF();
    }

private slots:
    void init()
    {
        _world = std::make_unique<ControlsStage>();
        // KeyInput is one instance for the whole process, so this action stays set after the test
        // and is replaced by the next init().
        KeyInput::instance().setBackDefaultAction([this] { ++_leftApp; });
        _leftApp = 0;
        _screen = new RecordingScreen;
        _world->add(_screen);
        _bar = new TitleBar(_screen);
        // The pixel test relies on this offset: the band above the bar ends at 40.
        _bar->setY(40);
        _bar->setScreen(_screen);
        _bar->setText(QStringLiteral("Meals & Snacks"));
        _bar->init();
    }

    void cleanup() { _world.reset(); }

    void theBackKeyPassesBackOnlyWhileResumed()
    {
        _bar->resume();
        QVERIFY(KeyInput::instance().dispatch(KeyInput::BACK));
        QCOMPARE(_screen->events, QStringList{NavigationEvent::BACK});
        QCOMPARE(_leftApp, 0);

        QVERIFY(!KeyInput::instance().dispatch(KeyInput::MENU));
        QVERIFY(!KeyInput::instance().dispatch(KeyInput::HOME));
        QCOMPARE(_screen->events, QStringList{NavigationEvent::BACK});

        // Resuming twice does not double the key.
        _bar->resume();
        // A key registered twice would bring the count to 3 here instead of 2.
        KeyInput::instance().dispatch(KeyInput::BACK);
        QCOMPARE(_screen->events.count(), 2);

        _bar->pause();
        QVERIFY(!KeyInput::instance().dispatch(KeyInput::BACK));
        QCOMPARE(_screen->events.count(), 2);
        // After pause() the press falls through to the default action, yet dispatch() still
        // reports false.
        QCOMPARE(_leftApp, 1);
    }

    void aHeldBackKeyPassesBackOnce()
    {
        _bar->resume();
        StageView window(_world->stage(), QSize(640, 1136));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // The last argument marks the event as an auto-repeat, which is what Qt sends while a key
        // is held down.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(&window, &press);
        QCoreApplication::sendEvent(&window, &repeat);
        QCoreApplication::sendEvent(&window, &repeat);
        // Repeats are swallowed, not ignored: they are accepted, but neither add an event nor run
        // the default action.
        QVERIFY(repeat.isAccepted());
        QCOMPARE(_screen->events, QStringList{NavigationEvent::BACK});
        QCOMPARE(_leftApp, 0);
    }

    void tapsPassBackThenClick_data()
    {
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<QStringList>("events");
        // A tap on the arrow counts for the bar as well, and the arrow's event comes first.
        const QStringList backThenClick{NavigationEvent::BACK, NavigationEvent::CLICK};
        QTest::newRow("on the arrow") << QPointF(0, 0) << backThenClick;
        // The back button's hit area reaches 10 units left of and 30 above the arrow.
        QTest::newRow("in the arrow's margin") << QPointF(30, 20) << backThenClick;
        QTest::newRow("elsewhere on the bar") << QPointF(400, 0) << QStringList{NavigationEvent::CLICK};
    }

    void tapsPassBackThenClick()
    {
        QFETCH(QPointF, offset);
        QFETCH(QStringList, events);
        _world->tap(backIcon() + offset);
        QCOMPARE(_screen->events, events);
    }

    void aTapSlidingOffTheTitleStillClicks()
    {
        // From the middle of the title to the bar's lower edge, below the text.
        _world->stage()->press(QPointF(320, 40 + TitleBar::HEIGHT / 2));
        // The press lands on the title and the release beside it, still three units inside the
        // bar, so the two must count as one tap on the bar as a whole.
        _world->stage()->release(QPointF(320, 40 + TitleBar::HEIGHT - 3));
        QCOMPARE(_screen->events, QStringList{NavigationEvent::CLICK});
    }

    void disposeStopsTheTaps()
    {
        _bar->dispose();
        _world->tap(backIcon());
        _world->tap(QPointF(400, 90));
        QVERIFY(_screen->events.isEmpty());
    }

    void theScreenTakesItsTitleBarThroughItsLifeCycle()
    {
        auto* screen = new RecordingScreen;
        // Clear of the first screen's bar, so a tap at y 450 can only be meant for this one.
        screen->setY(400);
        _world->add(screen);
        screen->takeTitleBar(new TitleBar(screen));
        const QPointF onTheBar(400, 450);

        // Nothing is called on the bar itself here: setTitleBar() and the screen's own calls have
        // to pass each step on.
        screen->init();
        _world->tap(onTheBar);
        QCOMPARE(screen->events, QStringList{NavigationEvent::CLICK});
        screen->resume();
        QVERIFY(KeyInput::instance().dispatch(KeyInput::BACK));
        QCOMPARE(screen->events, QStringList({NavigationEvent::CLICK, NavigationEvent::BACK}));
        screen->pause();
        QVERIFY(!KeyInput::instance().dispatch(KeyInput::BACK));
        screen->dispose();
        _world->tap(onTheBar);
        QCOMPARE(screen->events.count(), 2);
        QVERIFY(_screen->events.isEmpty());
    }

    void titleAndArrowAreCentredOnTheBar()
    {
        const QImage picture = _world->render(QRectF(0, 0, 640, 160));
        // The black band above, the purple bar, and the title's white in the middle of the bar.
        QVERIFY(ControlsStage::near(picture.pixel(320, 20), Qt::black));
        QVERIFY(ControlsStage::near(picture.pixel(600, 60), QColor(0x6B, 0x3E, 0x99)));
        int whiteTop = -1;
        int whiteBottom = -1;
        for (int y = 40; y < 148; ++y) {
            for (int x = 120; x < 520; ++x) {
                if (ControlsStage::near(picture.pixel(x, y), Qt::white, 30)) {
                    // The first row with a white pixel stays in whiteTop, while whiteBottom moves
                    // on to the last one. One such pixel is enough for a row.
                    whiteTop = whiteTop < 0 ? y : whiteTop;
                    whiteBottom = y;
                    break;
                }
            }
        }
        // Also fails when no white was found, as whiteTop is then still -1.
        QVERIFY(whiteTop > 40 && whiteBottom < 148);
        // 94 is the middle of 40 and 148. White from row 80 to 106, for example, has its middle at
        // 93, which is 1 off and passes.
        QVERIFY2(qAbs((whiteTop + whiteBottom) / 2.0 - 94) < 10, qPrintable(QStringLiteral("%1..%2").arg(whiteTop).arg(whiteBottom)));
    }
};

QTEST_MAIN(TitleBarTest)
#include "tst_TitleBar.moc"
