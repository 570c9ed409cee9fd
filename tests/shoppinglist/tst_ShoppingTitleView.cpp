#include "AppHarness.h"
#include "SceneItems.h"

#include "app/constants/AppConfig.h"
#include "app/constants/AppTitleName.h"
#include "app/model/CalendarManager.h"
#include "app/view/AppScreenView.h"
#include "app/view/AppView.h"
#include "platform/KeyInput.h"
#include "shopping/view/ShoppingTitleView.h"

#include <QTest>

// The shared title bar on the shopping list and on any other screen that uses it:
// only the shopping list gets the Edit control.
class TestShoppingTitleView : public QObject
{
    Q_OBJECT
private slots:
    void editControlOnlyOnTheShoppingList_data();
    void editControlOnlyOnTheShoppingList();
    void editControlAtTheVisibleRightEnd();
};

namespace {
// A screen that records what its title bar passes to it.
class RecordingScreen : public AppScreenView
{
public:
    explicit RecordingScreen(const QString& name)
        : _name(name)
    {
    }
    void passEvent(const QString& event) override { passed << event; }
    QString screenName() const override { return _name; }
    QStringList passed;

private:
    QString _name;
};
}

void TestShoppingTitleView::editControlOnlyOnTheShoppingList_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("twoTaps");
    QTest::newRow("shopping list") << "shopping_list" << "Edit"
                                   << QStringList{"edit_list", "click", "done_list", "click"};
    QTest::newRow("shopping calendar") << "shopping_calendar" << "" << QStringList{"click", "click"};
}

void TestShoppingTitleView::editControlOnlyOnTheShoppingList()
{
    QFETCH(QString, screen);
    QFETCH(QString, shown);
    QFETCH(QStringList, twoTaps);
    AppHarness app;
    QVERIFY(app.processUntil([] { return CalendarManager::hasInstance(); }));
    // Over the current screen, where the harness's taps land.
    auto* owner = new RecordingScreen(screen);
    owner->setParentItem(app.currentView());
    owner->setZValue(10);
    auto* title = new ShoppingTitleView(owner);
    title->setScreen(owner);
    title->init();
    title->resume();
    QCOMPARE(title->text(), QStringLiteral("Shopping List"));
    QCOMPARE(title->titleName(), AppTitleName::SHOPPING_LIST);
    QCOMPARE(title->editText(), shown);

    app.tap(QPointF(565, 54));
    if (!shown.isEmpty()) {
        QCOMPARE(title->editText(), QStringLiteral("Done"));
        QVERIFY(title->isEditing());
    }
    app.tap(QPointF(565, 54));
    QCOMPARE(owner->passed, twoTaps);
    QCOMPARE(title->editText(), shown);
    QVERIFY(!title->isEditing());

    // The device Back key acts as the back button while the bar is resumed.
    owner->passed.clear();
    QVERIFY(app.pressKey(KeyInput::BACK));
    QCOMPARE(owner->passed, QStringList{"back"});
    title->pause();
    title->dispose();
}

// A phone narrower than 9:16 shows the whole width: the Edit control sits at its right end.
void TestShoppingTitleView::editControlAtTheVisibleRightEnd()
{
    TestDevice device;
    device.screen = QSize(360, 780);
    AppHarness app(device);
    QVERIFY(app.processUntil([] { return CalendarManager::hasInstance(); }));
    auto* owner = new RecordingScreen(QStringLiteral("shopping_list"));
    owner->setParentItem(app.currentView());
    owner->setZValue(10);
    auto* title = new ShoppingTitleView(owner);
    title->setScreen(owner);
    title->init();
    const qreal visibleRight = AppConfig::BOUNDS_RECT.width();
    QCOMPARE(visibleRight, AppConfig::APP_WIDTH);
    const QGraphicsObject* edit = SceneItems::withAccessibleName(title, QStringLiteral("Edit"));
    QVERIFY(edit);
    QCOMPARE(edit->mapRectToItem(owner, edit->childrenBoundingRect()).right(), visibleRight);
    app.tap(QPointF(visibleRight - 40, 54));
    QVERIFY(title->isEditing());
    title->dispose();
}

QTEST_MAIN(TestShoppingTitleView)
#include "tst_ShoppingTitleView.moc"
