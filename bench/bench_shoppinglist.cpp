// Building a shopping list from a year of fully planned days and formatting
// every row of it, as the shopping calendar and the shopping list screen do.

#include "app/constants/AppConfig.h"
#include "app/model/CalendarManager.h"
#include "app/model/FavoriteManager.h"
#include "app/model/IngredientManager.h"
#include "app/model/RecipeManager.h"
#include "app/model/ShoppingListManager.h"
#include "platform/DebugLog.h"
#include "platform/LocalStore.h"
#include "platform/StorageFolder.h"
#include "shopping/calendar/model/ShoppingCalendarScreenModel.h"
#include "utils/IngredientQuantity.h"

#include <QDate>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
constexpr int DAYS = 365;

// A meal of the recipe with one option chosen at every choice step, varied by n.
Meal mealWithChoices(const std::shared_ptr<const Recipe>& recipe, int n)
{
    QMap<int, QString> options;
    for (int step = 1; step < recipe->numOptions(); ++step) {
        const QList<RecipeOption>& set = recipe->getOptionSetByNumber(step);
        if (!set.isEmpty()) {
            options.insert(step, set[n % set.size()].id());
        }
    }
    return Meal(recipe, options, false);
}

// Plans breakfast, lunch, dinner and three snacks on every day from 1 January 2014
// and selects every day. Four weeks are planned through the calendar store,
// cycling through each category's recipes (every lunch, dinner and snack
// occurs), and repeated over the year in one write of the store.
void planYear(ShoppingCalendarScreenModel& model)
{
    constexpr int PLANNED_DAYS = 28;
    RecipeManager& recipes = RecipeManager::getInstance();
    CalendarManager& calendar = CalendarManager::getInstance();
    const QStringList mainMeals = {QStringLiteral("breakfast"), QStringLiteral("lunch"), QStringLiteral("dinner")};
    const auto snacks = recipes.getRecipesByCategory(QStringLiteral("snack"));
    const QDate first(2014, 1, 1);
    for (int day = 0; day < PLANNED_DAYS; ++day) {
        const QDate date = first.addDays(day);
        for (const QString& slot : mainMeals) {
            const auto list = recipes.getRecipesByCategory(slot);
            calendar.assignMeal(date, mealWithChoices(list[day % list.size()], day), slot);
        }
        for (int position = 1; position <= 3; ++position) {
            const auto& snack = snacks[(3 * day + position - 1) % snacks.size()];
            calendar.assignMeal(date, mealWithChoices(snack, day), QStringLiteral("snack"), position);
        }
    }
    LocalStore& store = LocalStore::get(AppConfig::APP_NAME);
    QJsonObject days = store.value(QStringLiteral("calendar")).toObject();
    for (int day = PLANNED_DAYS; day < DAYS; ++day) {
        days.insert(CalendarManager::getDateKey(first.addDays(day)),
                    days.value(CalendarManager::getDateKey(first.addDays(day % PLANNED_DAYS))));
    }
    store.setValue(QStringLiteral("calendar"), days);

    for (int day = 0; day < DAYS; ++day) {
        const QDate date = first.addDays(day);
        model.toggleDate(QStringLiteral("%1_%2_%3").arg(date.year()).arg(date.month() - 1).arg(date.day()));
    }
}

// Formats every row of the stored list; returns the number of rows.
int formatRows(benchmark::State& state)
{
    int rows = 0;
    const ShoppingListManager::List& list = ShoppingListManager::getInstance().shoppingList();
    for (auto category = list.cbegin(); category != list.cend(); ++category) {
        for (auto entry = category->cbegin(); entry != category->cend(); ++entry) {
            const auto ingredient = IngredientManager::getInstance().getIngredientByID(entry.key());
            const RecipeIngredient line(ingredient, entry.value(), QString());
            QString text = IngredientQuantity::getCleanQuantity(entry.value(), line);
            benchmark::DoNotOptimize(text);
            ++rows;
        }
    }
    if (rows == 0) {
        state.SkipWithError("the built list is empty");
    }
    return rows;
}

void BM_BuildAndFormatYearList(benchmark::State& state)
{
    DebugLog::setEcho(false);
    QTemporaryDir folder;
    StorageFolder::setPath(folder.path());
    LocalStore::unloadAll();
    ShoppingCalendarScreenModel model;
    planYear(model);

    int rows = 0;
    for (auto _ : state) {
        if (!model.buildShoppingList()) {
            state.SkipWithError("the list was left unfinished");
            break;
        }
        rows = formatRows(state);
    }
    state.counters["rows"] = rows;
    state.counters["dates"] = model.numDates();

    CalendarManager::resetInstance();
    FavoriteManager::resetInstance();
    ShoppingListManager::resetInstance();
    LocalStore::unloadAll();
    StorageFolder::setPath(QString());
}
BENCHMARK(BM_BuildAndFormatYearList)->Unit(benchmark::kMillisecond);

// Tapping every date of a long range, in a scattered order: each tap must cost about the
// same however many dates are already chosen.
void BM_SelectDates(benchmark::State& state)
{
    const int count = int(state.range(0));
    QStringList texts;
    const QDate first(2014, 1, 1);
    for (int day = 0; day < count; ++day) {
        const QDate date = first.addDays((day * 7919) % count);
        texts << QStringLiteral("%1_%2_%3").arg(date.year()).arg(date.month() - 1).arg(date.day());
    }
    for (auto _ : state) {
        ShoppingCalendarScreenModel model;
        for (const QString& text : texts) {
            model.toggleDate(text);
        }
        benchmark::DoNotOptimize(model.numDates());
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_SelectDates)->Arg(365)->Arg(3650)->Unit(benchmark::kMillisecond)->Complexity();
}

BENCHMARK_MAIN();
