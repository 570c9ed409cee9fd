#pragma once

#include "app/model/BackupPart.h"
#include "app/model/StoreListeners.h"
#include "platform/Singleton.h"

#include <QJsonArray>
#include <QString>

// The recipes marked as favourites, per meal category, kept in the local store
// under "favorites". Reads and writes the store's entry directly, so there is
// no copy to get out of step. A recipe is listed once per list, also when the stored list
// (or a backup's) names it twice.
class FavoriteManager : public Singleton<FavoriteManager>, public BackupPart
{
public:
    // Only getInstance() may construct; creates the five empty lists on first start.
    FavoriteManager();

    // Whether the recipe is a favourite under the meal category.
    bool checkForFavoriteByRecipeID(const QString& mealCategory, const QString& recipeID) const;
    // Appends the recipe to the category's favourites and writes; nothing when already there.
    // False when the write failed (the change is kept and written with the next one).
    bool addFavorite(const QString& mealCategory, const QString& recipeID);
    // Takes the recipe out of the category's favourites and writes; nothing when absent.
    // False when the write failed.
    bool removeFavorite(const QString& mealCategory, const QString& recipeID);
    // How many favourites the category has.
    int getFavoritesCount(const QString& mealCategory) const;
    // Told after every change of the favourites.
    StoreListeners& listeners() { return _listeners; }

    void addTo(QJsonObject& backup) const override;
    // Lists that are not lists of texts make the backup damaged; recipes the catalogue lacks
    // under the list's category are dropped.
    Check restoreFrom(const QJsonObject& backup, LocalStoreChange& change) override;

private:
    // The list an operation on mealCategory works on.
    static QString listName(const QString& mealCategory);
    static QJsonArray favorites(const QString& list);
    bool storeFavorites(const QString& list, const QJsonArray& recipeIDs);

    StoreListeners _listeners;
};
