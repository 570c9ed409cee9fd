/*
 * Plays the app from a fresh start and checks which screen follows which, along with the two
 * stored flags that steer the order. A test builds its own AppHarness, passes the title, then taps
 * or swipes and lets the scene settle before it reads the new screen. The flags outlive
 * app.restart(), so a restart in the middle of a tour shows what a user finds after quitting
 * there.
 */
#include "InfoSteps.h"

#include "app/constants/AppScreenName.h"
#include "intro/IntroScreenView.h"
#include "platform/KeyInput.h"

using namespace info;

// The first run driven through the scene: title, intro, marketing, onboarding, home.
class TestFirstRun : public QObject
{
    Q_OBJECT
private slots:
    void withoutTheBookTheMarketingPagesComeFirst();
    void withTheBookTheTourComesFirst();
    void quittingDuringMarketingBringsTheIntroBack();
    void quittingDuringOnboardingResumesOnboarding();
    void theBackKeyIsLeftToThePlatformOnTheFirstRun();
};

void TestFirstRun::withoutTheBookTheMarketingPagesComeFirst()
{
    AppHarness app;
    passTitle(app);
    QCOMPARE(app.currentScreenName(), AppScreenName::INTRO);

    tapText(app, IntroScreenView::NO);
    settle(app);
    QCOMPARE(app.currentScreenName(), AppScreenName::MARKETING);
    QVERIFY(!storedFlag(QStringLiteral("marketingComplete")));

    // Three of the four swipes turn pages and the fourth, made on the last page, leaves the tour.
    // That exit is what sets marketingComplete.
    swipeThroughTour(app, 4);
    QCOMPARE(app.currentScreenName(), AppScreenName::ONBOARDING);
    QVERIFY(storedFlag(QStringLiteral("marketingComplete")));
    QVERIFY(!storedFlag(QStringLiteral("onboardingComplete")));

    swipeThroughTour(app, 6);
    QCOMPARE(app.currentScreenName(), AppScreenName::HOME);
    QVERIFY(storedFlag(QStringLiteral("onboardingComplete")));

    app.restart();
    QCOMPARE(app.currentScreenName(), AppScreenName::TITLE);
    passTitle(app);
    QCOMPARE(app.currentScreenName(), AppScreenName::HOME);
}

void TestFirstRun::withTheBookTheTourComesFirst()
{
    AppHarness app;
    passTitle(app);
    tapText(app, IntroScreenView::YES);
    settle(app);
    QCOMPARE(app.currentScreenName(), AppScreenName::ONBOARDING);
    // Starting the tour is enough to skip the intro from now on.
    QVERIFY(storedFlag(QStringLiteral("marketingComplete")));

    app.restart();
    passTitle(app);
    QCOMPARE(app.currentScreenName(), AppScreenName::ONBOARDING);
}

void TestFirstRun::quittingDuringMarketingBringsTheIntroBack()
{
    AppHarness app;
    passTitle(app);
    tapText(app, IntroScreenView::NO);
    settle(app);
    swipe(app, -200);
    settle(app);
    QCOMPARE(highlightedBullet(app), 1);

    // The quit comes on the second page, before the exit that stores marketingComplete, so the
    // next run asks the intro question again.
    app.restart();
    passTitle(app);
    QCOMPARE(app.currentScreenName(), AppScreenName::INTRO);
}

void TestFirstRun::quittingDuringOnboardingResumesOnboarding()
{
    // The false holds back the start, so that the flags are stored before start() runs.
    AppHarness app(TestDevice(), false);
    storeFlags(true, false);
    app.start();
    passTitle(app);
    QCOMPARE(app.currentScreenName(), AppScreenName::ONBOARDING);
    // Onboarding has six pages, bullets 0 to 5. Five swipes stop on the last one, where a sixth
    // would end the tour. The page itself is not remembered: the restart begins at bullet 0.
    swipeThroughTour(app, 5);
    QCOMPARE(highlightedBullet(app), 5);

    app.restart();
    passTitle(app);
    QCOMPARE(app.currentScreenName(), AppScreenName::ONBOARDING);
    QCOMPARE(highlightedBullet(app), 0);
}

void TestFirstRun::theBackKeyIsLeftToThePlatformOnTheFirstRun()
{
    AppHarness app;
    passTitle(app);
    // A false result means the app did not take the key, and the screen must stay as it was.
    QVERIFY(!app.pressKey(KeyInput::BACK));
    QCOMPARE(app.currentScreenName(), AppScreenName::INTRO);

    tapText(app, IntroScreenView::NO);
    settle(app);
    QVERIFY(!app.pressKey(KeyInput::BACK));
    QCOMPARE(app.currentScreenName(), AppScreenName::MARKETING);

    swipeThroughTour(app, 4);
    QVERIFY(!app.pressKey(KeyInput::BACK));
    QCOMPARE(app.currentScreenName(), AppScreenName::ONBOARDING);
}

QTEST_MAIN(TestFirstRun)
#include "tst_FirstRun.moc"
