#pragma once

#include "app/view/AppScreenModel.h"
#include "app/vo/Meal.h"
#include "app/vo/RecipeIngredient.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The shopping calendar's logic: the dates chosen to shop for, whether their
// main meals are planned, and building the shopping list from their meals.
// Selected-date texts are year_month_day with the month counted from 0
// ("2014_2_5" is 5 March 2014), kept sorted as text.
class ShoppingCalendarScreenModel : public AppScreenModel
{
    Q_OBJECT
public:
    // Adds the date text (true) or removes it when already selected (false).
    bool toggleDate(const QString& text);
    // How many dates are selected.
    int numDates() const { return static_cast<int>(_selectedDates.size()); }
    // The selected-date texts in text order.
    const QStringList& selectedDates() const { return _selectedDates; }
    // Whether every selected date has breakfast, lunch and dinner planned; when
    // not, the session's meal date becomes the first date (in text order) without them.
    bool checkIfDatesMealsComplete() const;
    // Whether a finished shopping list is stored.
    bool shoppingListExists() const;
    // Stores an empty, unfinished shopping list.
    void clearShoppingList();
    // Builds the shopping list from the selected dates' meals and stores it
    // finished; false (list left unfinished) when a stored meal could not be read.
    bool buildShoppingList();
    // How many own items the stored list has; they stay on a new list unless dropped.
    int ownItemCount() const;
    void dropOwnItems();
    // The date's meals by meal key ("breakfast" ... "snack3").
    QMap<QString, Meal> getMealsForDate(const QDate& date) const;
    QString screenName() const override;

    // What a planned meal puts on the list: the first line of every fixed
    // option and every line of every chosen option. The choices must exist in
    // the recipe (meals read from the calendar are checked).
    static QList<RecipeIngredient> getMealIngredients(const Meal& meal);

private:
    // The date of a selected-date text; invalid (and logged) when the text is not one.
    static QDate toDate(const QString& selectedDate);

    QStringList _selectedDates;
};
