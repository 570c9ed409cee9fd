/*
 * Defines the lower-case category keys, then the list that copies them, which therefore has to
 * come last.
 */
#include "app/constants/MealCategories.h"

const QString MealCategories::BREAKFAST = QStringLiteral("breakfast");
const QString MealCategories::LUNCH = QStringLiteral("lunch");
const QString MealCategories::DINNER = QStringLiteral("dinner");
// The key is singular, unlike the constant's name.
const QString MealCategories::SNACKS = QStringLiteral("snack");
const QString MealCategories::FAVORITES = QStringLiteral("favorites");

const QStringList MealCategories::MEALS = {BREAKFAST, LUNCH, DINNER, SNACKS};
