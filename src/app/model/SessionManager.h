#pragma once

#include "app/vo/Meal.h"
#include "app/vo/Recipe.h"
#include "platform/Singleton.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>

class Stage;

// What the user is in the middle of doing, handed from screen to screen, and the
// two first-run facts kept in the local store. Session members live in the
// process only; an empty QString, null recipe, empty meal or invalid date is "none".
class SessionManager : public Singleton<SessionManager>
{
public:
    SessionManager();

    // Whether the marketing pages / the onboarding tour have been completed (read from the store).
    static bool hasFinishedMarketing();
    static bool hasFinishedOnboarding();
    // Records completion in the store, written to disk at once.
    static void finishedMarketing();
    static void finishedOnboarding();

    static const QString& activity() { return _activity; }
    static void setActivity(const QString& activity) { _activity = activity; }

    static const std::shared_ptr<const Recipe>& recipe() { return _recipe; }
    static void setRecipe(std::shared_ptr<const Recipe> recipe) { _recipe = std::move(recipe); }
    static const std::optional<Meal>& meal() { return _meal; }
    static void setMeal(std::optional<Meal> meal) { _meal = std::move(meal); }
    static const QString& mealCategory() { return _mealCategory; }
    static void setMealCategory(const QString& category) { _mealCategory = category; }
    static const QDate& mealDate() { return _mealDate; }
    static void setMealDate(const QDate& date) { _mealDate = date; }
    static int mealPosition() { return _mealPosition; }
    // Storing none stores 0.
    static void setMealPosition(std::optional<int> position) { _mealPosition = position.value_or(0); }
    static const QString& mealType() { return _mealType; }
    static void setMealType(const QString& type) { _mealType = type; }

    // The display root that controls listen on; set once at start-up.
    static Stage* stage() { return _stage; }
    static void setStage(Stage* stage) { _stage = stage; }

    // Empties the session; the stage and the first-run flags stay.
    static void clear();

private:
    static bool flag(const QString& key);
    static void setFlag(const QString& key);

    static inline QString _activity;
    static inline std::shared_ptr<const Recipe> _recipe;
    static inline std::optional<Meal> _meal;
    static inline QString _mealCategory;
    static inline QDate _mealDate;
    static inline int _mealPosition = 0;
    static inline QString _mealType;
    static inline Stage* _stage = nullptr;
};
