#pragma once

#include "app/vo/RecipeOption.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <map>

class IngredientCatalogue;

// One recipe of the catalogue: a fixed part (option set 0) and up to three
// choice steps (sets 1 to n).
//
// Ownership: the catalogue shares every recipe as std::shared_ptr<const Recipe>
// with screens, the session state and Meal values. A recipe owns its options
// and their lines, so references into getOptionSetByNumber() stay valid for
// as long as the recipe is held. A finalized recipe never changes.
class Recipe
{
public:
    // The highest option set number a line may use; more steps than any meal needs.
    static constexpr int MAX_OPTION_SET = 9;

    // ingredients resolves ingredient ids in addOption(); null means the app's
    // IngredientManager. It must outlive the building of this recipe.
    Recipe(const QString& id, const QStringList& category, const QString& name,
           const QString& artSrcName, const IngredientCatalogue* ingredients = nullptr);

    // The recipe id ("1000" for the table's first recipe).
    const QString& id() const { return _id; }
    // The category names as in the table ("Breakfast", "Lunch", "Dinner", "Snack").
    const QStringList& category() const { return _category; }
    // The meal's title, exactly as written.
    const QString& name() const { return _name; }
    // Base name of the thumbnail and description pictures.
    const QString& artSrcName() const { return _artSrcName; }

    // Highest option set number used plus 1; the number of choice steps is
    // numOptions() - 1. Set 0 counts even when it is an empty slot.
    int numOptions() const;
    // The options of set `step` in table order; empty for an empty slot or a
    // step beyond the end.
    const QList<RecipeOption>& getOptionSetByNumber(int step) const;
    // The lines the fixed part adds to a meal: the first line of each option of set 0.
    QList<RecipeIngredient> fixedIngredients() const;
    // The option of set `step` whose id is optionID (first match). Throws
    // std::out_of_range "Option ID does not exist in this option set:<id>, <step>"
    // when there is none.
    const RecipeOption& getOptionByOptionSetAndID(int step, const QString& optionID) const;

    // Adds one ingredient line to set optionSet, converting the amount from
    // recipeMeasure to the ingredient's common unit and grouping lines of one
    // option name into one option. Bad lines (a set outside 0 to MAX_OPTION_SET
    // among them) are logged and skipped.
    void addOption(int optionSet, const QString& ingredientID, double amount,
                   const QString& displayName, const QString& recipeMeasure = QString());
    // Marks the recipe complete; later addOption() calls are refused.
    void finalize();
    // Whether finalize() has been called.
    bool finalized() const { return _finalized; }

private:
    // The amount in the ingredient's unit; logs a pair outside the conversion table.
    double reconcile(double amount, const QString& recipeMeasure, const Ingredient& ingredient) const;

    QString _id;
    QStringList _category;
    QString _name;
    QString _artSrcName;
    const IngredientCatalogue* _ingredients;
    // One option set and the option names already used in it (for grouping).
    struct OptionSet
    {
        QList<RecipeOption> options;
        QStringList displayedOptionNames;
    };
    // Sparse by set number; a set exists once its first option was added.
    std::map<int, OptionSet> _optionSets;
    bool _finalized = false;
};
