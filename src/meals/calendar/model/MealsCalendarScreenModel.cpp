/*
 * Hands the screen's reads and changes straight to the shared CalendarManager and keeps no copy of
 * the plan, so a caller has to read the date again to see a change.
 */
#include "meals/calendar/model/MealsCalendarScreenModel.h"

#include "app/constants/AppScreenName.h"
#include "app/model/CalendarManager.h"
#include "app/model/SessionManager.h"

QMap<QString, Meal> MealsCalendarScreenModel::getMealsForDate(const QDate& date) const
{
    return CalendarManager::getInstance().readMealsForDate(date).meals;
}

void MealsCalendarScreenModel::assignMeal(const QDate& date, const Meal& meal, const QString& category, int position)
{
    CalendarManager::getInstance().assignMeal(date, meal, category, position);
    // Cleared only after the store call, since the meal passed in may refer to the session's own.
    SessionManager::setMeal(std::nullopt);
    SessionManager::setMealDate(QDate());
    SessionManager::setMealType(QString());
    SessionManager::setMealPosition(0);
}

void MealsCalendarScreenModel::removeMeal(const QDate& date, const QString& category, int position)
{
    CalendarManager::getInstance().removeMeal(date, category, position);
}

QString MealsCalendarScreenModel::screenName() const
{
    return AppScreenName::MEALS_CALENDAR;
}
