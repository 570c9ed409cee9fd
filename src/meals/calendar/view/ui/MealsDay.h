#pragma once

#include "app/vo/Meal.h"
#include "meals/calendar/event/MealCalendarEvent.h"
#include "platform/render/Sprite.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class MealSection;
class MealsHeaderBar;

// The day plan: the meal places of one date under their header bars (Breakfast,
// Lunch, Dinner, Snacks with three places), top to bottom. It knows nothing of dates
// or stores: the screen fills it, says which places take a tap and switches its
// edit mode, and hears the places' "add_meal" and "remove_meal" through it.
class MealsDay : public Sprite
{
    Q_OBJECT
public:
    static inline const QColor SNACK_LINE_COLOR{0xCC, 0xCC, 0xCE};
    static constexpr qreal SNACK_LINE = 2;

    explicit MealsDay(QGraphicsItem* parent = nullptr);

    // Empties every place, then fills the place of every meal key ("breakfast" ... "snack3").
    void populate(const QMap<QString, Meal>& meals);
    void enableAll();
    void disableAll();
    void depopulateAll();
    // Enables the places of the slot names listed (any case); "snack" means all three snack places.
    void enableOnly(const QStringList& categories);
    // Edit mode for every place, or, given slot names, for theirs only.
    void setEditMode(bool flag);
    void setEditMode(bool flag, const QStringList& categories);
    // Clears every pressed look.
    void unselect();
    // Nothing to release.
    void dispose() {}

    // The place of a meal key, or none.
    MealSection* section(const QString& mealKey) const { return _sections.value(mealKey); }
    // The places top to bottom.
    const QList<MealSection*>& sections() const { return _ordered; }
    // The header bars top to bottom.
    const QList<MealsHeaderBar*>& headers() const { return _headers; }
    // The meal keys of the places, top to bottom.
    static const QStringList MEAL_KEYS;

signals:
    // A place's "add_meal" or "remove_meal".
    void mealCalendarEvent(const MealCalendarEvent& event);

private:
    // The places of the slot names listed.
    QList<MealSection*> sectionsOf(const QStringList& categories) const;

    QMap<QString, MealSection*> _sections;
    QList<MealSection*> _ordered;
    QList<MealsHeaderBar*> _headers;
};
