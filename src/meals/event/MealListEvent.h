#pragma once

#include <QString>

// What the meals tab bar and the no-favourites modal report: another category or
// filter wanted ("change"), or the modal's OK ("cancel").
class MealListEvent
{
public:
    static inline const QString CHANGE = QStringLiteral("change");
    static inline const QString CANCEL = QStringLiteral("cancel");

    explicit MealListEvent(const QString& type, const QString& mealCategory = QString(), bool mealFavorites = false);

    // "change" or "cancel".
    const QString& type() const { return _type; }
    // The category asked for ("" when none).
    const QString& mealCategory() const { return _mealCategory; }
    // Whether the favourites filter is asked for.
    bool mealFavorites() const { return _mealFavorites; }

private:
    QString _type;
    QString _mealCategory;
    bool _mealFavorites;
};
