#pragma once

#include "platform/Singleton.h"

#include <QJsonArray>
#include <QString>

// The recipes marked as favourites, per meal category, kept in the local store
// under "favorites". Reads and writes the store's entry directly, so there is
// no copy to get out of step.
class FavoriteManager : public Singleton<FavoriteManager>
{
public:
    // Only getInstance() may construct; creates the five empty lists on first start.
    FavoriteManager();

    // Whether the recipe is a favourite under the meal category.
    bool checkForFavoriteByRecipeID(const QString& mealCategory, const QString& recipeID) const;
    // Appends the recipe to the category's favourites and writes; nothing when already there.
    void addFavorite(const QString& mealCategory, const QString& recipeID);
    // Takes the recipe out of the category's favourites and writes; nothing when absent.
    void removeFavorite(const QString& mealCategory, const QString& recipeID);
    // How many favourites the category has.
    int getFavoritesCount(const QString& mealCategory) const;

private:
    // The list an operation on mealCategory works on.
    static QString listName(const QString& mealCategory);
    static QJsonArray favorites(const QString& list);
    static void storeFavorites(const QString& list, const QJsonArray& recipeIDs);
};
