#include "AppHarness.h"
#include "SceneItems.h"
#include "StandInScreens.h"

#include "app/constants/AppConfig.h"
#include "app/constants/AppScreenName.h"
#include "app/constants/SessionActivity.h"
#include "app/model/AppModel.h"
#include "app/model/CalendarManager.h"
#include "app/model/RemoteContentBounds.h"
#include "app/model/SessionManager.h"
#include "app/transition/SlideTransition.h"
#include "app/view/AppView.h"
#include "home/DragContainer.h"
#include "home/HelpButton.h"
#include "home/HomeScreenModel.h"
#include "home/HomeScreenView.h"
#include "home/MenuButton.h"
#include "home/MoreButton.h"
#include "platform/BrowserOpener.h"
#include "platform/Device.h"
#include "platform/LocalStore.h"
#include "platform/Stage.h"
#include "platform/render/TextField.h"
#include "utils/DragVerticalUtils.h"

#include <QAbstractGraphicsShapeItem>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {

// Builds one record of the "Home" list. The sort order is a QJsonValue so that tests can give it
// as a number or as a string. A null url is replaced by an address made from the lower-cased
// label, while an empty but non-null one is kept, which allows a record without a link.
QJsonObject homeButton(const QString& text, const QJsonValue& sort, const QString& url = QString())
{
    return QJsonObject{{QStringLiteral("button_text"), text},
                       {QStringLiteral("button_url"), url.isNull() ? QStringLiteral("https://links.example/") + text.toLower() : url},
                       {QStringLiteral("button_sort_order"), sort}};
}

// The built-in buttons in their order on screen, ahead of the remote ones. Tests use its size as
// the index of the first remote button and indexOf() to get from a label to its button, so the
// order here must match the view's.
const QStringList FIXED = {QStringLiteral("Meals & Snacks"), QStringLiteral("My Meal Calendar"),
                           QStringLiteral("My Shopping List")};

QStringList labels(const HomeScreenView* view)
{
    QStringList texts;
    for (const MenuButton* button : view->menuButtons()) {
        texts << button->text();
    }
    return texts;
}

TestDevice deviceOf(int width, int height)
{
    TestDevice device;
    device.screen = QSize(width, height);
    return device;
}

}

class TestHomeScreen : public QObject
{
    Q_OBJECT

private:
    // Starts the app with a cache holding the given "Home" value and both first-run flags;
    // the request of the run fails, so the cache stays in use. Returns once home is shown.
    static HomeScreenView* startAtHome(AppHarness& app, const QJsonValue& home)
    {
        // Everything has to be in the store before start(), since the app takes its data and the
        // first-run flags from there.
        LocalStore& store = LocalStore::get(AppConfig::APP_NAME);
        store.setValue(QStringLiteral("app_version"), QStringLiteral(DIVA_APP_VERSION));
        store.setValue(QStringLiteral("data_version"), 5);
        store.setValue(QStringLiteral("data_origin"), AppConfig::TESTING_REMOTE_DATA_URL);
        store.setValue(QStringLiteral("home"), home);
        store.setValue(QStringLiteral("marketingComplete"), true);
        store.setValue(QStringLiteral("onboardingComplete"), true);
        app.start();
        // The calendar manager has to exist before time is moved on. If it never comes up, the
        // null result fails the caller's QVERIFY(view).
        if (!app.processUntil([] { return CalendarManager::hasInstance(); })) {
            return nullptr;
        }
        // The ad stands for this long before home takes over. If another view is current
        // afterwards, the cast gives null.
        app.advance(AppConfig::DISPLAY_AD_TIME);
        return qobject_cast<HomeScreenView*>(app.currentView());
    }

    // Gives a point for the harness's tap, press and drag, which take the current view's units,
    // unlike stage(), which takes scene units. The button's position is read at the time of the
    // call, so a point taken before the column scrolls or a slide starts no longer fits
    // afterwards.
    static QPointF centreOf(AppHarness& app, const QGraphicsItem* button)
    {
        return button->mapToItem(app.currentView(), button->childrenBoundingRect().center());
    }

private slots:
    void initTestCase()
    {
        // The screens home leads to.
        StandInScreens::install({AppScreenName::MEALS_LIST, AppScreenName::MEALS_CALENDAR,
                                 AppScreenName::SHOPPING_CALENDAR, AppScreenName::MORE, AppScreenName::HELP});
    }

    void remoteButtonsFollowTheirSortOrder_data()
    {
        QTest::addColumn<QJsonValue>("home");
        QTest::addColumn<QStringList>("remote");

        QTest::newRow("3, 1, 2") << QJsonValue(QJsonArray{homeButton("c", 3), homeButton("a", 1), homeButton("b", 2)})
                                 << QStringList{"a", "b", "c"};
        // Sort orders may come as strings, and the unused positions 3 and 4 leave no empty row
        // between the two buttons.
        QTest::newRow("2 and 5 without a gap")
            << QJsonValue(QJsonArray{homeButton("five", "5"), homeButton("two", "2")}) << QStringList{"two", "five"};
        // The number 1 and the string "1" are the same position, so "later" takes the place of
        // "earlier", while "other" at 0 comes before both.
        QTest::newRow("a shared sort order keeps the later")
            << QJsonValue(QJsonArray{homeButton("earlier", 1), homeButton("other", 0), homeButton("later", "1")})
            << QStringList{"other", "later"};
        QTest::newRow("negative left out")
            << QJsonValue(QJsonArray{homeButton("hidden", -1), homeButton("shown", 0)}) << QStringList{"shown"};
        // The larger value is the highest a 32-bit int can hold. Positions may only be used for
        // ordering: a list filled up to such an index would need two billion entries.
        QTest::newRow("positions far apart")
            << QJsonValue(QJsonArray{homeButton("last", 2147483647), homeButton("first", "1000000000")})
            << QStringList{"first", "last"};
        // The string and the number are skipped without taking the valid record between them
        // along.
        QTest::newRow("records that are not objects")
            << QJsonValue(QJsonArray{QStringLiteral("junk"), homeButton("kept", 4), 7}) << QStringList{"kept"};
        QTest::newRow("empty") << QJsonValue(QJsonArray()) << QStringList();
        QTest::newRow("no Home section") << QJsonValue(QJsonValue::Undefined) << QStringList();
    }

    void remoteButtonsFollowTheirSortOrder()
    {
        QFETCH(QJsonValue, home);
        QFETCH(QStringList, remote);
        AppHarness app(TestDevice(), false);
        HomeScreenView* view = startAtHome(app, home);
        QVERIFY(view);

        QCOMPARE(labels(view), FIXED + remote);
        for (int row = 0; row < view->menuButtons().size(); ++row) {
            const MenuButton* button = view->menuButtons()[row];
            // Rows count the buttons shown, not their sort orders. With the "negative left out"
            // data, "shown" has sort order 0 but is the fourth button, so it sits at 3 * HEIGHT.
            QCOMPARE(button->pos(), QPointF((640 - MenuButton::WIDTH) / 2, row * MenuButton::HEIGHT));
            QCOMPARE(button->linkButton(), row >= FIXED.size());
        }
    }

    void hostileHomeListsAreCappedAndLabelsStayOnTheirButtons()
    {
        // As cached by a build without bounds: thousands of buttons, the first with a huge label.
        const QString huge = QStringLiteral("\u0939\u093f\u0928\u094d\u0926\u0940 Blog ").repeated(2000);
        // Twelve characters repeated 2000 times make a label of 24,000. It takes position 0, so it
        // is the first remote button and the loop's "b1" is the second.
        QJsonArray home{homeButton(huge, 0)};
        for (int sort = 1; sort < 5000; ++sort) {
            home.append(homeButton(QStringLiteral("b%1").arg(sort), sort));
        }
        AppHarness app(TestDevice(), false);
        HomeScreenView* view = startAtHome(app, home);
        QVERIFY(view);

        const QList<MenuButton*> buttons = view->menuButtons();
        // Of the 5000 records only the first MAX_HOME_BUTTONS in sort order become buttons. The
        // last one kept is numbered one less than the limit, because the huge label holds position
        // 0.
        QCOMPARE(buttons.size(), FIXED.size() + RemoteContentBounds::MAX_HOME_BUTTONS);
        const MenuButton* first = buttons[FIXED.size()];
        // The button's text is cut at the length limit. What is drawn has to be narrower still, so
        // the label item is checked on its own for a single line no wider than the button.
        QCOMPARE(first->text(), huge.left(RemoteContentBounds::MAX_TEXT_LENGTH));
        QCOMPARE(buttons.last()->text(), QStringLiteral("b%1").arg(RemoteContentBounds::MAX_HOME_BUTTONS - 1));
        for (const QGraphicsItem* item : first->childItems()) {
            if (const auto* label = dynamic_cast<const TextField*>(item)) {
                QCOMPARE(label->numLines(), 1);
                QVERIFY(label->textWidth() <= MenuButton::WIDTH);
            }
        }
        // Painting is part of the check, as the long label has to get through drawing as well as
        // layout.
        QVERIFY(!app.render().isNull());
    }

    void columnThatFitsDoesNotScroll()
    {
        AppHarness app(TestDevice(), false);
        HomeScreenView* view = startAtHome(app, QJsonArray{homeButton("Plumleaf Blog", 1, "https://links.example/blog")});
        QVERIFY(view);
        app.savePng(QStringLiteral("home_640x1136"));

        // Scroller, background and mask go together: a column too tall for the screen has all
        // three, one that fits has none.
        QVERIFY(!view->scroller());
        QVERIFY(!view->showsBackground());
        QVERIFY(!SceneItems::firstOf<DragContainer>(view, false)->hasMask());
        const MenuButton* last = view->menuButtons().last();
        QCOMPARE(SceneItems::firstOf<HelpButton>(view)->y(), SceneItems::firstOf<MoreButton>(view)->y());
        QCOMPARE(SceneItems::firstOf<MoreButton>(view)->x(), HomeScreenView::MORE_X);
        QCOMPARE(SceneItems::firstOf<HelpButton>(view)->x(), HomeScreenView::HELP_X);

        // A swipe moves nothing and the buttons still take taps.
        app.drag(QPointF(320, 900), QPointF(320, 500), 200);
        // Gives a late movement time to show before the position is read.
        app.advance(1000);
        QCOMPARE(SceneItems::firstOf<DragContainer>(view, false)->y(), 0.0);
        app.tap(centreOf(app, last));
        QCOMPARE(BrowserOpener::opened(), QStringList{"https://links.example/blog"});
    }

    void shortScreenScrolls()
    {
        // The same width as the canvas but less height, so six rows and the small buttons below
        // them no longer fit.
        AppHarness app(deviceOf(640, 960), false);
        HomeScreenView* view = startAtHome(
            app, QJsonArray{homeButton("Plumleaf Blog", 2), homeButton("Success Stories", 1), homeButton("Weekly Tips", 3)});
        QVERIFY(view);
        QVERIFY(view->scroller());
        QVERIFY(view->showsBackground());
        // The mask spans the visible width and the whole column, down to the small buttons.
        const QRectF mask = SceneItems::firstOf<DragContainer>(view, false)->mask();
        QCOMPARE(mask.topLeft(), QPointF(0, 0));
        QCOMPARE(mask.width(), 640.0);
        QVERIFY(mask.height() > AppConfig::BOUNDS_RECT.height());
        const DragContainer* column = SceneItems::firstOf<DragContainer>(view, false);
        // Help's lower edge is mapped into the column's units, because the mask is given in those.
        QVERIFY(mask.height() >= SceneItems::firstOf<HelpButton>(view)->mapToItem(column, QPointF(0, HelpButton::HEIGHT)).y());
        app.savePng(QStringLiteral("home_640x960_top"));

        // Pressing a button, then dragging: the button lets go of its pressed look.
        MenuButton* meals = view->menuButtons().first();
        const QPointF start = centreOf(app, meals);
        app.press(start);
        QVERIFY(meals->isPressed());
        // Time passes between the moves, so the drag arrives in steps as from a real finger and
        // not as one jump.
        app.advance(16);
        app.move(start - QPointF(0, 150));
        app.advance(16);
        app.move(start - QPointF(0, 300));
        QVERIFY(!meals->isPressed());
        QVERIFY(view->scroller()->isDragging());
        // Past the end: without overshoot the content stops at its last position.
        app.move(start - QPointF(0, 600));
        // The finger rests before it lifts, and the column then gets five seconds to settle, so
        // the position read below is the final one.
        app.advance(600);
        app.release(start - QPointF(0, 600));
        app.advance(5000);

        // The mask is as high as the content, so its height less that of the bounds is how far the
        // column can travel. Content of 1300 in bounds of 1136, for example, would stop at y -164.
        const qreal overlap = SceneItems::firstOf<DragContainer>(view, false)->mask().height() - AppConfig::BOUNDS_RECT.height();
        QCOMPARE(SceneItems::firstOf<DragContainer>(view, false)->y(), -overlap);
        // The drag began on the Meals button, and releasing it must not count as a tap on that
        // button.
        QCOMPARE(app.currentScreenName(), AppScreenName::HOME);
        app.savePng(QStringLiteral("home_640x960_scrolled"));

        // Scrolled to the end, the buttons at the bottom are in view and take taps again.
        app.tap(centreOf(app, SceneItems::firstOf<HelpButton>(view)));
        app.advance(1000);
        QCOMPARE(app.currentScreenName(), AppScreenName::HELP);
    }

    // Whether the column scrolls depends on the visible height alone, also where the visible
    // area is offset (2:3 and 3:4 screens); scrolled to its end, Help is in view.
    void scrollsOnlyWhenTallerThanTheVisibleHeight_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("remoteButtons");
        QTest::addColumn<bool>("scrolls");
        // The first two rows mark the limit on this shape: three menu rows fit, and a fourth makes
        // the column scroll.
        QTest::newRow("640 x 960, none") << QSize(640, 960) << 0 << false;
        QTest::newRow("640 x 960, one") << QSize(640, 960) << 1 << true;
        // The squattest of these shapes, where even the fixed buttons alone are too much.
        QTest::newRow("768 x 1024, none") << QSize(768, 1024) << 0 << true;
        QTest::newRow("360 x 780, none") << QSize(360, 780) << 0 << false;
    }

    void scrollsOnlyWhenTallerThanTheVisibleHeight()
    {
        QFETCH(QSize, screen);
        QFETCH(int, remoteButtons);
        QFETCH(bool, scrolls);
        QJsonArray home;
        for (int i = 1; i <= remoteButtons; ++i) {
            home.append(homeButton(QStringLiteral("Link %1").arg(i), i));
        }
        AppHarness app(deviceOf(screen.width(), screen.height()), false);
        HomeScreenView* view = startAtHome(app, home);
        QVERIFY(view);
        QCOMPARE(bool(view->scroller()), scrolls);
        if (scrolls) {
            const QPointF start(320, 600);
            app.drag(start, start - QPointF(0, 500), 600);
            app.advance(5000);
        }
        // Mapped to the view and not to the column, so that the distance scrolled is already
        // included.
        const qreal helpBottom = SceneItems::firstOf<HelpButton>(view)->mapToItem(view, QPointF(0, HelpButton::HEIGHT)).y();
        QVERIFY(helpBottom <= AppConfig::BOUNDS_RECT.height());
        // The More button shows whole, also where the visible width is less than the canvas.
        const QRectF more = SceneItems::firstOf<MoreButton>(view)->mapRectToItem(view, SceneItems::firstOf<MoreButton>(view)->childrenBoundingRect());
        QVERIFY(more.right() <= AppConfig::BOUNDS_RECT.width());
    }

    // Help's badge and More keep a row gap below the last menu button on every shape.
    void footKeepsClearOfTheColumn_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("remoteButtons");
        QTest::newRow("9:16") << QSize(1080, 1920) << 1;
        QTest::newRow("9:19.5") << QSize(432, 936) << 1;
        QTest::newRow("3:4") << QSize(768, 1024) << 0;
        QTest::newRow("2:3") << QSize(640, 960) << 2;
    }

    void footKeepsClearOfTheColumn()
    {
        QFETCH(QSize, screen);
        QFETCH(int, remoteButtons);
        QJsonArray home;
        for (int i = 1; i <= remoteButtons; ++i) {
            home.append(homeButton(QStringLiteral("Weekly Tips %1").arg(i), i));
        }
        AppHarness app(deviceOf(screen.width(), screen.height()), false);
        HomeScreenView* view = startAtHome(app, home);
        QVERIFY(view);
        const MenuButton* last = view->menuButtons().constLast();
        // Measured to the lower edge of the button's face, not of its row. A row is HEIGHT tall
        // and the face only FACE_HEIGHT, and the difference is the gap seen between two buttons.
        const qreal columnBottom = last->mapRectToItem(view, QRectF(0, 0, MenuButton::WIDTH, MenuButton::FACE_HEIGHT)).bottom();
        for (const QGraphicsItem* foot : {static_cast<const QGraphicsItem*>(SceneItems::firstOf<HelpButton>(view)),
                                          static_cast<const QGraphicsItem*>(SceneItems::firstOf<MoreButton>(view))}) {
            // Starts at infinity so that the first shape found sets it, and then keeps the highest
            // top edge. Only shape items such as ellipses, rectangles and paths count; other
            // children are passed over.
            qreal top = qInf();
            for (const QGraphicsItem* shape : foot->childItems()) {
                if (dynamic_cast<const QAbstractGraphicsShapeItem*>(shape)) {
                    top = qMin(top, shape->mapRectToItem(view, shape->boundingRect()).top());
                }
            }
            // The foot needs the same gap as two menu buttons have between them, with half a unit
            // of slack. If HEIGHT were 100 and FACE_HEIGHT 88, a gap of 11.5 would still pass.
            QVERIFY2(top - columnBottom >= MenuButton::HEIGHT - MenuButton::FACE_HEIGHT - 0.5,
                     qPrintable(QStringLiteral("gap %1").arg(top - columnBottom)));
        }
    }

    void resumeClearsTheSession()
    {
        AppHarness app(TestDevice(), false);
        QVERIFY(startAtHome(app, QJsonArray()));
        // Opening the meal calendar is the one move in this suite's target table that sets an
        // activity, so there is something to clear on the way back.
        app.tap(centreOf(app, qobject_cast<HomeScreenView*>(app.currentView())->menuButtons()[1]));
        app.advance(1000);
        QCOMPARE(app.currentScreenName(), AppScreenName::MEALS_CALENDAR);
        // Each field gets a value that differs from its cleared state, such as position 2 against
        // 0, so a field left alone shows up below.
        SessionManager::setMealDate(QDate(2024, 5, 1));
        SessionManager::setMealType(QStringLiteral("snack"));
        SessionManager::setMealPosition(2);
        SessionManager::setMealCategory(QStringLiteral("lunch"));

        AppModel::getInstance().setScreen(AppScreenName::HOME, true, std::make_shared<SlideTransition>("right"));
        app.advance(1000);
        QCOMPARE(app.currentScreenName(), AppScreenName::HOME);
        QVERIFY(SessionManager::activity().isEmpty());
        QVERIFY(!SessionManager::mealDate().isValid());
        QVERIFY(SessionManager::mealType().isEmpty());
        QCOMPARE(SessionManager::mealPosition(), 0);
        QVERIFY(SessionManager::mealCategory().isEmpty());
        QVERIFY(!SessionManager::meal().has_value());
        QVERIFY(!SessionManager::recipe());

        // Coming back to the foreground on home clears it again.
        SessionManager::setActivity(SessionActivity::MENU);
        // Imitates the app going to the background and returning. No time is advanced in between,
        // so the clearing has to happen within the notification itself.
        Device::instance().notifyDeactivated();
        Device::instance().notifyActivated();
        QVERIFY(SessionManager::activity().isEmpty());
    }

    void tapsLeadToTheirTargets_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("activity");
        // An empty activity means that the tap must leave the session's activity unset.
        QTest::newRow("meals") << "Meals & Snacks" << AppScreenName::MEALS_LIST << QString();
        QTest::newRow("calendar") << "My Meal Calendar" << AppScreenName::MEALS_CALENDAR
                                  << SessionActivity::VIEW_MEAL_CALENDAR;
        QTest::newRow("shopping") << "My Shopping List" << AppScreenName::SHOPPING_CALENDAR << QString();
        QTest::newRow("more") << "MORE PLUMLEAF" << AppScreenName::MORE << QString();
        QTest::newRow("help") << "HELP" << AppScreenName::HELP << QString();
    }

    void tapsLeadToTheirTargets()
    {
        QFETCH(QString, button);
        QFETCH(QString, screen);
        QFETCH(QString, activity);
        AppHarness app(TestDevice(), false);
        HomeScreenView* view = startAtHome(app, QJsonArray());
        QVERIFY(view);
        const QGraphicsItem* target = nullptr;
        // The two small buttons are not in FIXED, where indexOf() would give -1, so they are found
        // by their type.
        if (button == QLatin1String("MORE PLUMLEAF")) {
            target = SceneItems::firstOf<MoreButton>(view);
        } else if (button == QLatin1String("HELP")) {
            target = SceneItems::firstOf<HelpButton>(view);
        } else {
            target = view->menuButtons()[FIXED.indexOf(button)];
        }
        app.tap(centreOf(app, target));
        // Forward moves slide.
        QVERIFY(AppView::getInstance().isTransitioning());
        app.advance(1000);
        QCOMPARE(app.currentScreenName(), screen);
        QCOMPARE(SessionManager::activity(), activity);
        QVERIFY(BrowserOpener::opened().isEmpty());
    }

    void aSecondTapDuringTheSlideDoesNothing()
    {
        AppHarness app(TestDevice(), false);
        HomeScreenView* view = startAtHome(app, QJsonArray());
        QVERIFY(view);
        // Taken in scene units before the first tap, while home is still at rest. centreOf() would
        // not serve later, because it maps to whichever view is current at that moment.
        const QPointF calendar = view->menuButtons()[1]->mapToScene(
            view->menuButtons()[1]->childrenBoundingRect().center());
        app.tap(centreOf(app, view->menuButtons()[0]));
        app.advance(50);
        // The calendar button is still under the finger as home slides away.
        app.stage()->press(calendar);
        app.stage()->release(calendar);
        app.advance(1000);
        // The first tap decides: neither the calendar's screen nor a second slide may follow from
        // the press made 50 ms later.
        QCOMPARE(app.currentScreenName(), AppScreenName::MEALS_LIST);
        QVERIFY(!AppView::getInstance().isTransitioning());
    }

    void remoteButtonsOpenOnlyWebLinks_data()
    {
        // A link that is refused is refused quietly: nothing goes to the browser and home stays
        // the current screen.
        QTest::addColumn<QString>("url");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("web link") << "https://links.example/blog" << QStringList{"https://links.example/blog"};
        QTest::newRow("no link") << "" << QStringList();
        QTest::newRow("script address") << "javascript:alert(1)" << QStringList();
        QTest::newRow("local file") << "file:///etc/passwd" << QStringList();
    }

    void remoteButtonsOpenOnlyWebLinks()
    {
        QFETCH(QString, url);
        QFETCH(QStringList, opened);
        AppHarness app(TestDevice(), false);
        HomeScreenView* view = startAtHome(app, QJsonArray{homeButton("Link", 1, url)});
        QVERIFY(view);
        app.tap(centreOf(app, view->menuButtons().last()));
        app.advance(1000);
        QCOMPARE(BrowserOpener::opened(), opened);
        QCOMPARE(app.currentScreenName(), AppScreenName::HOME);
    }
};

QTEST_MAIN(TestHomeScreen)
#include "tst_HomeScreen.moc"
