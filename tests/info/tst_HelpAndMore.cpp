/*
 * Drives the help and More screens as a returning user: startAtHome stores the first-run flags and
 * a cached link list, starts the app and waits until home is showing, and each test goes on from
 * there by tapping buttons and rows. The outcome is read from the name of the current screen, the
 * rows in the scene and the addresses recorded by BrowserOpener. The order matters, since flags
 * and links are stored before the app starts. The steps settle after navigation so that slides
 * have ended before the next tap or check.
 */
#include "InfoSteps.h"

#include "app/constants/AppScreenName.h"
#include "app/model/AppModel.h"
#include "app/model/RemoteContentBounds.h"
#include "app/view/AppTitleView.h"
#include "help/HelpLinks.h"
#include "home/HelpButton.h"
#include "home/HomeScreenView.h"
#include "home/MoreButton.h"
#include "more/MoreScreenView.h"
#include "platform/BrowserOpener.h"
#include "ui/SupportList.h"
#include "platform/KeyInput.h"
#include "platform/render/TextField.h"
#include "ui/BackButton.h"

#include <algorithm>

using namespace info;

// The help menu and the More links, reached from home after the first run.
class TestHelpAndMore : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls a function ending in _data first and then runs the test of the same name once
    // for each row it added.
    void theToursOpenedFromHelpEndOnHelp_data();
    void theToursOpenedFromHelpEndOnHelp();
    void whereToBuyOpensTheBooksPageAndStays();
    void helpBackGoesHome_data();
    void helpBackGoesHome();
    void aReleaseAnywhereUnselectsTheRows_data();
    void aReleaseAnywhereUnselectsTheRows();
    void moreShowsTheLinksBySortPosition();
    void anEmptyListShowsTheSplashOnly();
    void moreBackReturnsToWhereItWasOpenedFrom_data();
    void moreBackReturnsToWhereItWasOpenedFrom();
    void aLongListScrollsAndItsLinksIgnoreTapsWhileDragging();
    void hostileLinkListsAreCappedAndRowsStayOnScreen();
};

namespace {
// Starts a later run (both flags set) on the home screen.
void startAtHome(AppHarness& app, const QJsonArray& more = QJsonArray())
{
    // Flags and links go into the store before start, so the app finds them as if an earlier run
    // had left them. An empty list is stored too.
    storeFlags(true, true);
    cacheMore(more);
    app.start();
    passTitle(app);
    // A failed comparison returns from this helper only; the test that called it continues.
    QCOMPARE(app.currentScreenName(), AppScreenName::HOME);
}

// Taps the help button when help is true, otherwise the More button. On another screen than home
// it fails without tapping.
void tapHomeButton(AppHarness& app, bool help)
{
    auto* home = dynamic_cast<HomeScreenView*>(app.currentView());
    QVERIFY(home);
    // The cast gives both branches one pointer type, as the two button classes don't convert to
    // each other.
    QGraphicsItem* button = help ? static_cast<QGraphicsItem*>(SceneItems::firstOf<HelpButton>(home)) : SceneItems::firstOf<MoreButton>(home);
    app.tap(canvasCentre(app, button));
    settle(app);
}

void tapBackButton(AppHarness& app)
{
    BackButton* back = SceneItems::firstOf<BackButton>(app.currentView(), false);
    QVERIFY(back);
    app.tap(canvasCentre(app, back));
    settle(app);
}

// The texts of the link rows, top to bottom.
// Under the links: Kitchen Staples, then the data rows.
const QStringList DATA_ROWS = {MoreScreenModel::STAPLES_ROW, MoreScreenModel::EXPORT_ROW, MoreScreenModel::BACKUP_ROW,
                               MoreScreenModel::RESTORE_ROW};

// Reads the rows in the order a user sees them, whatever their order in the scene. Positions are
// relative to the parent, so scrolling the content doesn't change the result.
QStringList rowTexts(AppHarness& app)
{
    QList<SupportTextButton*> rows = SceneItems::itemsOf<SupportTextButton>(app.currentView(), false);
    std::sort(rows.begin(), rows.end(), [](SupportTextButton* a, SupportTextButton* b) { return a->y() < b->y(); });
    QStringList texts;
    for (SupportTextButton* row : rows) {
        texts << row->text();
    }
    return texts;
}
}

void TestHelpAndMore::theToursOpenedFromHelpEndOnHelp_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("tour");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("byBackKey");
    // The page count is also the number of swipes: of 6 swipes, five turn the pages and the sixth
    // leaves the last one.
    QTest::newRow("onboarding, swiped through") << "How to Use this App" << AppScreenName::ONBOARDING << 6 << false;
    QTest::newRow("onboarding, Back key") << "How to Use this App" << AppScreenName::ONBOARDING << 6 << true;
    QTest::newRow("marketing, swiped through") << "About the Plumleaf Diva" << AppScreenName::MARKETING << 4 << false;
    QTest::newRow("marketing, Back key") << "About the Plumleaf Diva" << AppScreenName::MARKETING << 4 << true;
}

void TestHelpAndMore::theToursOpenedFromHelpEndOnHelp()
{
    QFETCH(QString, entry);
    QFETCH(QString, tour);
    QFETCH(int, pages);
    QFETCH(bool, byBackKey);
    AppHarness app(TestDevice(), false);
    startAtHome(app);
    tapHomeButton(app, true);
    QCOMPARE(app.currentScreenName(), AppScreenName::HELP);

    tapText(app, entry);
    settle(app);
    QCOMPARE(app.currentScreenName(), tour);
    if (byBackKey) {
        // On a page in the middle of the tour.
        swipe(app, -200);
        settle(app);
        QVERIFY(app.pressKey(KeyInput::BACK));
    } else {
        swipeThroughTour(app, pages);
    }
    settle(app);
    // The tour returns to the screen it was opened from rather than moving on as in a first run,
    // and both stored flags are still set.
    QCOMPARE(app.currentScreenName(), AppScreenName::HELP);
    QVERIFY(storedFlag(QStringLiteral("marketingComplete")));
    QVERIFY(storedFlag(QStringLiteral("onboardingComplete")));
}

void TestHelpAndMore::whereToBuyOpensTheBooksPageAndStays()
{
    AppHarness app(TestDevice(), false);
    startAtHome(app);
    tapHomeButton(app, true);
    tapText(app, QStringLiteral("Where to Buy the Book"));
    settle(app);
    QCOMPARE(BrowserOpener::opened(), QStringList{HelpLinks::BOOKS_PAGE});
    // The comparison above uses the constant on both sides, so its form is checked separately.
    QVERIFY(HelpLinks::BOOKS_PAGE.startsWith(QLatin1String("https://")));
    QVERIFY(HelpLinks::BOOKS_PAGE.endsWith(QLatin1String("/books")));
    QCOMPARE(app.currentScreenName(), AppScreenName::HELP);
}

void TestHelpAndMore::helpBackGoesHome_data()
{
    QTest::addColumn<bool>("byBackKey");
    QTest::newRow("title bar back button") << false;
    QTest::newRow("device Back key") << true;
}

void TestHelpAndMore::helpBackGoesHome()
{
    QFETCH(bool, byBackKey);
    AppHarness app(TestDevice(), false);
    startAtHome(app);
    tapHomeButton(app, true);
    if (byBackKey) {
        QVERIFY(app.pressKey(KeyInput::BACK));
        settle(app);
    } else {
        tapBackButton(app);
    }
    QCOMPARE(app.currentScreenName(), AppScreenName::HOME);
}

void TestHelpAndMore::aReleaseAnywhereUnselectsTheRows_data()
{
    QTest::addColumn<bool>("help");
    QTest::addColumn<int>("links");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("url");
    QTest::newRow("help") << true << 0 << "Where to Buy the Book" << HelpLinks::BOOKS_PAGE;
    QTest::newRow("more") << false << 2 << "link0" << "https://links.example/link0";
    // Its scroller also hears every release.
    QTest::newRow("more, scrolling list") << false << 10 << "link0" << "https://links.example/link0";
}

void TestHelpAndMore::aReleaseAnywhereUnselectsTheRows()
{
    QFETCH(bool, help);
    QFETCH(int, links);
    QFETCH(QString, text);
    QFETCH(QString, url);
    QJsonArray more;
    for (int sort = 0; sort < links; ++sort) {
        more.append(moreLink(QStringLiteral("link%1").arg(sort), sort));
    }
    AppHarness app(TestDevice(), false);
    startAtHome(app, more);
    tapHomeButton(app, help);
    const QString screen = help ? AppScreenName::HELP : AppScreenName::MORE;
    QCOMPARE(app.currentScreenName(), screen);
    SupportTextButton* entry = row(app, text);
    QVERIFY(entry);
    // A point inside the row, converted to canvas units because press and release take their
    // positions there.
    const QPointF onEntry = entry->mapToItem(app.currentView(), QPointF(320, 44));
    const QPointF elsewhere(320, 1100);

    // Held: the row lights up after its delay.
    app.press(onEntry);
    // Longer than the row's delay before it lights up, whereas the 30 ms used below are meant to
    // end before it.
    app.advance(150);
    QVERIFY(entry->selected());
    app.release(elsewhere);
    QVERIFY(!entry->selected());

    // Lifted elsewhere before the delay: it never lights up.
    app.press(onEntry);
    app.advance(30);
    app.release(elsewhere);
    // Waits past the delay: 30 + 200 ms is more than the 150 ms after which a held row was lit, so
    // a timer left running would show here.
    app.advance(200);
    QVERIFY(!entry->selected());
    // Neither release elsewhere counted as a tap. The list is still empty, so the single address
    // expected below can only come from the quick tap.
    QVERIFY(BrowserOpener::opened().isEmpty());

    // A quick tap opens the page once and leaves the row unlit for the return.
    app.press(onEntry);
    app.advance(30);
    app.release(onEntry);
    app.advance(300);
    QVERIFY(!entry->selected());
    QCOMPARE(BrowserOpener::opened(), QStringList{url});
    QCOMPARE(app.currentScreenName(), screen);
}

void TestHelpAndMore::moreShowsTheLinksBySortPosition()
{
    AppHarness app(TestDevice(), false);
    // Covers the rules for sort positions: the links come unsorted, a negative position is
    // dropped, and of two links at position 2 the later one replaces the earlier.
    startAtHome(app, QJsonArray{moreLink("three", 3), moreLink("one", 1), moreLink("old two", 2),
                                moreLink("gone", -4), moreLink("two", 2), moreLink("nine", 9)});
    tapHomeButton(app, false);
    QCOMPARE(app.currentScreenName(), AppScreenName::MORE);
    // The links, then the fixed rows of the user's data.
    QCOMPARE(rowTexts(app), (QStringList{"one", "two", "three", "nine"} + DATA_ROWS));
    // Taken in scene order without sorting, so this also checks that the rows are found from top
    // to bottom.
    const QList<SupportTextButton*> rows = SceneItems::itemsOf<SupportTextButton>(app.currentView(), false);
    for (int index = 0; index < rows.size(); ++index) {
        // Rows follow each other without gaps even where positions are missing: "nine" has
        // position 9 but is the fourth row, at ROWS_TOP + 3 * HEIGHT.
        QCOMPARE(rows[index]->y(), SupportList::ROWS_TOP + SupportTextButton::HEIGHT * index);
    }

    tapText(app, QStringLiteral("two"));
    settle(app);
    QCOMPARE(BrowserOpener::opened(), QStringList{QStringLiteral("https://links.example/two")});
    QCOMPARE(app.currentScreenName(), AppScreenName::MORE);
}

void TestHelpAndMore::anEmptyListShowsTheSplashOnly()
{
    AppHarness app(TestDevice(), false);
    startAtHome(app);
    tapHomeButton(app, false);
    QCOMPARE(app.currentScreenName(), AppScreenName::MORE);
    QCOMPARE(rowTexts(app), DATA_ROWS);
    // The splash, the gradient and the data rows are all there is, and nothing scrolls.
    const QList<QGraphicsItem*> children = app.currentView()->childItems();
    // The content is the first child that is a Sprite but not the title bar. The result is used
    // without a check, so the screen must have such a child.
    QGraphicsItem* content = *std::find_if(children.begin(), children.end(), [](QGraphicsItem* child) {
        return dynamic_cast<Sprite*>(child) && !dynamic_cast<AppTitleView*>(child);
    });
    // Splash and gradient plus the four data rows make 6 children; a leftover link row or an empty
    // placeholder would raise the count.
    QCOMPARE(content->childItems().size(), 2 + DATA_ROWS.size());
    // A long upward drag, which would move the content if the screen had a scroller.
    app.drag(QPointF(320, 800), QPointF(320, 300), 200);
    QCOMPARE(content->y(), 0.0);
}

void TestHelpAndMore::moreBackReturnsToWhereItWasOpenedFrom_data()
{
    QTest::addColumn<bool>("fromHelp");
    QTest::addColumn<bool>("byBackKey");
    QTest::newRow("from home, back button") << false << false;
    QTest::newRow("from home, Back key") << false << true;
    QTest::newRow("from help, back button") << true << false;
    QTest::newRow("from help, Back key") << true << true;
}

void TestHelpAndMore::moreBackReturnsToWhereItWasOpenedFrom()
{
    QFETCH(bool, fromHelp);
    QFETCH(bool, byBackKey);
    AppHarness app(TestDevice(), false);
    startAtHome(app);
    if (fromHelp) {
        tapHomeButton(app, true);
        // Help has its own row leading to More, so the way back depends on which screen opened it.
        tapText(app, QStringLiteral("More Plumleaf"));
        settle(app);
    } else {
        tapHomeButton(app, false);
    }
    QCOMPARE(app.currentScreenName(), AppScreenName::MORE);
    if (byBackKey) {
        QVERIFY(app.pressKey(KeyInput::BACK));
        settle(app);
    } else {
        tapBackButton(app);
    }
    QCOMPARE(app.currentScreenName(), fromHelp ? AppScreenName::HELP : AppScreenName::HOME);
}

void TestHelpAndMore::aLongListScrollsAndItsLinksIgnoreTapsWhileDragging()
{
    QJsonArray more;
    for (int sort = 0; sort < 10; ++sort) {
        more.append(moreLink(QStringLiteral("link%1").arg(sort), sort));
    }
    AppHarness app(TestDevice(), false);
    startAtHome(app, more);
    tapHomeButton(app, false);
    SupportTextButton* first = row(app, QStringLiteral("link0"));
    // The rows sit on the content that scrolls, so its y shows how far the list has moved: 0 at
    // the top, negative further down.
    QGraphicsItem* content = first->parentItem();

    // A drag that starts and ends on link rows opens nothing.
    app.drag(QPointF(320, 1000), QPointF(320, 700), 200);
    // Read before settling, while the effect of the 300-unit drag is still there; the check after
    // settling concerns the position at rest.
    QVERIFY(content->y() < -100);
    settle(app);
    QVERIFY(BrowserOpener::opened().isEmpty());
    // Resting within its range: the last row's bottom (and its 1-unit rule) no higher
    // than the bottom of the scroll window.
    const qreal lastRowBottom = SupportList::ROWS_TOP + SupportTextButton::HEIGHT * (10 + DATA_ROWS.size()) + 1;
    // The window is 20 units shorter than the visible area. The content may move up by the part
    // that doesn't fit and no more; the tiny margin absorbs rounding.
    QVERIFY(content->y() >= -(lastRowBottom - (AppConfig::BOUNDS_RECT.height() - 20)) - 1e-6);

    // Once the content has come to rest the rows take taps again.
    tapText(app, QStringLiteral("link5"));
    QCOMPARE(BrowserOpener::opened(), QStringList{QStringLiteral("https://links.example/link5")});
}

void TestHelpAndMore::hostileLinkListsAreCappedAndRowsStayOnScreen()
{
    // One repeat is 15 UTF-16 units, 8 of them in the joined emoji, so the text has 37,500 units.
    const QString huge = QStringLiteral("Forum \U0001F469\u200D\U0001F469\u200D\U0001F467 ").repeated(2500);
    QJsonArray more{moreLink(huge, 0)};
    for (int sort = 1; sort < 5000; ++sort) {
        more.append(moreLink(QStringLiteral("l%1").arg(sort), sort));
    }
    AppHarness app;
    startAtHome(app, more);
    tapHomeButton(app, false);
    QCOMPARE(app.currentScreenName(), AppScreenName::MORE);

    // The capped links, then the fixed rows of the user's data.
    const QStringList texts = rowTexts(app).mid(0, rowTexts(app).size() - DATA_ROWS.size());
    QCOMPARE(rowTexts(app).mid(texts.size()), DATA_ROWS);
    QCOMPARE(texts.size(), RemoteContentBounds::MAX_MORE_LINKS);
    QCOMPARE(texts.first(), huge.left(RemoteContentBounds::MAX_TEXT_LENGTH));
    // The long text takes position 0, so a list capped at n links ends with the one numbered n -
    // 1.
    QCOMPARE(texts.last(), QStringLiteral("l%1").arg(RemoteContentBounds::MAX_MORE_LINKS - 1));
    const TextField* label = SceneItems::firstOf<TextField>(row(app, texts.first()), false);
    QVERIFY(label);
    // Even the shortened text is far too long for a row; it has to stay on one line and within the
    // row's left and right edges.
    QCOMPARE(label->numLines(), 1);
    QVERIFY(label->textWidth() <= SupportTextButton::RIGHT - SupportTextButton::LEFT);
    // Drawing the screen must also work with the long text in it.
    QVERIFY(!app.render().isNull());
}

QTEST_MAIN(TestHelpAndMore)
#include "tst_HelpAndMore.moc"
