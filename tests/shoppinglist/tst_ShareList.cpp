/*
 * Checks the text that the share button hands on, the bar that holds the button, and the wording
 * of dates. The sharing tests open a stored list, tap the button and read what arrived, either
 * from the recording sheet or, once the desktop sheet is swapped in, from the clipboard and a
 * saved file. The date wording is also checked directly, without starting the app.
 */
#include "RecordingShareSheet.h"
#include "ScriptedFileChooser.h"
#include "ShoppingListFixture.h"

#include "app/model/ShoppingListDates.h"
#include "platform/ClipboardShareSheet.h"
#include "ui/PillButton.h"
#include "utils/DateRangeText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

namespace {
const QString DAIRY = QStringLiteral("DAIRY & EGGS");
const QString PRODUCE = QStringLiteral("PRODUCE");
const QString SPICES = QStringLiteral("SPICES & SEASONINGS");

// QMap sorts by key, so the order written here is lost: the list is stored as dairy, produce,
// spices, and "51" comes before "60".
const ShoppingListFixture::Items ITEMS = {
    {SPICES, {{"553", 0.5}}},
    {PRODUCE, {{"60", 1.5}, {"51", 2}}},
    {DAIRY, {{"1", 2}}},
};

void tapShare(ShoppingListFixture& list)
{
    // The offset counts from the button's origin, and pointOf turns it into the canvas point that
    // a tap needs.
    list.app().tap(list.pointOf(list.button(ShoppingListScreenView::SHARE_TEXT), QPointF(160, 36)));
}
}

// "Share List" on the shopping list screen hands the list to the share sheet as text.
class TestShareList : public QObject
{
    Q_OBJECT

private slots:
    void theSharedTextNamesTheDatesAndLeavesOutCheckedItems()
    {
        ShoppingListFixture list;
        QVERIFY(list.open(ITEMS, {"51"}));
        // The dates are out of order and have a gap: 7, 5, 6, 9 must come out as the run 5–7 and
        // the single day 9, with the year named once.
        ShoppingListDates::store({QDate(2014, 3, 7), QDate(2014, 3, 5), QDate(2014, 3, 6), QDate(2014, 3, 9)});
        tapShare(list);

        const auto& shared = RecordingShareSheet::current().shared;
        // Stops the test here if nothing was shared, before shared[0] is read.
        QCOMPARE(shared.size(), 1);
        QCOMPARE(shared[0].subject, QStringLiteral("Shopping List"));
        QCOMPARE(shared[0].fileName, QStringLiteral("Shopping List.txt"));
        // The checked "51" is missing, but its category stays because "60" is still open. The
        // amount 1.5 reads as 1 1/2, and no line break follows the last item.
        QCOMPARE(shared[0].text, QStringLiteral("Shopping List for Mar 5\u20137 and Mar 9, 2014\n"
                                                "\n"
                                                "DAIRY & EGGS\n"
                                                "2 cups Fat-free milk\n"
                                                "\n"
                                                "PRODUCE\n"
                                                "1 1/2 cups Blueberries\n"
                                                "\n"
                                                "SPICES & SEASONINGS\n"
                                                "1/2 tsp. Ground cinnamon"));
    }

    void aListWithEverythingCheckedSaysSo()
    {
        ShoppingListFixture list;
        QVERIFY(list.open({{DAIRY, {{"1", 2}}}}, {"1"}));
        tapShare(list);
        // value(0) gives an empty entry when nothing was shared, so the comparison fails instead
        // of reading past the end.
        QCOMPARE(RecordingShareSheet::current().shared.value(0).text,
                 QStringLiteral("Shopping List\n\nEverything on this list is checked off."));
    }

    void theShareBarFollowsTheVisibleBottomAndGoesWithTheLastItem_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("canvas") << QSize(640, 1136);
        QTest::newRow("shorter") << QSize(640, 960);
    }

    void theShareBarFollowsTheVisibleBottomAndGoesWithTheLastItem()
    {
        QFETCH(QSize, screen);
        TestDevice device;
        // Must be set before the fixture is built, because its constructor passes the device on to
        // the app.
        device.screen = screen;
        ShoppingListFixture list(device);
        QVERIFY(list.open({{DAIRY, {{"1", 2}}}}));
        PillButton* share = list.button(QStringLiteral("Share List"));
        QVERIFY(share);
        // Fetched while the list still has its item; the same bar is looked at again after the
        // delete.
        QGraphicsItem* bar = share->parentItem();
        QCOMPARE(bar->y() + ShoppingListScreenView::SHARE_BAR_HEIGHT, AppConfig::BOUNDS_RECT.height());

        // Edit mode has to come first, since askToDelete makes the same tap that otherwise works
        // the check box.
        list.tapEdit();
        list.app().advance(250);
        list.askToDelete(DAIRY, "1");
        list.tapPromptOk();
        list.app().advance(300);
        QVERIFY(!bar->isVisible());
    }

    void onTheDesktopTheTextGoesToTheClipboardAndToTheChosenFile()
    {
        ShoppingListFixture list;
        QVERIFY(list.open({{DAIRY, {{"1", 2}}}}));
        // Replaces the current sheet before the tap, so the share goes to the clipboard and the
        // file chooser.
        ShareSheet::setCurrent(std::make_unique<ClipboardShareSheet>());
        const QString path = list.app().storagePath() + QStringLiteral("/list.txt");
        ScriptedFileChooser::current().path = path;
        tapShare(list);

        // No dates are stored in this test, so the title stands alone.
        const QString expected = QStringLiteral("Shopping List\n\nDAIRY & EGGS\n2 cups Fat-free milk");
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        QCOMPARE(ScriptedFileChooser::current().suggestedNames, QStringList{"Shopping List.txt"});
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(saved.readAll()), expected);
    }

    void datesReadAsShortRuns_data()
    {
        QTest::addColumn<QList<QDate>>("dates");
        QTest::addColumn<QString>("text");
        QTest::newRow("one day") << QList<QDate>{QDate(2014, 3, 5)} << "Mar 5, 2014";
        // A run over two months names both months but the year only once, at the end.
        QTest::newRow("across a month") << QList<QDate>{QDate(2014, 3, 31), QDate(2014, 4, 1), QDate(2014, 4, 2)}
                                        << "Mar 31 \u2013 Apr 2, 2014";
        QTest::newRow("three runs") << QList<QDate>{QDate(2014, 3, 1), QDate(2014, 3, 3), QDate(2014, 3, 4), QDate(2014, 3, 9)}
                                    << "Mar 1, Mar 3\u20134 and Mar 9, 2014";
        // Here both ends carry their own year, because one year at the end would be wrong for
        // December 31.
        QTest::newRow("across a year") << QList<QDate>{QDate(2013, 12, 31), QDate(2014, 1, 1)}
                                       << "Dec 31, 2013 \u2013 Jan 1, 2014";
    }

    void datesReadAsShortRuns()
    {
        QFETCH(QList<QDate>, dates);
        QFETCH(QString, text);
        QCOMPARE(DateRangeText::of(dates), text);
    }
};

QTEST_MAIN(TestShareList)
#include "tst_ShareList.moc"
