/*
 * Runs ScreenTour with touches in place of mouse events. The tour walks through the app and calls
 * back with the name of each state it reaches; each test acts in one state and ignores the others.
 * One test checks off a shopping item as part of a whole tour, the other cancels a press on home
 * and looks for traces of it in the stage and the button.
 */
#include "ScreenTour.h"

#include "app/constants/AppScreenName.h"
#include "app/view/AppScreenView.h"
#include "home/MenuButton.h"
#include "platform/Stage.h"
#include "platform/render/StageView.h"
#include "shopping/view/ui/CheckButton.h"
#include "shopping/view/ui/IngredientCheckButton.h"

#include <QCoreApplication>
#include <QTest>
#include <QTouchEvent>

// A touchscreen drives the app through the window exactly as the mouse does.
class TestTouchJourney : public QObject
{
    Q_OBJECT
private slots:
    // Plans a meal, builds a shopping list and checks an item, by touch alone: no pointer
    // ever enters the window, and every tap is one touch.
    void aWholeJourneyByTouch()
    {
        QPointingDevice* touchscreen = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
        TestDevice device;
        device.screen = QSize(432, 936);
        ScreenTour tour(device);
        // Set before run(), so that the tour's first tap is already a touch.
        tour.useTouch(touchscreen);
        bool checked = false;
        tour.run([&](const QString& state) {
            if (state != QStringLiteral("shopping_list")) {
                return;
            }
            for (IngredientCheckButton* row : SceneItems::itemsOf<IngredientCheckButton>(tour.app().currentView())) {
                // Takes the first box that is still unchecked and has a point to tap. The state is
                // read again after the tap, so checked turns true only if the tap worked and the
                // box changed.
                if (!SceneItems::accessibleState(SceneItems::firstOf<CheckButton>(row, false)).checked && tour.tapPoint(SceneItems::firstOf<CheckButton>(row, false))) {
                    checked = tour.tap(SceneItems::firstOf<CheckButton>(row, false), QStringLiteral("check box")) && SceneItems::accessibleState(SceneItems::firstOf<CheckButton>(row, false)).checked;
                    break;
                }
            }
        });
        QVERIFY2(tour.errors().isEmpty(), qPrintable(tour.errors().join(u'\n')));
        // A tour that ended early would leave states out and fail here.
        QCOMPARE(tour.visited(), ScreenTour::stateNames());
        QVERIFY(checked);
    }

    // A touch the system takes away mid-press taps nothing and leaves nothing pressed.
    void aCancelledTouchTapsNothing()
    {
        QPointingDevice* touchscreen = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
        TestDevice device;
        device.screen = QSize(432, 936);
        ScreenTour tour(device);
        tour.useTouch(touchscreen);
        bool home = false;
        tour.run([&](const QString& state) {
            if (state != QStringLiteral("home")) {
                return;
            }
            // Set before the checks below, because a failing QVERIFY leaves only this callback.
            // The test's last line then tells whether home was reached at all.
            home = true;
            AppHarness& app = tour.app();
            MenuButton* button = SceneItems::firstOf<MenuButton>(app.currentView());
            QVERIFY(button);
            int taps = 0;
            Subscription tapped = app.stage()->subscribe(button, PointerEvent::Tap, [&taps](PointerEvent&) { ++taps; });
            tour.fingerDown(*tour.tapPoint(button));
            app.advance(100);
            // The cancel takes the place of lifting the finger, which would complete the tap.
            QTouchEvent cancel(QEvent::TouchCancel, touchscreen);
            QCoreApplication::sendEvent(app.view()->viewport(), &cancel);
            // Time runs on so that a tap delivered late would be counted too.
            app.advance(100);
            QCOMPARE(taps, 0);
            QVERIFY(!app.stage()->isPressed());
            QVERIFY(!button->isPressed());
            QCOMPARE(app.currentScreenName(), AppScreenName::HOME);
        });
        QVERIFY(home);
    }
};

QTEST_MAIN(TestTouchJourney)
#include "tst_TouchJourney.moc"
