#pragma once

#include "app/view/AppScreenModel.h"
#include "app/vo/Meal.h"

#include <QDate>
#include <QMap>
#include <QString>

// The meals calendar's talk with the meal plan store. Planning a meal ends the
// session's pending placement: the meal, its date, slot and position are cleared.
class MealsCalendarScreenModel : public AppScreenModel
{
    Q_OBJECT
public:
    // The date's meals by meal key ("breakfast" ... "snack3").
    QMap<QString, Meal> getMealsForDate(const QDate& date) const;
    // Plans the meal in the slot place, then clears the session's meal, meal date, meal type and position.
    void assignMeal(const QDate& date, const Meal& meal, const QString& category, int position);
    // Removes what is planned in the slot place.
    void removeMeal(const QDate& date, const QString& category, int position);
    QString screenName() const override;
};
