#include "AppHarness.h"
#include "RecordingShareSheet.h"

#include "app/constants/AppScreenName.h"
#include "app/model/CalendarManager.h"
#include "platform/Clock.h"
#include "platform/access/AccessAnnouncer.h"
#include "platform/access/KeyboardFocus.h"
#include "platform/access/SceneAccessTree.h"
#include "platform/render/StageView.h"

#include <QAccessible>
#include <QGraphicsObject>
#include <QTest>

// The core journey with the keyboard alone, keys sent to the window: the first run, a meal with
// choice steps planned, shopping dates chosen, the list built, an item checked and the list shared.
class TestKeyboardJourney : public QObject
{
    Q_OBJECT
private:
    // Whether the announcer tells of an event of the type (on a node of the role, when given)
    // since it last looked.
    bool heard(QAccessible::Event type, QAccessible::Role role = QAccessible::NoRole)
    {
        const QList<AccessAnnouncer::Sent> sent = _app->view()->findChild<AccessAnnouncer*>()->update();
        return std::any_of(sent.begin(), sent.end(), [&](const AccessAnnouncer::Sent& event) {
            QAccessibleInterface* target = QAccessible::queryAccessibleInterface(event.object);
            return event.type == type && (role == QAccessible::NoRole || (target && target->role() == role));
        });
    }

    static constexpr qint64 SLIDE_MS = 500;
    // Tab presses after which a control counts as not reachable.
    static constexpr int MAX_TABS = 250;

    std::unique_ptr<AppHarness> _app;

    void key(Qt::Key key)
    {
        QTest::keyClick(_app->view(), key);
        _app->advance(Clock::FRAME_MS);
    }

    // The window's picture, through the view (its foreground included).
    QImage window() const { return _app->renderWindow(); }

    QGraphicsObject* focused() const { return _app->view()->keyboardFocus()->current(); }

    QAccessibleInterface* focusedInterface() const
    {
        return focused() ? QAccessible::queryAccessibleInterface(focused()) : nullptr;
    }

    QString focusedName() const
    {
        QAccessibleInterface* focus = focusedInterface();
        return focus ? focus->text(QAccessible::Name) : QString();
    }

    // Tabs until the control of that name has the focus.
    bool tabTo(const QString& name)
    {
        for (int press = 0; press < MAX_TABS; ++press) {
            key(Qt::Key_Tab);
            if (focusedName() == name) {
                return true;
            }
        }
        qWarning() << "no control" << name << "in the Tab order";
        return false;
    }

    bool waitFor(const std::function<bool()>& condition, qint64 limitMs = 5000)
    {
        for (qint64 spent = 0; !condition(); spent += Clock::FRAME_MS) {
            if (spent >= limitMs) {
                return false;
            }
            _app->advance(Clock::FRAME_MS);
        }
        _app->advance(SLIDE_MS);
        return true;
    }

    bool onScreen(const QString& name, qint64 limitMs = 5000)
    {
        const bool reached = waitFor([&] { return _app->currentScreenName() == name; }, limitMs);
        if (!reached) {
            qWarning() << "expected" << name << "but the app shows" << _app->currentScreenName();
        }
        return reached;
    }

    // Whether the window's tree holds a node of the role and name.
    bool shows(QAccessible::Role role, const QString& name) const
    {
        const SceneAccessTree tree = _app->view()->keyboardFocus()->tree();
        return std::any_of(tree.nodes().begin(), tree.nodes().end(), [&](const SceneAccessTree::Node& node) {
            return node.role == role && SceneAccessTree::nameOf(node.object, node.role) == name;
        });
    }

private slots:
    void init()
    {
        _app = std::make_unique<AppHarness>(TestDevice(), false);
        Clock::instance().setToday(QDate(2014, 6, 18));
        RecordingShareSheet::install();
        _app->start();
    }

    void cleanup() { _app.reset(); }

    void coreJourneyByKeyboardAlone()
    {
        // First run: the question, then the two tours, their pages turned with the arrow key.
        _app->advance(0);
        QVERIFY(_app->processUntil([] { return CalendarManager::hasInstance(); }));
        QVERIFY(onScreen(AppScreenName::INTRO, 10000));
        QVERIFY(tabTo(QStringLiteral("No, not yet.")));
        key(Qt::Key_Return);
        QVERIFY(onScreen(AppScreenName::MARKETING));
        for (const auto& [tour, pages, next] : {std::tuple(AppScreenName::MARKETING, 4, AppScreenName::ONBOARDING),
                                                std::tuple(AppScreenName::ONBOARDING, 6, AppScreenName::HOME)}) {
            QCOMPARE(_app->currentScreenName(), tour);
            for (int page = 0; page < pages; ++page) {
                key(Qt::Key_Right);
                _app->advance(SLIDE_MS);
            }
            QVERIFY(onScreen(next));
        }

        // A breakfast with choice steps, each step chosen in the option selector.
        // Shift+Tab goes back along the same order.
        const QImage unfocused = window();
        QVERIFY(tabTo(QStringLiteral("My Meal Calendar")));
        QTest::keyClick(_app->view(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusedName(), QStringLiteral("Meals & Snacks"));
        // The ring shows round the focused control, where nothing was drawn before.
        const QPoint ring = _app->view()->mapFromScene(SceneAccessTree::visibleRect(focused()).topLeft()) + QPoint(-3, 40);
        QVERIFY(window().pixel(ring) != unfocused.pixel(ring));
        heard(QAccessible::ObjectReorder);
        key(Qt::Key_Space);
        QVERIFY(onScreen(AppScreenName::MEALS_LIST));
        QVERIFY(waitFor([&] { return shows(QAccessible::ListItem, QStringLiteral("Cinnamon Oatmeal with Fruit")); }));
        // Another screen, and a new list on it, are announced.
        {
            const QList<AccessAnnouncer::Sent> sent = _app->view()->findChild<AccessAnnouncer*>()->update();
            const auto has = [&](QAccessible::Event type) {
                return std::any_of(sent.begin(), sent.end(), [&](const AccessAnnouncer::Sent& event) { return event.type == type; });
            };
            QVERIFY(has(QAccessible::ObjectReorder));
            QVERIFY(has(QAccessible::ObjectShow));
        }
        // The arrows move along the meal tabs.
        QVERIFY(tabTo(QStringLiteral("Breakfast")));
        key(Qt::Key_Right);
        QCOMPARE(focusedName(), QStringLiteral("Lunch"));
        key(Qt::Key_Left);
        QCOMPARE(focusedName(), QStringLiteral("Breakfast"));
        QVERIFY(tabTo(QStringLiteral("Cinnamon Oatmeal with Fruit")));
        key(Qt::Key_Return);
        QVERIFY(onScreen(AppScreenName::MEALS_DETAIL));
        QVERIFY(tabTo(QStringLiteral("Add This Meal")));
        key(Qt::Key_Return);
        QVERIFY(waitFor([&] { return shows(QAccessible::Dialog, QStringLiteral("Make a Selection")); }));
        QVERIFY(heard(QAccessible::DialogStart, QAccessible::Dialog));
        for (int step = 0; step < 10 && _app->currentScreenName() != AppScreenName::MEALS_CALENDAR; ++step) {
            // Only the selector's controls take the focus while it is open.
            key(Qt::Key_Tab);
            if (focusedName() == QStringLiteral("Close")) {
                key(Qt::Key_Tab);
            }
            QVERIFY(focused());
            key(Qt::Key_Return);
            _app->advance(SLIDE_MS);
        }
        QVERIFY(onScreen(AppScreenName::MEALS_CALENDAR));
        QVERIFY(heard(QAccessible::DialogEnd));
        QVERIFY(tabTo(QStringLiteral("Add Meal Here")));
        key(Qt::Key_Return);
        _app->advance(SLIDE_MS);
        QVERIFY(shows(QAccessible::ListItem, QStringLiteral("Cinnamon Oatmeal with Fruit")));
        // Escape keeps its Back role.
        for (int step = 0; step < 4 && _app->currentScreenName() != AppScreenName::HOME; ++step) {
            key(Qt::Key_Escape);
            _app->advance(SLIDE_MS);
        }
        QVERIFY(onScreen(AppScreenName::HOME));

        // Shopping dates: today, then along the month grid with the arrows to Saturday.
        QVERIFY(tabTo(QStringLiteral("My Shopping List")));
        key(Qt::Key_Return);
        QVERIFY(onScreen(AppScreenName::SHOPPING_CALENDAR));
        QVERIFY(tabTo(QStringLiteral("Wednesday, June 18")));
        key(Qt::Key_Return);
        for (int day = 0; day < 3; ++day) {
            key(Qt::Key_Right);
        }
        QCOMPARE(focusedName(), QStringLiteral("Saturday, June 21"));
        key(Qt::Key_Space);
        QVERIFY(focusedInterface()->state().selected);
        key(Qt::Key_Down);
        QCOMPARE(focusedName(), QStringLiteral("Saturday, June 28"));

        // The list: the Saturday has no meals, so the app asks first.
        QVERIFY(tabTo(QStringLiteral("View Shopping List")));
        key(Qt::Key_Return);
        QVERIFY(waitFor([&] { return shows(QAccessible::Dialog, QStringLiteral("Are You Sure?")); }));
        QVERIFY(tabTo(QStringLiteral("Yes, get my shopping list")));
        key(Qt::Key_Return);
        QVERIFY(onScreen(AppScreenName::SHOPPING_LIST));

        // An item checked with Space, then the list shared.
        for (int press = 0; press < MAX_TABS && !(focusedInterface() && focusedInterface()->role() == QAccessible::CheckBox);
             ++press) {
            key(Qt::Key_Tab);
        }
        QAccessibleInterface* row = focusedInterface();
        QVERIFY(row && row->role() == QAccessible::CheckBox);
        QVERIFY(!row->state().checked);
        heard(QAccessible::StateChanged);
        key(Qt::Key_Space);
        _app->advance(SLIDE_MS);
        QVERIFY(row->state().checked);
        QVERIFY(heard(QAccessible::StateChanged, QAccessible::CheckBox));
        QVERIFY(tabTo(QStringLiteral("Share List")));
        key(Qt::Key_Return);
        _app->advance(SLIDE_MS);
        QCOMPARE(RecordingShareSheet::current().shared.size(), 1);
    }
};

QTEST_MAIN(TestKeyboardJourney)
#include "tst_KeyboardJourney.moc"
