#pragma once

#include "app/view/AppScreenModel.h"
#include "meals/detail/model/MealIngredientLines.h"
#include "app/vo/Meal.h"
#include "app/vo/Recipe.h"

#include <QList>
#include <QMap>
#include <QString>

#include <memory>

// The meal detail screen's model: the recipe picked in the meals list, its
// favourite mark under the list's category and the options chosen so far.
class MealsDetailScreenModel : public AppScreenModel
{
    Q_OBJECT
public:
    // Looks up the session's recipe in the catalogue; no option is chosen yet.
    void init() override;
    QString screenName() const override;

    // The recipe shown (null when the session names none the catalogue knows).
    const std::shared_ptr<const Recipe>& mealRecipe() const { return _mealRecipe; }
    // The recipe's name and picture name ("" without recipe).
    QString mealName() const;
    QString mealArtSrcName() const;
    // Whether the recipe is a favourite under the session's meal category, asked afresh.
    bool isAFavorite() const;
    // Whether the recipe has at least one choice step.
    bool hasOptions() const;
    // The number of choice steps.
    int numOptions() const;
    // A new meal of the recipe with the options chosen so far and the current favourite mark.
    Meal meal() const;

    // What the meal is made of, with the options chosen so far (none without recipe).
    QList<MealIngredientLines::Line> ingredientLines() const;

    // Records the option chosen at a step.
    void setOption(int step, const QString& optionID);
    // Forgets the choice of a step.
    void removeOption(int step);
    // The options of a choice step (empty without recipe or beyond the last step).
    QList<RecipeOption> getOptionSet(int step) const;
    // Adds or removes the favourite mark under the session's category; returns the new state.
    bool toggleFavorite();

private:
    std::shared_ptr<const Recipe> _mealRecipe;
    QMap<int, QString> _stepOptions;
};
