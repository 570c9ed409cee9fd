#include "ShoppingCalendarFixture.h"

#include "app/factory/model/AppModelFactory.h"
#include "app/factory/view/AppViewFactory.h"
#include "app/model/SessionManager.h"
#include "app/view/AppScreenModel.h"
#include "event/NavigationEvent.h"
#include "platform/Clock.h"
#include "platform/DebugLog.h"
#include "platform/render/TextField.h"
#include "shopping/view/ShoppingTitleView.h"

#include <QJsonObject>
#include <QPointer>
#include <QTest>

#include <stdexcept>

namespace {
constexpr int BACK_KEY = 16777238;

// Stands in for the meals calendar, whose own behaviour is tested with it.
class ReviewModel : public AppScreenModel
{
public:
    QString screenName() const override { return AppScreenName::MEALS_CALENDAR; }
};

class ReviewView : public AppScreenView
{
public:
    QString screenName() const override { return AppScreenName::MEALS_CALENDAR; }
};

// The month (from 0) and year a number of months away from this month.
QPair<int, int> monthsFromNow(int months)
{
    // addMonths shortens the day where the target month lacks it, so a month is not skipped: 31
    // December less one month is 30 November, not 1 December.
    const QDate shifted = Clock::instance().today().addMonths(months);
    // QDate counts months from 1 and the pages count from 0: with today at 18 June 2014, an offset
    // of 1 gives {6, 2014} for July.
    return {shifted.month() - 1, shifted.year()};
}

QString selectedText(const QDate& date)
{
    // Takes the text from the calendar's own function, so the tests need not know its format. The
    // month goes in counted from 0, hence the 1 taken off.
    return ShoppingCalendar::selectedDateText(date.year(), date.month() - 1, date.day());
}

// Reads the marks from the cells and not from the model, so a test can tell whether the two agree.
// The days come in the order of the page's cells, whatever order they were tapped in.
QStringList selectedDays(const ShoppingCalendar* page)
{
    QStringList days;
    for (const ShoppingCalendarDate* cell : page->cells()) {
        if (cell->isSelected()) {
            days << QString::number(cell->dateValue());
        }
    }
    return days;
}
}

class TestShoppingCalendarScreen : public QObject
{
    Q_OBJECT

private:
    // The app on the shopping calendar, with the 9th and 10th of this month chosen
    // and planned without dinner, and the missing-meals question open.
    bool askAboutMissingMeals(ShoppingCalendarFixture& fixture)
    {
        // Planning needs the recipe and calendar managers, which are there only once startAtHome
        // has waited for them.
        if (!fixture.startAtHome()) {
            return false;
        }
        for (int day : {9, 10}) {
            ShoppingCalendarFixture::plan(ShoppingCalendarFixture::thisMonth(day), MealCategories::BREAKFAST);
            ShoppingCalendarFixture::plan(ShoppingCalendarFixture::thisMonth(day), MealCategories::LUNCH);
        }
        if (!fixture.open()) {
            return false;
        }
        fixture.tapDate(9);
        fixture.tapDate(10);
        // Time is not advanced after this tap, so the question has to be open at once for the
        // helper to return true.
        fixture.tapListButton();
        return fixture.questionOf<AreYouSureList>(fixture.view()) != nullptr;
    }

    // The app on the shopping calendar with a finished list stored.
    bool arriveWithAFinishedList(ShoppingCalendarFixture& fixture)
    {
        if (!fixture.startAtHome()) {
            return false;
        }
        // The list is built from the meals planned for this date, so planning comes before
        // storing. Both come before open, because the finished list is looked at on arrival.
        const QDate planned = ShoppingCalendarFixture::thisMonth(3);
        ShoppingCalendarFixture::planMainMeals(planned);
        ShoppingCalendarFixture::storeFinishedList(planned);
        return fixture.open();
    }

private slots:
    // Qt Test runs this once, before the first test. A null result from a maker leaves the name to
    // the app's own factory, which the tests ending on the real shopping list depend on.
    void initTestCase()
    {
        AppModelFactory::setTestMaker([](const QString& name) -> std::unique_ptr<AppScreenModel> {
            // The flag is read when the model is asked for, not when the maker is set, so a test
            // can turn the failure on midway. The message is the one the failure test looks for in
            // the log.
            if (name == AppScreenName::SHOPPING_LIST && _failListSwitch) {
                throw std::invalid_argument("Invalid app screen name");
            }
            return name == AppScreenName::MEALS_CALENDAR ? std::make_unique<ReviewModel>() : nullptr;
        });
        AppViewFactory::setTestMaker([](const QString& name) -> AppScreenView* {
            return name == AppScreenName::MEALS_CALENDAR ? new ReviewView : nullptr;
        });
    }

    // Qt Test calls this after a test function, or one data row of it, even if a check failed
    // halfway, so a failing switch cannot spill over into the next test.
    void cleanup() { _failListSwitch = false; }

    void opensOnThisMonthWithNothingChosen_data()
    {
        QTest::addColumn<QDate>("today");
        // The labels of pages -1, 0 and 1.
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("mid-year") << ShoppingCalendarFixture::TODAY
                                  << QStringList{"May 2014", "June 2014", "July 2014"};
        QTest::newRow("1 January: December of the year before")
            << QDate(2015, 1, 1) << QStringList{"December 2014", "January 2015", "February 2015"};
        QTest::newRow("31 December: January of the year after")
            << QDate(2014, 12, 31) << QStringList{"November 2014", "December 2014", "January 2015"};
    }

    void opensOnThisMonthWithNothingChosen()
    {
        QFETCH(QDate, today);
        QFETCH(QStringList, labels);
        ShoppingCalendarFixture fixture;
        // The order matters: the fixture's constructor sets the clock to TODAY, so the row's date
        // has to replace it afterwards, and before open, when the pages are made.
        Clock::instance().setToday(today);
        QVERIFY(fixture.startAtHome());
        QVERIFY(fixture.open());
        ShoppingCalendarScreenView* view = fixture.view();

        QVERIFY(!fixture.questionOf<StartNewList>(view));
        QVERIFY(!fixture.questionOf<AreYouSureList>(view));
        QCOMPARE(view->title()->text(), QStringLiteral("Shopping List"));
        QCOMPARE(view->title()->editText(), QString());
        QCOMPARE(fixture.promptOf(view)->text(), QStringLiteral("Choose the dates \n you want to shop for."));
        QCOMPARE(fixture.listButtonOf(view)->text(), QStringLiteral("View Shopping List"));
        QVERIFY(!fixture.listButtonOf(view)->isVisible());
        QCOMPARE(view->currentPageIndex(), 0);
        QCOMPARE(view->pageIndexes(), QList<int>({-1, 0, 1}));
        // Pages are numbered from this month, so index -1 reads labels.at(0), 0 reads labels.at(1)
        // and 1 reads labels.at(2). The neighbours are built and visible before any swipe.
        for (int index : {-1, 0, 1}) {
            const QPair<int, int> month = monthsFromNow(index);
            QCOMPARE(view->page(index)->month(), month.first);
            QCOMPARE(view->page(index)->year(), month.second);
            QCOMPARE(view->page(index)->labelText(), labels.at(index + 1));
            QVERIFY(view->page(index)->isVisible());
            QVERIFY(selectedDays(view->page(index)).isEmpty());
        }
        fixture.app().savePng("shopping_calendar");
    }

    void theListButtonShowsWhileADateIsChosen()
    {
        ShoppingCalendarFixture fixture;
        QVERIFY(fixture.startAtHome());
        QVERIFY(fixture.open());
        ShoppingCalendarScreenView* view = fixture.view();
        const QString fifth = selectedText(ShoppingCalendarFixture::thisMonth(5));
        const QString twelfth = selectedText(ShoppingCalendarFixture::thisMonth(12));

        fixture.tapDate(5);
        QVERIFY(fixture.listButtonOf(view)->isVisible());
        fixture.tapDate(12);
        // The model gives the 12th ahead of the 5th, which is neither the order of the taps nor
        // that of the calendar. The cells below give 5, then 12.
        QCOMPARE(view->model()->selectedDates(), QStringList({twelfth, fifth}));
        QCOMPARE(selectedDays(view->page(0)), QStringList({"5", "12"}));
        fixture.app().savePng("shopping_calendar_chosen");

        // A second tap on a chosen date takes it back. The button has to stay for the 12th and go
        // only when the last date is given up.
        fixture.tapDate(5);
        QCOMPARE(view->model()->selectedDates(), QStringList({twelfth}));
        QCOMPARE(selectedDays(view->page(0)), QStringList({"12"}));
        QVERIFY(fixture.listButtonOf(view)->isVisible());
        fixture.tapDate(12);
        QVERIFY(view->model()->selectedDates().isEmpty());
        QVERIFY(selectedDays(view->page(0)).isEmpty());
        QVERIFY(!fixture.listButtonOf(view)->isVisible());
    }

    void theListButtonFitsShortScreens_data()
    {
        QTest::addColumn<QSize>("screen");
        // Whether the prompt stays visible once a date is chosen. Where the height is too small
        // for both, the button takes the prompt's place.
        QTest::addColumn<bool>("promptStays");
        QTest::newRow("640x1136: under the prompt") << QSize(640, 1136) << true;
        QTest::newRow("640x960: under the prompt") << QSize(640, 960) << true;
        QTest::newRow("768x1024: at the visible bottom, in the prompt's place") << QSize(768, 1024) << false;
        QTest::newRow("432x936: under the prompt, lower") << QSize(432, 936) << true;
    }

    void theListButtonFitsShortScreens()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, promptStays);
        TestDevice device;
        device.screen = screen;
        ShoppingCalendarFixture fixture(device);
        QVERIFY(fixture.startAtHome());
        QVERIFY(fixture.open());
        ShoppingCalendarScreenView* view = fixture.view();
        QVERIFY(fixture.promptOf(view)->isVisible());

        fixture.tapDate(5);
        const ViewShoppingListButton* listButton = fixture.listButtonOf(view);
        // The button's rectangle is in its own coordinates; mapped to the view it can be held
        // against the visible height.
        const QRectF button = listButton->mapRectToItem(view, listButton->childrenBoundingRect());
        QVERIFY2(button.bottom() <= AppConfig::BOUNDS_RECT.height(), qPrintable(QString::number(button.bottom())));
        QCOMPARE(fixture.promptOf(view)->isVisible(), promptStays);
        // Taller phones move the pair into the white below the month, by half the extra height.
        const qreal extra = std::max<qreal>(0, AppConfig::BOUNDS_RECT.height() - AppConfig::APP_HEIGHT);
        if (promptStays) {
            QCOMPARE(fixture.promptOf(view)->y(), ShoppingCalendarScreenView::BAND_TOP + ShoppingCalendarScreenView::BAND_HEIGHT
                                              + ShoppingCalendarScreenView::PROMPT_GAP + extra / 2);
        }
        // Nothing is planned in this test, so the chosen date lacks its meals and the tap must
        // bring up the question. This also shows that the button can be reached at its place on
        // this screen.
        fixture.tapListButton();
        QVERIFY(fixture.questionOf<AreYouSureList>(view));

        // Answer 2 is Cancel. The question has to be closed before the date can be tapped again,
        // and giving up the only date must then bring the prompt back on the screens where it had
        // made way.
        fixture.tapAnswer(fixture.questionOf<AreYouSureList>(view), 2);
        fixture.tapDate(5);
        QVERIFY(!fixture.listButtonOf(view)->isVisible());
        QVERIFY(fixture.promptOf(view)->isVisible());
    }

    void swipesTurnTheMonth_data()
    {
        // Swipes follow the finger and months follow the calendar, so the signs are opposite: one
        // swipe of -1 ends on page 1.
        QTest::addColumn<QList<int>>("swipes");
        QTest::addColumn<int>("months");

        QTest::newRow("left: the next month") << QList<int>{-1} << 1;
        QTest::newRow("right: the month before") << QList<int>{1} << -1;
        QTest::newRow("right, left: back to this month") << QList<int>{1, -1} << 0;
        // With round brackets this is a list of twelve times -1, not the two numbers 12 and -1.
        // Starting from June 2014 it ends on June 2015.
        QTest::newRow("a year on, across January") << QList<int>(12, -1) << 12;
        QTest::newRow("a year back, across December") << QList<int>(12, 1) << -12;
    }

    void swipesTurnTheMonth()
    {
        QFETCH(QList<int>, swipes);
        QFETCH(int, months);
        ShoppingCalendarFixture fixture;
        QVERIFY(fixture.startAtHome());
        QVERIFY(fixture.open());

        for (int direction : swipes) {
            fixture.swipe(direction);
        }
        ShoppingCalendarScreenView* view = fixture.view();
        const int current = view->currentPageIndex();
        QCOMPARE(current, months);
        // The view keeps the current page and one on either side, however far it has been turned:
        // after twelve swipes to the left the pages are 11, 12 and 13.
        QCOMPARE(view->pageIndexes(), QList<int>({current - 1, current, current + 1}));
        for (int index : {current - 1, current, current + 1}) {
            const QPair<int, int> month = monthsFromNow(index);
            QCOMPARE(view->page(index)->month(), month.first);
            QCOMPARE(view->page(index)->year(), month.second);
        }
        // A drag over the month grid must not count as a tap on a date.
        QVERIFY(view->model()->selectedDates().isEmpty());
    }

    void aChosenDateIsMarkedWhereverItsMonthIsShown()
    {
        ShoppingCalendarFixture fixture;
        QVERIFY(fixture.startAtHome());
        QVERIFY(fixture.open());
        ShoppingCalendarScreenView* view = fixture.view();

        fixture.tapDate(10);
        fixture.swipe(-1);
        // tapDate works on the current page, so after the swipe this chooses the 3rd of next
        // month.
        fixture.tapDate(3);
        const QPair<int, int> next = monthsFromNow(1);
        // The pair holds the month first and the year second, while selectedDateText wants the
        // year first, so the two are passed the other way round.
        QVERIFY(view->model()->selectedDates().contains(ShoppingCalendar::selectedDateText(next.second, next.first, 3)));
        QCOMPARE(selectedDays(view->page(1)), QStringList({"3"}));

        // Two months on, this month's page is dropped; coming back rebuilds it with its mark.
        fixture.swipe(-1);
        // The view is now on page 2 and keeps pages 1 to 3, so asking for page 0 gives null.
        QVERIFY(!view->page(0));
        fixture.swipe(1);
        fixture.swipe(1);
        QCOMPARE(view->currentPageIndex(), 0);
        QCOMPARE(selectedDays(view->page(0)), QStringList({"10"}));
        QCOMPARE(selectedDays(view->page(1)), QStringList({"3"}));
        QCOMPARE(view->model()->numDates(), 2);
    }

    void plannedDatesOpenTheListDirectly()
    {
        ShoppingCalendarFixture fixture;
        QVERIFY(fixture.startAtHome());
        for (int day : {3, 4}) {
            ShoppingCalendarFixture::planMainMeals(ShoppingCalendarFixture::thisMonth(day));
        }
        // A snack beside the three main meals, at position 1 while position 0 stays empty. The gap
        // must neither bring up the question nor stop the list from being built.
        ShoppingCalendarFixture::plan(ShoppingCalendarFixture::thisMonth(4), MealCategories::SNACKS, 1);
        QVERIFY(fixture.open());
        // A QPointer turns null when its object is destroyed, which is how the end of the test can
        // tell that the screen was really deleted.
        QPointer<ShoppingCalendarScreenView> calendar = fixture.view();

        fixture.tapDate(3);
        fixture.tapDate(4);
        fixture.tapListButton();
        // Checked before time is advanced, while the calendar is still there to be searched.
        QVERIFY(!fixture.questionOf<AreYouSureList>(calendar));
        fixture.app().advance(ShoppingCalendarFixture::SLIDE_MS);

        QCOMPARE(fixture.app().currentScreenName(), AppScreenName::SHOPPING_LIST);
        QVERIFY(ShoppingListManager::getInstance().finalized());
        QVERIFY(!ShoppingListManager::getInstance().shoppingList().isEmpty());
        // The screen and its selection are gone.
        QVERIFY(!AppModel::getInstance().hasScreen(AppScreenName::SHOPPING_CALENDAR));
        QVERIFY(!calendar);
    }

    void missingMealsAskFirstWithTheMissingMealsQuestion()
    {
        ShoppingCalendarFixture fixture;
        QVERIFY(askAboutMissingMeals(fixture));
        const AreYouSureList* modal = fixture.questionOf<AreYouSureList>(fixture.view());
        QCOMPARE(modal->titleText(), QStringLiteral("Are You Sure?"));
        QCOMPARE(modal->promptText(), QStringLiteral("One or more meals are missing \n from the dates you selected."));
        QStringList answers;
        // The order of the texts matters beyond their looks: tapAnswer picks a button by its
        // index, so 0, 1 and 2 mean yes, review and cancel in the other tests.
        for (const ModalButton* button : modal->buttons()) {
            answers << button->text();
        }
        QCOMPARE(answers, QStringList({"Yes, get my shopping list", "No, I want to review my meals", "Cancel"}));
        fixture.app().savePng("shopping_calendar_missing_meals");
    }

    void cancelLeavesTheChoiceAndTheStoredList()
    {
        ShoppingCalendarFixture fixture;
        QVERIFY(askAboutMissingMeals(fixture));
        // Taken while the question is open, to show that Cancel writes nothing. storedListBytes
        // gives an empty array if the file cannot be opened, so having no file before and after
        // also counts as unchanged.
        const QByteArray stored = ShoppingCalendarFixture::storedListBytes();
        const QStringList chosen = fixture.view()->model()->selectedDates();

        fixture.tapAnswer(fixture.questionOf<AreYouSureList>(fixture.view()), 2);
        QCOMPARE(fixture.app().currentScreenName(), AppScreenName::SHOPPING_CALENDAR);
        QVERIFY(!fixture.questionOf<AreYouSureList>(fixture.view()));
        QCOMPARE(fixture.view()->model()->selectedDates(), chosen);
        QCOMPARE(selectedDays(fixture.view()->page(0)), QStringList({"9", "10"}));
        QVERIFY(fixture.listButtonOf(fixture.view())->isVisible());
        QCOMPARE(ShoppingCalendarFixture::storedListBytes(), stored);

        // The question is asked again on the next try.
        fixture.tapListButton();
        QVERIFY(fixture.questionOf<AreYouSureList>(fixture.view()));
    }

    void yesBuildsTheListFromTheDatesAsTheyAre()
    {
        ShoppingCalendarFixture fixture;
        QVERIFY(askAboutMissingMeals(fixture));
        // Both dates lack dinner, so the list is made from breakfasts and lunches alone and must
        // still be finished and not empty.
        fixture.tapAnswer(fixture.questionOf<AreYouSureList>(fixture.view()), 0);

        QCOMPARE(fixture.app().currentScreenName(), AppScreenName::SHOPPING_LIST);
        const ShoppingListManager& list = ShoppingListManager::getInstance();
        QVERIFY(list.finalized());
        QVERIFY(!list.shoppingList().isEmpty());
        QVERIFY(!AppModel::getInstance().hasScreen(AppScreenName::SHOPPING_CALENDAR));
    }

    void reviewOpensTheMealsCalendarAndKeepsTheChoice()
    {
        ShoppingCalendarFixture fixture;
        QVERIFY(askAboutMissingMeals(fixture));
        QPointer<ShoppingCalendarScreenView> calendar = fixture.view();
        fixture.tapAnswer(fixture.questionOf<AreYouSureList>(calendar), 1);

        QCOMPARE(fixture.app().currentScreenName(), AppScreenName::MEALS_CALENDAR);
        // The 10th comes before the 9th in the order of the date texts.
        QCOMPARE(SessionManager::mealDate(), ShoppingCalendarFixture::thisMonth(10));
        // Going to review is not a yes: no finished list may be left behind.
        QVERIFY(!ShoppingListManager::getInstance().finalized());

        // Back through home, the same screen shows the same choice.
        QVERIFY(fixture.reopen());
        // The same object and not merely an equal one: the screen was kept alive while the user
        // was away, and its choice with it.
        QCOMPARE(fixture.view(), calendar.data());
        QVERIFY(!fixture.questionOf<AreYouSureList>(calendar));
        QCOMPARE(calendar->model()->numDates(), 2);
        QCOMPARE(selectedDays(calendar->page(0)), QStringList({"9", "10"}));
        QVERIFY(fixture.listButtonOf(calendar)->isVisible());
        // The pages beside the current one must be visible again after the return, or a swipe
        // would uncover an empty place.
        QVERIFY(calendar->page(-1)->isVisible());
        QVERIFY(calendar->page(1)->isVisible());
    }

    void aFinishedListIsQuestionedOnArrival()
    {
        ShoppingCalendarFixture fixture;
        QVERIFY(arriveWithAFinishedList(fixture));
        ShoppingCalendarScreenView* view = fixture.view();
        const StartNewList* modal = fixture.questionOf<StartNewList>(view);
        QVERIFY(modal);
        QCOMPARE(modal->titleText(), QStringLiteral("Shopping List"));
        QCOMPARE(modal->promptText(),
                 QStringLiteral("Would you like to return to your most recent shopping list or create a new one?"));
        QCOMPARE(modal->buttons().size(), 2);
        QCOMPARE(modal->buttons().at(0)->text(), QStringLiteral("Return to Recent List"));
        QCOMPARE(modal->buttons().at(1)->text(), QStringLiteral("Create New List"));
        fixture.app().savePng("shopping_calendar_start_new_list");

        // Outside the box nothing reacts: not a date, not the back control, not the veil.
        const QRectF box = modal->box()->mapRectToItem(view, modal->box()->boundingRect());
        const QPointF date = fixture.centreOf(ShoppingCalendarFixture::cellOf(view->page(0), 2));
        // Guards the test itself: if the 2nd lay under the box, the tap below would hit the
        // question and prove nothing about the dates.
        QVERIFY(!box.contains(date));
        // The point (30, 54) is the middle of the 60 by 108 area that the back test taps on the
        // title. The last point lies 100 below the box, wherever the box ends.
        for (const QPointF& point : {date, QPointF(30, 54), QPointF(320, box.bottom() + 100)}) {
            fixture.app().tap(point);
        }
        fixture.app().advance(ShoppingCalendarFixture::SLIDE_MS);
        QCOMPARE(fixture.view(), view);
        QCOMPARE(fixture.questionOf<StartNewList>(view), modal);
        QVERIFY(view->model()->selectedDates().isEmpty());

        // A return to the foreground does not ask twice.
        view->resume();
        int questions = 0;
        // questionOf returns the first match and would not notice a second question, so the view's
        // children are counted. toGraphicsObject gives null for plain items, and the cast passes
        // that null on.
        for (QGraphicsItem* child : view->childItems()) {
            questions += qobject_cast<StartNewList*>(child->toGraphicsObject()) ? 1 : 0;
        }
        QCOMPARE(questions, 1);
    }

    void returnToRecentListShowsItAndAsksAgainNextTime()
    {
        ShoppingCalendarFixture fixture;
        QVERIFY(arriveWithAFinishedList(fixture));
        QPointer<ShoppingCalendarScreenView> calendar = fixture.view();
        const QByteArray stored = ShoppingCalendarFixture::storedListBytes();

        fixture.tapAnswer(fixture.questionOf<StartNewList>(calendar), 0);
        QCOMPARE(fixture.app().currentScreenName(), AppScreenName::SHOPPING_LIST);
        QCOMPARE(ShoppingCalendarFixture::storedListBytes(), stored);
        // Going back to the recent list keeps the calendar screen, unlike building a new list,
        // which removes it.
        QVERIFY(AppModel::getInstance().hasScreen(AppScreenName::SHOPPING_CALENDAR));

        QVERIFY(fixture.reopen());
        QCOMPARE(fixture.view(), calendar.data());
        // The stored list is still finished, so the kept screen has to ask again when it is
        // entered.
        QVERIFY(fixture.questionOf<StartNewList>(calendar));
    }

    void createNewListStoresAnEmptyListAndStaysHere()
    {
        ShoppingCalendarFixture fixture;
        QVERIFY(arriveWithAFinishedList(fixture));
        fixture.tapAnswer(fixture.questionOf<StartNewList>(fixture.view()), 1);

        QCOMPARE(fixture.app().currentScreenName(), AppScreenName::SHOPPING_CALENDAR);
        QVERIFY(!fixture.questionOf<StartNewList>(fixture.view()));
        const ShoppingListManager& list = ShoppingListManager::getInstance();
        // The new list is started but not finished, and it is the finished state that brings up
        // the question on arrival.
        QVERIFY(!list.finalized());
        QVERIFY(list.shoppingList().isEmpty());

        // Dates can be chosen now, and the question does not come back.
        fixture.tapDate(3);
        QCOMPARE(fixture.view()->model()->numDates(), 1);
        QVERIFY(fixture.reopen());
        QVERIFY(!fixture.questionOf<StartNewList>(fixture.view()));
        // Going straight home drops the 3rd chosen above, whereas going home by way of the review
        // keeps the choice.
        QVERIFY(fixture.view()->model()->selectedDates().isEmpty());
    }

    void backGoesHomeAndDropsTheChoice_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<bool>("withQuestion");
        QTest::newRow("back control") << false << false;
        QTest::newRow("Back key") << true << false;
        QTest::newRow("Back key over the start question") << true << true;
    }

    void backGoesHomeAndDropsTheChoice()
    {
        QFETCH(bool, byKey);
        QFETCH(bool, withQuestion);
        ShoppingCalendarFixture fixture;
        if (withQuestion) {
            // There is no date to choose in this row, since the open question holds off taps on
            // the calendar. The Back key has to get past it all the same.
            QVERIFY(arriveWithAFinishedList(fixture));
        } else {
            QVERIFY(fixture.startAtHome());
            QVERIFY(fixture.open());
            fixture.tapDate(7);
        }
        QPointer<ShoppingCalendarScreenView> calendar = fixture.view();

        if (byKey) {
            QVERIFY(fixture.app().pressKey(BACK_KEY));
        } else {
            fixture.app().tap(fixture.centreOf(calendar->title(), QRectF(0, 0, 60, 108)));
        }
        // Checked before the slide is advanced, because the neighbouring pages must be hidden as
        // soon as leaving begins. After the slide the view is gone and calendar is null.
        QVERIFY(!calendar->page(-1)->isVisible());
        QVERIFY(!calendar->page(1)->isVisible());
        fixture.app().advance(ShoppingCalendarFixture::SLIDE_MS);

        QCOMPARE(fixture.app().currentScreenName(), AppScreenName::HOME);
        QVERIFY(!calendar);
        QVERIFY(!AppModel::getInstance().hasScreen(AppScreenName::SHOPPING_CALENDAR));
        // Opening again builds a new screen, so an empty choice here shows that nothing outlived
        // the old one.
        QVERIFY(fixture.open());
        QVERIFY(fixture.view()->model()->selectedDates().isEmpty());
        QVERIFY(!fixture.listButtonOf(fixture.view())->isVisible());
    }

    void theQuestionSitsInTheMiddleOfTheVisibleHeight_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("full canvas height") << QSize(640, 1136);
        QTest::newRow("shorter screen") << QSize(640, 960);
    }

    void theQuestionSitsInTheMiddleOfTheVisibleHeight()
    {
        QFETCH(QSize, screen);
        TestDevice device;
        device.screen = screen;
        ShoppingCalendarFixture fixture(device);
        QVERIFY(askAboutMissingMeals(fixture));
        ShoppingCalendarScreenView* view = fixture.view();

        const qreal visibleHeight = AppConfig::BOUNDS_RECT.height();
        const QGraphicsItem* box = fixture.questionOf<AreYouSureList>(view)->box();
        // The box is mapped to the view first, so its middle can be compared with half the visible
        // height and not with half of a fixed canvas.
        QCOMPARE(box->mapRectToItem(view, box->boundingRect()).center().y(), visibleHeight / 2);
        const ViewShoppingListButton* listButton = fixture.listButtonOf(view);
        QVERIFY(listButton->mapRectToItem(view, listButton->childrenBoundingRect()).bottom() <= visibleHeight);
        // The height in the name keeps the pictures of the two rows apart, as in
        // shopping_calendar_question_960.
        fixture.app().savePng(QStringLiteral("shopping_calendar_question_%1").arg(screen.height()));
    }

    void pressedLooksEndOnAnyRelease()
    {
        ShoppingCalendarFixture fixture;
        QVERIFY(askAboutMissingMeals(fixture));
        ShoppingCalendarScreenView* view = fixture.view();

        // An answer pressed and lifted elsewhere on the box is unmarked and answers nothing.
        ModalButton* cancel = fixture.questionOf<AreYouSureList>(view)->buttons().at(2);
        fixture.app().press(fixture.centreOf(cancel));
        // An answer is marked only after a delay, so the test waits 10 ms longer than that before
        // looking.
        fixture.app().advance(ModalButton::HIGHLIGHT_DELAY_MS + 10);
        QVERIFY(cancel->selected());
        const QGraphicsItem* box = fixture.questionOf<AreYouSureList>(view)->box();
        // Lifts the finger in the top 60 of the box, away from the answers but still on the
        // question.
        fixture.app().release(fixture.centreOf(box, QRectF(0, 0, ShoppingCalendarModal::BOX_WIDTH, 60)));
        QVERIFY(!cancel->selected());
        // Waits out the delay once more, so a highlight timer left running after the release would
        // show up as a late mark.
        fixture.app().advance(ModalButton::HIGHLIGHT_DELAY_MS + 10);
        QVERIFY(!cancel->selected());
        QVERIFY(fixture.questionOf<AreYouSureList>(view));

        // Cancel closes the question so that the list button underneath can be pressed. That
        // button changes colour at once, without the delay of the answers.
        fixture.tapAnswer(fixture.questionOf<AreYouSureList>(view), 2);
        ViewShoppingListButton* button = fixture.listButtonOf(view);
        QCOMPARE(button->faceColor(), ViewShoppingListButton::FACE_COLOR);
        fixture.app().press(fixture.centreOf(button));
        QCOMPARE(button->faceColor(), Button::PRESSED_COLOR);
        // Lifted away from the button, the press restores the colour and does not count as a tap.
        // The dates still lack dinner, so a tap would have opened the question.
        fixture.app().release(QPointF(320, 1000));
        QCOMPARE(button->faceColor(), ViewShoppingListButton::FACE_COLOR);
        QVERIFY(!fixture.questionOf<AreYouSureList>(view));
    }

    void aFailedSwitchToTheListIsLoggedAndLeavesTheUserHere()
    {
        ShoppingCalendarFixture fixture;
        QVERIFY(fixture.startAtHome());
        ShoppingCalendarFixture::planMainMeals(ShoppingCalendarFixture::thisMonth(3));
        QVERIFY(fixture.open());
        fixture.tapDate(3);

        // Set only after the calendar is open. The planned date has its three main meals, so the
        // tap goes to the switch without a question.
        _failListSwitch = true;
        fixture.tapListButton();
        fixture.app().advance(ShoppingCalendarFixture::SLIDE_MS);

        QVERIFY(DebugLog::contains(QStringLiteral("FAILED TRANSITION Invalid app screen name")));
        QCOMPARE(fixture.app().currentScreenName(), AppScreenName::SHOPPING_CALENDAR);
        // The list is finished before the switch is tried, so it stays finished when the switch
        // fails. The chosen date stays too, and the user can try again.
        QVERIFY(ShoppingListManager::getInstance().finalized());
        QCOMPARE(fixture.view()->model()->numDates(), 1);
    }

    void anUnreadablePlannedMealLeavesTheUserHere()
    {
        ShoppingCalendarFixture fixture;
        QVERIFY(fixture.startAtHome());
        const QDate planned = ShoppingCalendarFixture::thisMonth(3);
        ShoppingCalendarFixture::planMainMeals(planned);
        // A dinner whose recipe the catalogue does not have.
        LocalStore& store = LocalStore::get(AppConfig::APP_NAME);
        // Reading a QJsonObject gives a copy, so changing the dinner alone would not reach the
        // store. It is put back into its day, the day into the days, and the days into the store.
        QJsonObject days = store.value(QStringLiteral("calendar")).toObject();
        QJsonObject day = days.value(CalendarManager::getDateKey(planned)).toObject();
        QJsonObject dinner = day.value(MealCategories::DINNER).toObject();
        dinner.insert(QStringLiteral("id"), QStringLiteral("99999"));
        day.insert(MealCategories::DINNER, dinner);
        days.insert(CalendarManager::getDateKey(planned), day);
        store.setValue(QStringLiteral("calendar"), days);
        QVERIFY(fixture.open());

        fixture.tapDate(3);
        fixture.tapListButton();
        fixture.app().advance(ShoppingCalendarFixture::SLIDE_MS);

        // No list that claims to hold the chosen meals: the user stays with the choice.
        QCOMPARE(fixture.app().currentScreenName(), AppScreenName::SHOPPING_CALENDAR);
        QVERIFY(!ShoppingListManager::getInstance().finalized());
        QCOMPARE(fixture.view()->model()->numDates(), 1);
        // The dinner is there but cannot be read, which is not the same as missing, so the
        // missing-meals question must not be shown for it.
        QVERIFY(!fixture.questionOf<AreYouSureList>(fixture.view()));
    }

private:
    // Static, so that the maker set in initTestCase can read it without capturing anything. It is
    // shared by the tests of this class, which is why cleanup puts it back to false.
    static inline bool _failListSwitch = false;
};

// Makes the main function that runs the private slots as tests. The include below it is needed
// because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestShoppingCalendarScreen)
#include "tst_ShoppingCalendarScreen.moc"
