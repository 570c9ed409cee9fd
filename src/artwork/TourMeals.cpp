/*
 * Supplies a fixed set of sample meals from function-local statics, built on first use and kept
 * until the program ends, so the returned references stay valid.
 */
#include "artwork/TourMeals.h"

const QList<TourMeals::Meal>& TourMeals::breakfasts()
{
    static const QList<Meal> meals{
        {QStringLiteral("Cinnamon Oatmeal with Fruit"), QStringLiteral("breakfast"), 0},
        {QStringLiteral("Greek Yogurt Parfait"), QStringLiteral("breakfast"), 4},
        {QStringLiteral("Spinach & Feta Omelet"), QStringLiteral("breakfast"), 2},
        {QStringLiteral("Breakfast on the Go"), QStringLiteral("breakfast"), 4},
    };
    return meals;
}

const TourMeals::Meal& TourMeals::dinner()
{
    static const Meal meal{QStringLiteral("Lemon Herb Salmon"), QStringLiteral("dinner"), 3};
    return meal;
}

const TourMeals::Meal& TourMeals::lunch()
{
    static const Meal meal{QStringLiteral("Grilled Chicken Salad"), QStringLiteral("lunch"), 1};
    return meal;
}

QList<TourMeals::Meal> TourMeals::all()
{
    // The order is breakfasts, dinner, lunch: indices 0 to 3 are breakfasts, 4 is the dinner and 5
    // the lunch.
    return breakfasts() + QList<Meal>{dinner(), lunch()};
}
