#include "ScreenTour.h"

#include "app/view/AppScreenView.h"
#include "meals/view/ui/MealInfoLine.h"
#include "platform/Stage.h"
#include "ui/DelayedHighlight.h"
#include "ui/FaceButton.h"

#include <QPointer>
#include <QSet>
#include <QTest>

namespace {
// The controls of the current screen that show a press (or a pending one), by class.
QStringList highlighted(QGraphicsItem* screen)
{
    QStringList lit;
    for (QGraphicsObject* object : SceneItems::itemsOf<QGraphicsObject>(screen, false)) {
        const auto* line = qobject_cast<MealInfoLine*>(object);
        const auto* button = qobject_cast<FaceButton*>(object);
        bool on = (line && line->selected()) || (button && button->isPressed());
        for (const DelayedHighlight* highlight : object->findChildren<DelayedHighlight*>(Qt::FindDirectChildrenOnly)) {
            on = on || highlight->selected();
        }
        if (on) {
            lit << QString::fromLatin1(object->metaObject()->className());
        }
    }
    return lit;
}

// Gestures that start on a control and move off it: a quick flick (the finger moves off
// within one highlight delay) and a slow drag (it rests on the control until its highlight
// shows, then creeps away). Every kind of control in each state gets both.
struct FlickRun
{
    QSet<QString> flicked;
    QStringList faults;

    void dragOverEveryControl(ScreenTour& tour, const QString& state)
    {
        AppHarness& app = tour.app();
        QSet<QString> kinds;
        QList<QPointer<QGraphicsObject>> controls;
        for (QGraphicsObject* control : app.stage()->listenedObjects()) {
            controls << control;
        }
        const qsizetype faultsBefore = faults.size();
        for (const QPointer<QGraphicsObject>& control : controls) {
            // A gesture that tapped may have led elsewhere: the rest of this state is gone.
            if (faults.size() > faultsBefore) {
                break;
            }
            if (!control) {
                continue;
            }
            const QString kind = QString::fromLatin1(control->metaObject()->className());
            if (!ScreenTour::contains(app.currentView(), control) || !control->isVisible() || kinds.contains(kind)) {
                continue;
            }
            const std::optional<QPointF> point = tour.tapPoint(control);
            if (!point) {
                continue;
            }
            kinds << kind;
            gesture(tour, state, control, kind + QStringLiteral(" flick"), *point, 3, 40, 16);
            if (control && faults.size() == faultsBefore) {
                gesture(tour, state, control, kind + QStringLiteral(" slow drag"), *point, 15, 2, 16, 120);
            }
        }
        flicked += kinds;
    }

    // Presses at point, waits holdMs, then moves steps times by stepBy units, one step every stepMs.
    void gesture(ScreenTour& tour, const QString& state, QGraphicsObject* control, const QString& what,
                 const QPointF& point, int steps, qreal stepBy, qint64 stepMs, qint64 holdMs = 0)
    {
        AppHarness& app = tour.app();
        Stage* stage = app.stage();
        const QString screen = app.currentScreenName();
        int reached = 0;
        const int tapId = stage->listen(control, PointerEvent::Tap, [&reached](PointerEvent&) { ++reached; });
        const int releaseId = stage->listen(control, PointerEvent::Release, [&reached](PointerEvent&) { ++reached; });
        // Up in the top half of the display, down in the bottom half, so content can follow.
        const qreal direction = point.y() > tour.deviceRect().center().y() ? -1 : 1;
        QPointF at = point;
        stage->press(at);
        app.advance(holdMs);
        for (int step = 1; step <= steps; ++step) {
            app.advance(stepMs);
            at += QPointF(0, direction * stepBy);
            stage->move(at);
        }
        stage->release(at);
        app.advance(100);
        const QStringList lit = highlighted(app.currentView());
        stage->unlisten(tapId);
        stage->unlisten(releaseId);
        if (reached || !lit.isEmpty() || app.currentScreenName() != screen) {
            faults << QStringLiteral("%1 %2, %3: %4 taps or releases, lit: %5, screen %6")
                          .arg(tour.device().screen.width())
                          .arg(tour.device().screen.height())
                          .arg(state + u' ' + what)
                          .arg(reached)
                          .arg(lit.join(u' '), app.currentScreenName());
        }
        // A throw comes to rest before the tour goes on.
        app.advance(6000);
    }
};
}

// A press that moves past the drag distance never highlights or taps the control it started
// on, whether or not anything under it scrolls: on every audit shape, including those where
// a list fits and nothing moves.
class TestFlickOverRows : public QObject
{
    Q_OBJECT
private slots:
    void aDragFromAnyControlLeavesNothingLitOrTapped_data()
    {
        QTest::addColumn<QSize>("screen");
        for (const QSize& shape : ScreenTour::auditShapes()) {
            QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(shape.width()).arg(shape.height()))) << shape;
        }
    }

    void aDragFromAnyControlLeavesNothingLitOrTapped()
    {
        QFETCH(QSize, screen);
        TestDevice device;
        device.screen = screen;
        ScreenTour tour(device);
        FlickRun run;
        // States with a bubble or a message over the screen are left as the tour expects them.
        const QStringList overlaid = {QStringLiteral("shopping_list_tip"), QStringLiteral("shopping_list_delete"),
                                      QStringLiteral("shopping_calendar_start_new"), QStringLiteral("meals_no_favorites")};
        tour.run([&](const QString& state) {
            if (!overlaid.contains(state)) {
                run.dragOverEveryControl(tour, state);
            }
        });
        // A tapped control leads the tour astray: what was tapped comes first.
        QVERIFY2(run.faults.isEmpty(), qPrintable(run.faults.join(u'\n')));
        QVERIFY2(tour.errors().isEmpty(), qPrintable(tour.errors().join(u'\n')));
        for (const char* kind : {"OptionButton", "MealInfoLine", "MealSection", "CheckButton", "CategoryTitleButton",
                                 "SupportTextButton", "MenuButton"}) {
            QVERIFY2(run.flicked.contains(QString::fromLatin1(kind)),
                     qPrintable(QStringLiteral("no %1 flicked; flicked: %2")
                                    .arg(QString::fromLatin1(kind), QStringList(run.flicked.values()).join(u' '))));
        }
    }
};

QTEST_MAIN(TestFlickOverRows)
#include "tst_FlickOverRows.moc"
