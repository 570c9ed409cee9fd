/*
 * Takes the app from its start to home through AppHarness, taps a home button and checks what the
 * window draws afterwards. One test keeps rendering once the next screen has slid in; the other
 * checks that the background item is shown or hidden as each screen needs. Both run from data rows
 * and go through reachHome() first, because the tap positions belong to home's buttons.
 */
#include "AppHarness.h"

#include "app/PlumleafDiva.h"
#include "app/model/AppModel.h"
#include "app/model/CalendarManager.h"
#include "app/model/SessionManager.h"
#include "app/view/AppScreenModel.h"
#include "app/view/AppScreenView.h"
#include "app/view/AppView.h"

#include <QTest>

// Screens left by a tap are destroyed after their slide; the window must keep drawing.
class TestScreenRedraw : public QObject
{
    Q_OBJECT
private slots:
    void drawingAfterLeavingHome_data();
    void drawingAfterLeavingHome();
    void theBackgroundIsLeftOutOnlyUnderOpaqueScreens_data();
    void theBackgroundIsLeftOutOnlyUnderOpaqueScreens();

private:
    static QGraphicsObject* appBackground()
    {
        return qobject_cast<PlumleafDiva*>(AppView::getInstance().parentObject())->background();
    }
    // Home, with the stores made and the title gone.
    static bool reachHome(AppHarness& app)
    {
        SessionManager::finishedMarketing();
        SessionManager::finishedOnboarding();
        // The stores exist once the remote request has ended; the title moves on 50 ms later.
        if (!app.processUntil([] { return CalendarManager::hasInstance(); })) {
            return false;
        }
        // 500 ms covers the 50 ms wait and leaves 450 ms for the change to home.
        app.advance(500);
        return app.currentScreenName() == QStringLiteral("home");
    }
};

void TestScreenRedraw::drawingAfterLeavingHome_data()
{
    QTest::addColumn<QPointF>("button");
    QTest::addColumn<QString>("next");
    QTest::newRow("Meals & Snacks") << QPointF(320, 536) << "meals_list";
    QTest::newRow("MORE PLUMLEAF") << QPointF(470, 900) << "more";
    QTest::newRow("HELP") << QPointF(60, 900) << "help";
}

void TestScreenRedraw::drawingAfterLeavingHome()
{
    QFETCH(QPointF, button);
    QFETCH(QString, next);
    AppHarness app;
    QVERIFY(reachHome(app));
    app.render();
    app.tap(button);
    app.advance(1000);
    QCOMPARE(app.currentScreenName(), next);
    // No pixels are compared: the loop passes by getting through three renders, at 0, 16 and 32
    // ms.
    for (int frame = 0; frame < 3; ++frame) {
        app.render();
        app.advance(16);
    }
}

void TestScreenRedraw::theBackgroundIsLeftOutOnlyUnderOpaqueScreens_data()
{
    QTest::addColumn<QPointF>("button");
    QTest::addColumn<QString>("next");
    QTest::addColumn<bool>("shown");
    // A null point stands for no tap, so this row stays on home.
    QTest::newRow("home itself") << QPointF() << "home" << true;
    QTest::newRow("Meals & Snacks") << QPointF(320, 536) << "meals_list" << false;
    QTest::newRow("MORE PLUMLEAF") << QPointF(470, 900) << "more" << false;
    QTest::newRow("HELP") << QPointF(60, 900) << "help" << false;
}

// Left out where a screen hides it, the background changes no pixel; home shows it.
void TestScreenRedraw::theBackgroundIsLeftOutOnlyUnderOpaqueScreens()
{
    QFETCH(QPointF, button);
    QFETCH(QString, next);
    QFETCH(bool, shown);
    AppHarness app;
    QVERIFY(!appBackground()->isVisible());
    QVERIFY(reachHome(app));
    if (!button.isNull()) {
        app.tap(button);
        // At 150 ms both screens are still in view; the next 1000 ms let the slide end.
        app.advance(150);
        QVERIFY2(appBackground()->isVisible(), "home is still on the display");
        app.advance(1000);
    }
    QCOMPARE(app.currentScreenName(), next);
    QCOMPARE(appBackground()->isVisible(), shown);
    const QImage drawn = app.render();
    // Forcing the background on must not change the picture. In the rows that expect it hidden,
    // this proves that nothing shows through the screen above it.
    appBackground()->setVisible(true);
    QCOMPARE(app.render(), drawn);
}

QTEST_MAIN(TestScreenRedraw)
#include "tst_ScreenRedraw.moc"
