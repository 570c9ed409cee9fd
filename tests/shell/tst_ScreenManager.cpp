/*
 * Drives the app's model and view singletons through screen switches and checks the order in which
 * screens are built, paused, resumed and disposed. A switch is requested on the model; the root
 * view follows, at once or by a slide that runs only as the harness's clock is advanced. Probe
 * models and views write their life-cycle calls to one shared log, which the tests clear just
 * before the step they examine. Each test starts on the title screen with a fresh harness, and the
 * probe makers must be installed before that harness is built.
 */
#include "AppHarness.h"
#include "ProbeScreens.h"

#include "app/constants/AppConfig.h"
#include "app/factory/model/AppModelFactory.h"
#include "app/factory/view/AppViewFactory.h"
#include "app/model/AppModel.h"
#include "app/transition/SlideTransition.h"
#include "app/view/AppView.h"
#include "platform/KeyInput.h"
#include "platform/Stage.h"

#include <QGraphicsScene>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

// Every screen but the title is a probe.
class TestScreenManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void switchingToTheCurrentScreenDoesNothing();
    void previousScreenName();
    void keptScreensResumeWithoutInit();
    void disposedScreensAreBuiltAfresh();
    void lifeCycleOrderAroundASlide();
    void noTransitionsSwitchAtOnce();
    void disposeScreenOnAnUnknownNameDoesNothing();
    void disposeScreenDropsAKeptView();
    void aSwitchDuringASlideWaitsAndTheLastWins();
    void switchesDuringASlideKeepEveryViewsModel_data();
    void switchesDuringASlideKeepEveryViewsModel();
    void disposingASlidingViewWaitsForTheSlide();
    void noInputReachesTheScreensDuringASlide();
    void backDuringASlideDoesNotLeaveTheApp();
    void unknownNamesAreRefused();
    void aFailedSwitchLeavesNothingDangling();
    void singletonsRefuseDirectConstruction();

private:
    AppModel& model() { return AppModel::getInstance(); }
    AppView& view() { return AppView::getInstance(); }
    std::unique_ptr<AppHarness> _app;
};

void TestScreenManager::init()
{
    // Null for the title means no probe, so the title keeps its regular model. Only this maker
    // rejects "nowhere", which makes a switch to that name fail while its model is being created,
    // before any view is asked for.
    AppModelFactory::setTestMaker([](const QString& name) -> std::unique_ptr<AppScreenModel> {
        if (name == QLatin1String("nowhere")) {
            throw std::invalid_argument("Invalid app screen name");
        }
        return name == QLatin1String("title") ? nullptr : std::make_unique<ProbeModel>(name);
    });
    AppViewFactory::setTestMaker([](const QString& name) -> AppScreenView* {
        return name == QLatin1String("title") ? nullptr : new ProbeView(name);
    });
    _app = std::make_unique<AppHarness>();
    // Starting the app may already have written entries; the exact log comparisons in the tests
    // need an empty list.
    probeLog().clear();
}

void TestScreenManager::cleanup()
{
    // The harness goes first, while the makers it was built with are still installed. The makers
    // are static state, so leaving them set would carry them beyond this test.
    _app.reset();
    AppModelFactory::setTestMaker(nullptr);
    AppViewFactory::setTestMaker(nullptr);
}

void TestScreenManager::switchingToTheCurrentScreenDoesNothing()
{
    model().setScreen("home");
    probeLog().clear();
    QSignalSpy announcements(&model(), &AppModel::screenChange);
    // Neither the dispose flag nor the transition may turn a request for the current screen into a
    // real switch; disposing here would destroy the screen on display.
    model().setScreen("home", true, std::make_shared<SlideTransition>());
    QCOMPARE(announcements.count(), 0);
    QVERIFY(probeLog().isEmpty());
    QVERIFY(!view().isTransitioning());
}

void TestScreenManager::previousScreenName()
{
    // No switch has been made yet, so there is no earlier screen to name and the answer falls back
    // to "home".
    QCOMPARE(model().getPreviousScreenName(), QStringLiteral("home"));
    model().setScreen("intro");
    QCOMPARE(model().getPreviousScreenName(), QStringLiteral("title"));
    model().setScreen("home");
    model().setScreen("more", false);
    model().setScreen("home");
    QCOMPARE(model().getPreviousScreenName(), QStringLiteral("more"));
}

void TestScreenManager::keptScreensResumeWithoutInit()
{
    model().setScreen("home");
    AppScreenModel* homeModel = model().currentScreen();
    AppScreenView* homeView = view().currentScreen();
    // The second argument concerns the screen being left: false keeps home's model and view for a
    // later return. Without the argument, the screen being left is disposed.
    model().setScreen("more", false);
    probeLog().clear();
    model().setScreen("home");
    QCOMPARE(model().currentScreen(), homeModel);
    QCOMPARE(view().currentScreen(), homeView);
    // The model side finishes completely before the view side starts. The pointers compared above
    // show that the same objects came back, and the log has no init for home.
    QCOMPARE(probeLog(), QStringList({"model more dispose", "model home resume", "view more pause",
                                      "view more dispose", "view home resume"}));
}

void TestScreenManager::disposedScreensAreBuiltAfresh()
{
    model().setScreen("home");
    model().setScreen("more");
    probeLog().clear();
    model().setScreen("home");
    // A newly built view is paused right after its init and resumed last, once the old view is
    // gone. The new model gets an init but no resume.
    QCOMPARE(probeLog(), QStringList({"model more dispose", "model home init", "view home init", "view home pause",
                                      "view more pause", "view more dispose", "view home resume"}));
}

void TestScreenManager::lifeCycleOrderAroundASlide()
{
    model().setScreen("home");
    probeLog().clear();
    model().setScreen("more", true, std::make_shared<SlideTransition>());
    // The old model goes at once; the old view only after the slide.
    QCOMPARE(probeLog(), QStringList({"model home dispose", "model more init", "view more init", "view more pause",
                                      "view home pause"}));
    QVERIFY(view().isTransitioning());
    _app->advance(500);
    // The first five entries were compared before the slide ended; mid(5) leaves just what its
    // completion added.
    QCOMPARE(probeLog().mid(5), QStringList({"view home dispose", "view more resume"}));
    QVERIFY(!view().isTransitioning());
    QCOMPARE(view().currentScreen()->parentItem(), &view());
    // childItems() is sorted by stacking order, so the last child is the one drawn on top.
    QCOMPARE(view().childItems().last(), view().currentScreen());
}

void TestScreenManager::noTransitionsSwitchAtOnce()
{
    // The flag overrides the transition object passed with the request: no clock advance is
    // needed, and the view is already at x 0.
    AppConfig::DO_TRANSITIONS = false;
    model().setScreen("home", true, std::make_shared<SlideTransition>());
    QVERIFY(!view().isTransitioning());
    QCOMPARE(_app->currentScreenName(), QStringLiteral("home"));
    QCOMPARE(view().currentScreen()->x(), 0.0);
}

void TestScreenManager::disposeScreenOnAnUnknownNameDoesNothing()
{
    probeLog().clear();
    view().disposeScreen("meals_list");
    QVERIFY(probeLog().isEmpty());
    QCOMPARE(_app->currentScreenName(), QStringLiteral("title"));
}

void TestScreenManager::disposeScreenDropsAKeptView()
{
    model().setScreen("meals_list");
    AppScreenView* first = view().currentScreen();
    model().setScreen("meals_calendar", false);
    // Dropping the view leaves the model alone, so the two sides of a screen can have different
    // life spans.
    view().disposeScreen("meals_list");
    QVERIFY(probeLog().contains("view meals_list dispose"));
    probeLog().clear();
    model().setScreen("meals_list");
    // The kept model resumes while its view is built afresh.
    QVERIFY(probeLog().contains("model meals_list resume"));
    QVERIFY(probeLog().contains("view meals_list init"));
    QVERIFY(view().currentScreen() != first);
}

void TestScreenManager::aSwitchDuringASlideWaitsAndTheLastWins()
{
    model().setScreen("home");
    model().setScreen("more", true, std::make_shared<SlideTransition>());
    _app->advance(100);
    // Both requests arrive while "more" is still sliding in. The view keeps just the latest one,
    // so "help" is skipped and its view is never built.
    model().setScreen("help", true, std::make_shared<SlideTransition>());
    model().setScreen("intro", true, std::make_shared<SlideTransition>());
    QCOMPARE(_app->currentScreenName(), QStringLiteral("more"));
    _app->advance(2000);
    QCOMPARE(_app->currentScreenName(), QStringLiteral("intro"));
    QVERIFY(!view().isTransitioning());
    // Only the final view is on the root view, whole and at rest.
    QCOMPARE(view().childItems().size(), 1);
    QCOMPARE(view().currentScreen()->parentItem(), &view());
    QCOMPARE(view().currentScreen()->x(), 0.0);
    QVERIFY(!probeLog().contains("view help init"));
    QVERIFY(probeLog().contains("view more dispose"));
}

// Models disposed by switches made while a slide runs stay alive as long as a view built
// on them does; the view shown at the end is built on the live model of its screen.
void TestScreenManager::switchesDuringASlideKeepEveryViewsModel_data()
{
    QTest::addColumn<QStringList>("during");
    QTest::addColumn<QString>("shown");
    QTest::newRow("on to another screen") << QStringList{"help"} << "help";
    // The first "more" model is disposed by the switch to "help", so returning needs a second one.
    // The view that was sliding in still belongs to the first and must not be the one left on
    // display.
    QTest::newRow("away and back to the entering screen") << QStringList{"help", "more"} << "more";
    QTest::newRow("back to the leaving screen") << QStringList{"home"} << "home";
}

void TestScreenManager::switchesDuringASlideKeepEveryViewsModel()
{
    QFETCH(QStringList, during);
    QFETCH(QString, shown);
    model().setScreen("home");
    model().setScreen("more", true, std::make_shared<SlideTransition>());
    // QPointer turns null when the model is deleted, which lets the last check tell a freed model
    // from one that is still alive.
    QPointer<AppScreenModel> firstMore = model().currentScreen();
    _app->advance(100);
    for (const QString& name : during) {
        model().setScreen(name, true, std::make_shared<SlideTransition>());
        // A short step between requests lets the running slide move on without finishing, so each
        // new request meets it midway.
        _app->advance(16);
    }
    _app->advance(2000);

    QCOMPARE(_app->currentScreenName(), shown);
    QVERIFY(!view().isTransitioning());
    // This comes before the pointer comparison, so a view that outlived its model is reported with
    // the whole log.
    QVERIFY2(probeLog().filter("without its model").isEmpty(), qPrintable(probeLog().join(", ")));
    auto* current = static_cast<ProbeView*>(view().currentScreen());
    QCOMPARE(current->model(), model().currentScreen());
    QCOMPARE(view().childItems().size(), 1);
    // Once every slide is over, disposed models are freed.
    QVERIFY(!firstMore || firstMore == model().currentScreen());
}

void TestScreenManager::disposingASlidingViewWaitsForTheSlide()
{
    model().setScreen("home");
    // Home is kept here, so the later disposeScreen() call is the sole reason for its view to go.
    model().setScreen("more", false, std::make_shared<SlideTransition>());
    _app->advance(100);
    probeLog().clear();
    view().disposeScreen("home");
    _app->advance(16);
    QVERIFY(!probeLog().contains("view home dispose"));
    _app->advance(2000);
    // Exactly one dispose: the postponed request must neither be lost nor run again when the slide
    // ends.
    QCOMPARE(probeLog().count("view home dispose"), 1);
    QCOMPARE(view().childItems().size(), 1);
    model().setScreen("home");
    QVERIFY(probeLog().contains("view home init"));
}

void TestScreenManager::noInputReachesTheScreensDuringASlide()
{
    model().setScreen("home");
    const QPointF middle = _app->toScene(QPointF(320, 568));
    QCOMPARE(_app->stage()->hitTest(middle), view().currentScreen());
    model().setScreen("more", true, std::make_shared<SlideTransition>());
    _app->advance(100);
    // The root view itself is the target during the slide, so presses stop there and reach neither
    // the leaving nor the entering screen.
    QCOMPARE(_app->stage()->hitTest(middle), &view());
    _app->advance(2000);
    QCOMPARE(_app->stage()->hitTest(middle), view().currentScreen());
}

void TestScreenManager::backDuringASlideDoesNotLeaveTheApp()
{
    model().setScreen("home");
    // False means nobody handled the key. At rest that is expected on this screen; during the
    // slide the key must count as handled, yet change nothing.
    QVERIFY(!_app->pressKey(KeyInput::BACK));
    model().setScreen("more", true, std::make_shared<SlideTransition>());
    _app->advance(100);
    QVERIFY(_app->pressKey(KeyInput::BACK));
    _app->advance(2000);
    QCOMPARE(_app->currentScreenName(), QStringLiteral("more"));
    QVERIFY(!_app->pressKey(KeyInput::BACK));
}

void TestScreenManager::unknownNamesAreRefused()
{
    // Removing the probe makers puts the factories' own name checks under test.
    AppModelFactory::setTestMaker(nullptr);
    AppViewFactory::setTestMaker(nullptr);
    // Each lambda has its own type; wrapping them in std::function gives the braced list the
    // single element type it needs.
    for (auto make : {std::function<void()>([] { AppModelFactory::createScreen("nowhere"); }),
                      std::function<void()>([] { AppViewFactory::createScreen("nowhere"); })}) {
        try {
            make();
            QFAIL("no error");
        } catch (const std::invalid_argument& error) {
            QCOMPARE(QString::fromLatin1(error.what()), QStringLiteral("Invalid app screen name"));
        }
    }
}

void TestScreenManager::aFailedSwitchLeavesNothingDangling()
{
    model().setScreen("home");
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, model().setScreen("nowhere"));
    // Home's model is disposed before the new one is created, so after the exception there is no
    // current model at all. The model must report null and forget "home", and the next switch must
    // work from that state.
    QVERIFY(!model().currentScreen());
    QVERIFY(!model().hasScreen("home"));
    model().setScreen("more");
    QCOMPARE(model().currentScreen()->screenName(), QStringLiteral("more"));
    QCOMPARE(_app->currentScreenName(), QStringLiteral("more"));
}

void TestScreenManager::singletonsRefuseDirectConstruction()
{
    for (auto make : {std::function<void()>([] { AppModel model; }), std::function<void()>([] { AppView view; })}) {
        try {
            make();
            QFAIL("no error");
        } catch (const std::logic_error& error) {
            // Comparing the text matters because std::logic_error is also the base of
            // std::invalid_argument, so this handler would catch an invalid name error too.
            QCOMPARE(QString::fromLatin1(error.what()), QStringLiteral("Singleton: Use getInstance()"));
        }
    }
}

QTEST_MAIN(TestScreenManager)
#include "tst_ScreenManager.moc"
