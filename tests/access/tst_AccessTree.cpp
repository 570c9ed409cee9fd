/*
 * Walks the app through the screen tour once and checks the accessibility entries read at its
 * states. initTestCase does the reading: it stores the entries by state name and gathers general
 * faults as text. The test functions run afterwards on that stored data alone, without the app.
 * They check that the tour was complete and faultless, that the listed controls exist, and that
 * reading order and control states match two or three chosen screens.
 */
#include "AccessWalk.h"
#include "ScreenTour.h"

#include "platform/render/StageView.h"

#include <QAccessible>
#include <QMap>
#include <QTest>

// The accessibility tree, as assistive technology reads it through
// QAccessible::queryAccessibleInterface, in every state of the screen tour.
// DIVA_ACCESS_DUMP=1 prints each state's tree.
namespace {
// One row of the table below; namedControls passes when a single entry in that state has both this
// role and this name.
struct Expected
{
    QString state;
    QAccessible::Role role;
    QString name;
};

// Controls and texts by role and name, one or a few per screen and modal.
const QList<Expected> EXPECTED = {
    {QStringLiteral("intro"), QAccessible::Button, QStringLiteral("No, not yet.")},
    {QStringLiteral("marketing_1"), QAccessible::PageTabList, QStringLiteral("Page 1 of 4")},
    {QStringLiteral("marketing_4"), QAccessible::Link, QStringLiteral("Barnes And Noble")},
    {QStringLiteral("home"), QAccessible::Button, QStringLiteral("My Shopping List")},
    {QStringLiteral("meals_breakfast"), QAccessible::Button, QStringLiteral("Back")},
    {QStringLiteral("meals_breakfast"), QAccessible::Heading, QStringLiteral("Meals & Snacks")},
    {QStringLiteral("meals_breakfast"), QAccessible::PageTab, QStringLiteral("Lunch")},
    {QStringLiteral("meals_breakfast"), QAccessible::PageTab, QStringLiteral("Favorites")},
    {QStringLiteral("meals_breakfast"), QAccessible::ListItem, QStringLiteral("Cinnamon Oatmeal with Fruit")},
    {QStringLiteral("meals_no_favorites"), QAccessible::Dialog, QStringLiteral("No Favorites Selected")},
    {QStringLiteral("meals_no_favorites"), QAccessible::Button, QStringLiteral("OK")},
    {QStringLiteral("meal_detail"), QAccessible::Button, QStringLiteral("Favorite")},
    {QStringLiteral("meal_detail"), QAccessible::Button, QStringLiteral("Add This Meal")},
    {QStringLiteral("meal_detail"), QAccessible::StaticText, QStringLiteral("1 cup Fat-free milk")},
    {QStringLiteral("option_selector"), QAccessible::Dialog, QStringLiteral("Make a Selection")},
    {QStringLiteral("option_selector"), QAccessible::Button, QStringLiteral("Close")},
    {QStringLiteral("meals_calendar"), QAccessible::Button, QStringLiteral("Edit")},
    {QStringLiteral("meals_calendar"), QAccessible::Button, QStringLiteral("Saturday, June 21")},
    {QStringLiteral("meals_calendar_edit"), QAccessible::Button, QStringLiteral("Done")},
    {QStringLiteral("shopping_calendar"), QAccessible::Button, QStringLiteral("Saturday, June 7")},
    {QStringLiteral("shopping_calendar"), QAccessible::Button, QStringLiteral("View Shopping List")},
    {QStringLiteral("shopping_calendar_missing_meals"), QAccessible::Dialog, QStringLiteral("Are You Sure?")},
    {QStringLiteral("shopping_calendar_missing_meals"), QAccessible::Button, QStringLiteral("Cancel")},
    {QStringLiteral("shopping_list"), QAccessible::CheckBox, QStringLiteral("1 cup Fat-free milk")},
    {QStringLiteral("shopping_list"), QAccessible::Button, QStringLiteral("Share List")},
    {QStringLiteral("shopping_list_tip"), QAccessible::StaticText, QStringLiteral("Plumleaf Says:")},
    {QStringLiteral("shopping_calendar_start_new"), QAccessible::Button, QStringLiteral("Create New List")},
    {QStringLiteral("help"), QAccessible::Heading, QStringLiteral("Help")},
    {QStringLiteral("more"), QAccessible::ListItem, QStringLiteral("Back Up My Data")},
};
// States whose controls are hit-tested: a screen, a list, a dialog.
const QStringList HIT_TESTED = {QStringLiteral("home"), QStringLiteral("meals_breakfast"),
                                QStringLiteral("meal_detail"), QStringLiteral("meals_no_favorites")};
}

// The three members are filled by initTestCase and only read afterwards, so the test functions do
// not depend on one another's order.
class TestAccessTree : public QObject
{
    Q_OBJECT
private:
    // Every state's tree, read once.
    QMap<QString, QList<AccessWalk::Entry>> _trees;
    // Copied out of the tour, which is a local of initTestCase and is gone when the tests run.
    QStringList _tourErrors;
    // Faults are gathered instead of asserted on the spot: a QVERIFY inside the tour's callback
    // would return from the callback only, and one run can report the faults of several states
    // together.
    QStringList _faults;

private slots:
    // Qt Test calls this before the first test function. The callback runs with the app resting in
    // the given state, so whatever is needed from the live window has to be read in here.
    void initTestCase()
    {
        ScreenTour tour{TestDevice()};
        tour.run([&](const QString& state) {
            StageView* view = tour.app().view();
            // The window's place in global coordinates, the same space as the entries' rectangles
            // it is compared with below.
            const QRect window(view->mapToGlobal(QPoint(0, 0)), view->size());
            const QList<AccessWalk::Entry> entries = AccessWalk::of(view);
            // Only the variable's presence counts, so setting it to 0 prints the trees too.
            if (qEnvironmentVariableIsSet("DIVA_ACCESS_DUMP")) {
                qInfo().noquote() << "==" << state << "\n" << AccessWalk::dump(entries);
            }
            for (const AccessWalk::Entry& entry : entries) {
                // Prefix for this entry's faults, with the role in hexadecimal: a button named
                // Back in state help reads "help: 2b 'Back'". The name is filled in last, so a
                // percent sign and digit inside it are not taken for a place marker.
                const QString what = QStringLiteral("%1: %2 '%3'").arg(state).arg(int(entry.role), 0, 16).arg(entry.name);
                if (entry.role == QAccessible::NoRole) {
                    _faults << what + QStringLiteral(" has no role");
                }
                // Only controls that can be pressed must have a name, and one made of blanks
                // counts as missing.
                if (AccessWalk::pressable(entry.role) && entry.name.trimmed().isEmpty()) {
                    _faults << what + QStringLiteral(" has no name");
                }
                if (!entry.parentMatches) {
                    _faults << what + QStringLiteral(" names another parent");
                }
                // On screen, unless scrolled out of its list.
                if (!entry.state.offscreen && !window.intersects(entry.rect)) {
                    _faults << what + QStringLiteral(" lies off the window");
                }
            }
            // A screen reader's touch exploration: descending by childAt from the window at the
            // middle of a control's shown part (inside its parents' and the window's) ends on it.
            if (HIT_TESTED.contains(state)) {
                // The visible rectangles along the path to the current entry: index 0 is the
                // window and index depth + 1 is the entry at that depth. This relies on parents
                // being listed before their children, with the depth growing by at most one from
                // an entry to the next.
                QList<QRect> shownAt{window};
                for (const AccessWalk::Entry& entry : entries) {
                    // Drops what earlier siblings and their descendants left, keeping the
                    // ancestors. For depths 0, 1, 1 the list is window, A, B after the second
                    // entry; the third cuts it back to window, A and adds its own part.
                    shownAt.resize(entry.depth + 1);
                    shownAt << (shownAt[entry.depth] & entry.rect);
                    // Comes after the list is updated, because an entry skipped here can still be
                    // the parent of later ones.
                    if (!AccessWalk::pressable(entry.role) || entry.state.offscreen) {
                        continue;
                    }
                    // The middle of the clipped part, not of the whole control: when only the top
                    // 40 units of a row 100 high show, the row's own middle at 50 is hidden, while
                    // this point is near 20.
                    const QPoint centre = shownAt.last().center();
                    QAccessibleInterface* at = QAccessible::queryAccessibleInterface(view);
                    // childAt gives null where no child lies under the point, which ends the
                    // descent at the deepest element found.
                    while (QAccessibleInterface* deeper = at->childAt(centre.x(), centre.y())) {
                        at = deeper;
                    }
                    // Elements are compared by role and name, so two controls alike in both count
                    // as the same one here.
                    if (at->role() != entry.role || at->text(QAccessible::Name) != entry.name) {
                        _faults << QStringLiteral("%1: the point of '%2' reaches '%3'")
                                       .arg(state, entry.name, at->text(QAccessible::Name));
                    }
                }
            }
            // Stored under the state's name; a name that came twice would replace the first tree
            // and show up in the count of states.
            _trees.insert(state, entries);
        });
        _tourErrors = tour.errors();
    }

    void everyStateIsReadWithRolesNamesAndPlaces()
    {
        // The tour's own errors come first, since a tour that broke off also explains missing
        // states.
        QVERIFY2(_tourErrors.isEmpty(), qPrintable(_tourErrors.join(u'\n')));
        // A state that was not reached has no key, and a lookup for it would give the other tests
        // an empty list.
        QCOMPARE(_trees.keys().size(), ScreenTour::stateNames().size());
        QVERIFY2(_faults.isEmpty(), qPrintable(_faults.join(u'\n')));
    }

    void namedControls_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        for (const Expected& expected : EXPECTED) {
            // The row's label joins state and name, so a failure says which control was sought.
            // The role travels as an int and is cast back in namedControls.
            QTest::addRow("%s %s", qPrintable(expected.state), qPrintable(expected.name))
                << expected.state << int(expected.role) << expected.name;
        }
    }

    void namedControls()
    {
        QFETCH(QString, state);
        QFETCH(int, role);
        QFETCH(QString, name);
        const QList<AccessWalk::Entry> entries = _trees.value(state);
        // On failure the whole tree of the state is printed, which shows what stands where the
        // control was expected.
        QVERIFY2(AccessWalk::find(entries, QAccessible::Role(role), name), qPrintable(AccessWalk::dump(entries)));
    }

    // Reading order: the title bar, then the content top to bottom; only the dialog while one is open.
    void treeFollowsTheScreen()
    {
        const QList<AccessWalk::Entry>& list = _trees.value(QStringLiteral("meals_breakfast"));
        // Guards the fixed indexes used next.
        QVERIFY(list.size() > 3);
        QCOMPARE(list[0].name, QStringLiteral("Back"));
        QCOMPARE(list[1].role, QAccessible::Heading);
        const auto rows = std::find_if(list.begin(), list.end(), [](const AccessWalk::Entry& entry) {
            return entry.role == QAccessible::List;
        });
        QVERIFY(rows != list.end());
        // Enough rows for the list to run past its window, as the check on the last row needs.
        QVERIFY(rows->childCount > 5);
        // Takes the childCount entries right after the list: with the list at index 7 and 6
        // children, entries 8 to 13. These are its children only if no row has descendants of its
        // own, which the depth check below confirms.
        const QList<AccessWalk::Entry> children = list.mid(rows - list.begin() + 1, rows->childCount);
        QVERIFY(std::all_of(children.begin(), children.end(), [&](const AccessWalk::Entry& entry) {
            return entry.depth == rows->depth + 1 && entry.role == QAccessible::ListItem;
        }));
        // Rows below the list's window are there, marked off screen.
        QVERIFY(!children.first().state.offscreen);
        QVERIFY(children.last().state.offscreen);

        const QList<AccessWalk::Entry>& modal = _trees.value(QStringLiteral("shopping_calendar_missing_meals"));
        QCOMPARE(modal.first().role, QAccessible::Dialog);
        // With everything after the first entry deeper than the top level, the dialog is the
        // tree's single root.
        QVERIFY(std::all_of(modal.begin() + 1, modal.end(), [](const AccessWalk::Entry& entry) { return entry.depth > 0; }));
        // The title bar of the screen beneath must not be reachable while the dialog is open.
        QVERIFY(!AccessWalk::find(modal, QAccessible::Button, QStringLiteral("Back")));
    }

    // State: the selected tab, the checked row.
    void statesFollowTheControls()
    {
        // This pointer holds the Lunch tab, the one expected to be selected in state meals_lunch;
        // Dinner serves as the unselected counterpart.
        const AccessWalk::Entry* breakfast =
            AccessWalk::find(_trees.value(QStringLiteral("meals_lunch")), QAccessible::PageTab, QStringLiteral("Lunch"));
        QVERIFY(breakfast);
        const AccessWalk::Entry* dinner =
            AccessWalk::find(_trees.value(QStringLiteral("meals_lunch")), QAccessible::PageTab, QStringLiteral("Dinner"));
        QVERIFY(dinner);
        QVERIFY(breakfast->state.selected);
        QVERIFY(!dinner->state.selected);
        const AccessWalk::Entry* row =
            AccessWalk::find(_trees.value(QStringLiteral("shopping_list")), QAccessible::CheckBox, QStringLiteral("1 cup Fat-free milk"));
        // The null test comes first, so a missing row fails the test before its state is read.
        QVERIFY(row && row->state.checkable && !row->state.checked);
    }
};

QTEST_MAIN(TestAccessTree)
#include "tst_AccessTree.moc"
