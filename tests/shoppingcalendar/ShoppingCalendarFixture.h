#pragma once

// Runs the app up to the home screen and opens the shopping calendar from there, as
// the home screen's shopping list button does. Meals are planned through the meal
// calendar store; dates are tapped on the month pages through the scene. Today is
// fixed on the app's clock, so the first page never follows the machine's date.

#include "AppHarness.h"
#include "SceneItems.h"

#include "app/constants/AppConfig.h"
#include "app/constants/AppScreenName.h"
#include "app/constants/MealCategories.h"
#include "app/model/AppModel.h"
#include "app/model/CalendarManager.h"
#include "app/model/RecipeManager.h"
#include "app/model/ShoppingListManager.h"
#include "app/transition/SlideTransition.h"
#include "meals/calendar/view/ui/ShoppingCalendar.h"
#include "meals/calendar/view/ui/ShoppingCalendarDate.h"
#include "platform/Clock.h"
#include "platform/LocalStore.h"
#include "platform/StorageFolder.h"
#include "shopping/calendar/model/ShoppingCalendarScreenModel.h"
#include "shopping/calendar/view/ShoppingCalendarScreenView.h"
#include "shopping/calendar/view/modal/AreYouSureList.h"
#include "shopping/calendar/view/modal/StartNewList.h"
#include "shopping/calendar/view/ui/ViewShoppingListButton.h"
#include "platform/render/TextField.h"
#include "ui/ModalButton.h"

#include <QDate>
#include <QFile>
#include <QTest>

#include <memory>

class ShoppingCalendarFixture
{
public:
    // A slide and its timers are over well within this; so is a page snap.
    static constexpr qint64 SLIDE_MS = 500;
    static constexpr qint64 SNAP_MS = 300;
    // A point on the month grid clear of any date, and a swipe's length.
    static inline const QPointF SWIPE_FROM{320, 400};
    static constexpr qreal SWIPE_LENGTH = 200;
    // Today unless a test fixes another date on the clock before the screen opens.
    static inline const QDate TODAY{2014, 6, 18};

    explicit ShoppingCalendarFixture(const TestDevice& device = TestDevice())
        : _app(std::make_unique<AppHarness>(device, false))
    {
        // After the harness, which resets the clock.
        Clock::instance().setToday(TODAY);
    }

    AppHarness& app() { return *_app; }

    // Starts the app and waits for the stores and the home screen.
    bool startAtHome()
    {
        LocalStore& store = LocalStore::get(AppConfig::APP_NAME);
        store.setValue(QStringLiteral("marketingComplete"), true);
        store.setValue(QStringLiteral("onboardingComplete"), true);
        _app->start();
        if (!_app->processUntil([] { return CalendarManager::hasInstance(); })) {
            return false;
        }
        _app->advance(SLIDE_MS);
        return _app->currentScreenName() == AppScreenName::HOME;
    }

    // Opens the shopping calendar the way the home screen does.
    bool open()
    {
        AppModel::getInstance().setScreen(AppScreenName::SHOPPING_CALENDAR, true, std::make_shared<SlideTransition>());
        _app->advance(SLIDE_MS);
        return view() != nullptr;
    }

    // Back home and into the shopping calendar again.
    bool reopen()
    {
        AppModel::getInstance().setScreen(AppScreenName::HOME, true, std::make_shared<SlideTransition>("right"));
        _app->advance(SLIDE_MS);
        return open();
    }

    ShoppingCalendarScreenView* view() const { return qobject_cast<ShoppingCalendarScreenView*>(_app->currentView()); }
    // Through a calendar view's scene: the prompt under the pages, "View Shopping List" (shown or
    // hidden) and the open question of type T, or none.
    static TextField* promptOf(QGraphicsItem* view)
    {
        return SceneItems::withText<TextField>(view, ShoppingCalendarScreenView::PROMPT, false);
    }
    static ViewShoppingListButton* listButtonOf(QGraphicsItem* view)
    {
        return SceneItems::firstOf<ViewShoppingListButton>(view, false);
    }
    template <typename T>
    static T* questionOf(QGraphicsItem* view)
    {
        return SceneItems::firstOf<T>(view, false);
    }
    ShoppingCalendar* currentPage() const { return view()->page(view()->currentPageIndex()); }

    // The active cell of a day of the month on a page.
    static ShoppingCalendarDate* cellOf(const ShoppingCalendar* page, int day)
    {
        for (ShoppingCalendarDate* cell : page->cells()) {
            if (!cell->isDisabled() && cell->dateValue() == day) {
                return cell;
            }
        }
        return nullptr;
    }

    // Canvas point of an item's centre on the screen.
    QPointF centreOf(const QGraphicsItem* item) const
    {
        return item->mapToItem(_app->currentView(), item->childrenBoundingRect().center());
    }
    QPointF centreOf(const QGraphicsItem* item, const QRectF& rect) const
    {
        return item->mapToItem(_app->currentView(), rect.center());
    }

    // Taps a day of the month shown on the current page.
    void tapDate(int day) { _app->tap(centreOf(cellOf(currentPage(), day))); }
    void tapListButton() { _app->tap(centreOf(listButtonOf(view()))); }
    void tapAnswer(const ShoppingCalendarModal* modal, int answer)
    {
        _app->tap(centreOf(modal->buttons().at(answer)));
        _app->advance(SLIDE_MS);
    }

    // A swipe of the pages: -1 towards the next month (finger to the left), 1 towards the previous.
    void swipe(int direction)
    {
        _app->drag(SWIPE_FROM, SWIPE_FROM + QPointF(direction * SWIPE_LENGTH, 0), 100);
        _app->advance(SNAP_MS);
    }

    // Plans a meal of the category's first recipe, with the first choice at every step.
    static void plan(const QDate& date, const QString& category, int position = 0)
    {
        const auto recipe = RecipeManager::getInstance().getRecipesByCategory(category).first();
        QMap<int, QString> options;
        for (int step = 1; step < recipe->numOptions(); ++step) {
            if (!recipe->getOptionSetByNumber(step).isEmpty()) {
                options.insert(step, recipe->getOptionSetByNumber(step).first().id());
            }
        }
        CalendarManager::getInstance().assignMeal(date, Meal(recipe, options, false), category, position);
    }
    static void planMainMeals(const QDate& date)
    {
        for (const QString& category : {MealCategories::BREAKFAST, MealCategories::LUNCH, MealCategories::DINNER}) {
            plan(date, category);
        }
    }

    // Stores a finished list holding the meals of a planned date.
    static void storeFinishedList(const QDate& date)
    {
        ShoppingListManager& list = ShoppingListManager::getInstance();
        list.startList();
        for (const Meal& meal : CalendarManager::getInstance().readMealsForDate(date).meals) {
            list.addIngredients(ShoppingCalendarScreenModel::getMealIngredients(meal));
        }
        list.finalize();
    }

    static QByteArray storedListBytes()
    {
        QFile file(StorageFolder::filePath(ShoppingListManager::FILE_NAME));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A day of this month, so that it is on the first page shown.
    static QDate thisMonth(int day)
    {
        const QDate today = Clock::instance().today();
        return QDate(today.year(), today.month(), day);
    }

private:
    std::unique_ptr<AppHarness> _app;
};
