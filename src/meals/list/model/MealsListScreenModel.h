#pragma once

#include "app/view/AppScreenModel.h"
#include "app/vo/Recipe.h"

#include <QList>
#include <QString>

#include <memory>

class FavoriteManager;
class RecipeManager;

// The meals list screen's model: the recipes of a meal category and their
// favourite marks under that category.
class MealsListScreenModel : public AppScreenModel
{
    Q_OBJECT
public:
    // Fetches the favourites store and the recipe catalogue.
    void init() override;
    QString screenName() const override;

    // The category's recipes in id order; with favoritesOnly, only its favourites.
    QList<std::shared_ptr<const Recipe>> getMealsByCategory(const QString& category, bool favoritesOnly = false) const;
    // Whether the recipe is a favourite under the category.
    bool checkForFavoriteByMealID(const QString& category, const QString& mealID) const;
    // How many of the category's recipes are favourites under it; stored ids that are
    // not recipes of the category do not count.
    int getFavoritesCountForCategory(const QString& category) const;

private:
    FavoriteManager* _favorites = nullptr;
    RecipeManager* _recipes = nullptr;
};
