/*
 * Keeps the chosen dates as sorted texts and turns them into a shopping list. Each text is parsed
 * by toDate, CalendarManager supplies that day's meals, getMealIngredients flattens each meal, and
 * ShoppingListManager collects the result. Only the selection lives in this object; the list, its
 * dates and the session's meal date are held elsewhere, so even const methods here can have
 * effects outside it.
 */
#include "shopping/calendar/model/ShoppingCalendarScreenModel.h"

#include "app/constants/AppScreenName.h"
#include "app/constants/MealCategories.h"
#include "app/model/CalendarManager.h"
#include "app/model/SessionManager.h"
#include "app/model/ShoppingListDates.h"
#include "app/model/ShoppingListManager.h"
#include "platform/DebugLog.h"

#include <algorithm>

bool ShoppingCalendarScreenModel::toggleDate(const QString& text)
{
    // The list stays sorted, so a tap finds its place instead of sorting everything again.
    const auto before = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; };
    // Finds either the text itself or the place where it belongs. The order is that of text, not
    // of the calendar: "2014_10_1" comes before "2014_2_5", because "1" sorts before "2". Each
    // insert relies on the list already being in this same order.
    const auto place = std::lower_bound(_selectedDates.begin(), _selectedDates.end(), text, before);
    if (place != _selectedDates.end() && *place == text) {
        _selectedDates.erase(place);
        return false;
    }
    _selectedDates.insert(place, text);
    return true;
}

bool ShoppingCalendarScreenModel::checkIfDatesMealsComplete() const
{
    const QStringList mainMeals = {MealCategories::BREAKFAST, MealCategories::LUNCH, MealCategories::DINNER};
    for (const QString& text : _selectedDates) {
        const QDate date = toDate(text);
        // A text that is no date is passed over and does not fail this check, whereas
        // buildShoppingList counts it as incomplete. With nothing selected the result is true.
        if (!date.isValid()) {
            continue;
        }
        const QJsonObject day = CalendarManager::getInstance().getMealsForDate(date);
        for (const QString& slot : mainMeals) {
            if (!day.contains(slot)) {
                SessionManager::setMealDate(date);
                return false;
            }
        }
    }
    return true;
}

bool ShoppingCalendarScreenModel::shoppingListExists() const
{
    return ShoppingListManager::getInstance().finalized();
}

void ShoppingCalendarScreenModel::clearShoppingList()
{
    ShoppingListManager::getInstance().startList();
    // The dates are stored apart from the list, so both are reset together; otherwise the old
    // dates would stay beside an empty list.
    ShoppingListDates::store({});
}

bool ShoppingCalendarScreenModel::buildShoppingList()
{
    ShoppingListManager& list = ShoppingListManager::getInstance();
    list.startList();
    ShoppingListDates::store({});
    // One bad date or meal does not stop the loop: everything readable is still added, and only
    // the finishing step is withheld. A failed build therefore leaves a partly filled list with no
    // stored dates.
    bool complete = true;
    QList<QDate> dates;
    for (const QString& text : _selectedDates) {
        const QDate date = toDate(text);
        if (!date.isValid()) {
            complete = false;
            continue;
        }
        dates << date;
        const CalendarManager::DayMeals day = CalendarManager::getInstance().readMealsForDate(date);
        for (const Meal& meal : day.meals) {
            list.addIngredients(getMealIngredients(meal));
        }
        // Meals of the day that could be read are already on the list by now; a single unreadable
        // one is enough to keep the whole list unfinished.
        if (day.unreadable > 0) {
            complete = false;
        }
    }
    if (!complete) {
        // A finished list would claim to hold every chosen meal.
        DebugLog::log(QStringLiteral("ShoppingCalendarScreenModel: shopping list left unfinished, "
                                     "some chosen meals could not be read"));
        return false;
    }
    // The dates go over in the selection's text order, which may differ from calendar order.
    list.finalize(dates);
    return true;
}

int ShoppingCalendarScreenModel::ownItemCount() const
{
    return int(ShoppingListManager::getInstance().ownItems().size());
}

void ShoppingCalendarScreenModel::dropOwnItems()
{
    ShoppingListManager::getInstance().clearOwnItems();
}

QMap<QString, Meal> ShoppingCalendarScreenModel::getMealsForDate(const QDate& date) const
{
    return CalendarManager::getInstance().readMealsForDate(date).meals;
}

QString ShoppingCalendarScreenModel::screenName() const
{
    return AppScreenName::SHOPPING_CALENDAR;
}

QList<RecipeIngredient> ShoppingCalendarScreenModel::getMealIngredients(const Meal& meal)
{
    const auto& recipe = meal.recipe();
    // A meal without a recipe adds nothing and does not count as a failure.
    if (!recipe) {
        return {};
    }
    // A copy that the chosen options' lines are appended to. Nothing is merged here, so an
    // ingredient found in both parts appears twice in the result.
    QList<RecipeIngredient> ingredients = recipe->fixedIngredients();
    for (auto choice = meal.options().cbegin(); choice != meal.options().cend(); ++choice) {
        ingredients.append(recipe->getOptionByOptionSetAndID(choice.key(), choice.value()).ingredients());
    }
    return ingredients;
}

QDate ShoppingCalendarScreenModel::toDate(const QString& selectedDate)
{
    const QStringList parts = selectedDate.split(u'_');
    bool yearOk = false;
    bool monthOk = false;
    bool dayOk = false;
    QDate date;
    if (parts.size() == 3) {
        const int year = parts[0].toInt(&yearOk);
        const int month = parts[1].toInt(&monthOk);
        const int day = parts[2].toInt(&dayOk);
        // Months are stored from 0; one out of range would overflow on the way to QDate.
        if (yearOk && monthOk && dayOk && month >= 0 && month < 12) {
            // QDate counts months from 1 and checks the day itself: "2014_1_30" asks for 30
            // February and comes out invalid, so it is logged below like a text with missing or
            // non-numeric parts.
            date = QDate(year, month + 1, day);
        }
    }
    if (!date.isValid()) {
        DebugLog::log(QStringLiteral("ShoppingCalendarScreenModel: not a date: ") + selectedDate);
    }
    return date;
}
