#include "ScreenTour.h"

#include "app/view/AppScreenView.h"
#include "meals/view/ui/MealInfoLine.h"
#include "platform/Stage.h"
#include "ui/DelayedHighlight.h"
#include "ui/FaceButton.h"
#include "utils/DragVerticalUtils.h"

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

// A quick flick over each kind of control in every scroller of each state: the finger
// lands on the control and moves off within one highlight delay.
struct FlickRun
{
    QSet<QString> flicked;
    QStringList faults;
    QStringList errors;

    void flickEveryScroller(ScreenTour& tour, const QString& state)
    {
        AppHarness& app = tour.app();
        AppScreenView* screen = app.currentView();
        Stage* stage = app.stage();
        for (const DragVerticalUtils* scroller : DragVerticalUtils::enabledScrollers()) {
            QGraphicsObject* content = scroller->content();
            if (!content || !ScreenTour::contains(screen, content) || !content->isVisible()) {
                continue;
            }
            QSet<QString> kinds;
            for (QGraphicsObject* control : stage->listenedObjects()) {
                const QString kind = QString::fromLatin1(control->metaObject()->className());
                if (control == content || !ScreenTour::contains(content, control) || !control->isVisible()
                    || kinds.contains(kind)) {
                    continue;
                }
                const std::optional<QPointF> point = tour.tapPoint(control);
                if (!point || !tour.deviceRect().contains(*point)) {
                    continue;
                }
                kinds << kind;
                flick(tour, state, control, kind, *point);
            }
            flicked += kinds;
        }
    }

    void flick(ScreenTour& tour, const QString& state, QGraphicsObject* control, const QString& kind, const QPointF& point)
    {
        AppHarness& app = tour.app();
        Stage* stage = app.stage();
        int reached = 0;
        const int tapId = stage->listen(control, PointerEvent::Tap, [&reached](PointerEvent&) { ++reached; });
        const int releaseId = stage->listen(control, PointerEvent::Release, [&reached](PointerEvent&) { ++reached; });
        // Up in the top half of the display, down in the bottom half, so the content can follow.
        const qreal direction = point.y() > tour.deviceRect().center().y() ? -1 : 1;
        stage->press(point);
        for (int step = 1; step <= 3; ++step) {
            app.advance(16);
            stage->move(point + QPointF(0, direction * 40 * step));
        }
        stage->release(point + QPointF(0, direction * 120));
        app.advance(100);
        const QStringList lit = highlighted(app.currentView());
        stage->unlisten(tapId);
        stage->unlisten(releaseId);
        if (reached || !lit.isEmpty()) {
            faults << QStringLiteral("%1, %2: %3 taps or releases, lit: %4")
                          .arg(state, kind)
                          .arg(reached)
                          .arg(lit.join(u' '));
        }
        // The throw comes to rest before the tour goes on.
        app.advance(6000);
    }
};
}

// Flicks that start on a control of a scrolling area never highlight or tap it.
class TestFlickOverRows : public QObject
{
    Q_OBJECT
private slots:
    void aFlickOverAnyRowLeavesNothingLitOrTapped()
    {
        TestDevice device;
        // A short display, on which the option selector scrolls too.
        device.screen = QSize(768, 1024);
        ScreenTour tour(device);
        FlickRun run;
        // States with a bubble or a message over the screen are left as the tour expects them.
        const QStringList overlaid = {QStringLiteral("shopping_list_tip"), QStringLiteral("shopping_list_delete"),
                                      QStringLiteral("shopping_calendar_start_new"), QStringLiteral("meals_no_favorites")};
        tour.run([&](const QString& state) {
            if (!overlaid.contains(state)) {
                run.flickEveryScroller(tour, state);
            }
        });
        QVERIFY2(tour.errors().isEmpty(), qPrintable(tour.errors().join(u'\n')));
        for (const char* kind : {"OptionButton", "MealInfoLine", "MealSection", "CheckButton", "CategoryTitleButton",
                                 "SupportTextButton",
                                 "MenuButton"}) {
            QVERIFY2(run.flicked.contains(QString::fromLatin1(kind)),
                     qPrintable(QStringLiteral("no %1 flicked; flicked: %2")
                                    .arg(QString::fromLatin1(kind), QStringList(run.flicked.values()).join(u' '))));
        }
        QVERIFY2(run.faults.isEmpty(), qPrintable(run.faults.join(u'\n')));
    }
};

QTEST_MAIN(TestFlickOverRows)
#include "tst_FlickOverRows.moc"
