#include "AppHarness.h"

#include "app/model/AppModel.h"
#include "app/model/CalendarManager.h"
#include "app/model/SessionManager.h"
#include "app/view/AppScreenModel.h"

#include <QTest>

// Screens left by a tap are destroyed after their slide; the window must keep drawing.
class TestScreenRedraw : public QObject
{
    Q_OBJECT
private slots:
    void drawingAfterLeavingHome_data();
    void drawingAfterLeavingHome();
};

void TestScreenRedraw::drawingAfterLeavingHome_data()
{
    QTest::addColumn<QPointF>("button");
    QTest::addColumn<QString>("next");
    QTest::newRow("Meals & Snacks") << QPointF(320, 536) << "meals_list";
    QTest::newRow("MORE PLUMLEAF") << QPointF(470, 872) << "more";
    QTest::newRow("HELP") << QPointF(60, 872) << "help";
}

void TestScreenRedraw::drawingAfterLeavingHome()
{
    QFETCH(QPointF, button);
    QFETCH(QString, next);
    AppHarness app;
    SessionManager::finishedMarketing();
    SessionManager::finishedOnboarding();
    // The stores exist once the remote request has ended; the title moves on 50 ms later.
    QVERIFY(app.processUntil([] { return CalendarManager::hasInstance(); }));
    app.advance(500);
    QCOMPARE(app.currentScreenName(), QStringLiteral("home"));
    app.render();
    app.tap(button);
    app.advance(1000);
    QCOMPARE(app.currentScreenName(), next);
    for (int frame = 0; frame < 3; ++frame) {
        app.render();
        app.advance(16);
    }
}

QTEST_MAIN(TestScreenRedraw)
#include "tst_ScreenRedraw.moc"
