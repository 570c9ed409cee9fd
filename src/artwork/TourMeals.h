#pragma once

#include <QList>
#include <QString>

// The catalogue meals the tour's sketches show, with the plate each is drawn on.
class TourMeals
{
public:
    struct Meal
    {
        // As the catalogue spells them; the category in lower case.
        QString name;
        QString category;
        // The FoodMotifs plate variant.
        int plate;
    };

    // The first breakfasts of the catalogue, in the order the meals list shows them.
    static const QList<Meal>& breakfasts();
    // The meal opened on the detail screen.
    static const Meal& dinner();
    // The day plan's lunch (its breakfast is the first breakfast).
    static const Meal& lunch();
    // Every meal above.
    static QList<Meal> all();
};
