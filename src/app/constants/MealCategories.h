#pragma once

#include <QString>
#include <QStringList>

// Meal category keys: the catalogue's category index, the meals list tabs,
// the favourites lists and the meal calendar's slots. The recipe table spells
// them capitalised; compare lower-cased.
class MealCategories
{
public:
    static const QString BREAKFAST;
    static const QString LUNCH;
    static const QString DINNER;
    static const QString SNACKS;
    // The favourites tab and the favourites store's shared list; never a
    // catalogue category.
    static const QString FAVORITES;

    // The four catalogue categories in display order (breakfast to snack).
    static const QStringList MEALS;
};
