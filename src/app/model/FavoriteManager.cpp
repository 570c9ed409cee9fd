/*
 * Keeps lists of recipe ids in the local store. Each public operation first turns the meal
 * category into a list name through listName, then reads that list; a change writes the whole
 * "favorites" entry back. With AppConfig::FAVORITES_BY_MEAL_NOT_MEAL_CATEGORY off, all categories
 * share one list.
 */
#include "app/model/FavoriteManager.h"

#include "app/constants/AppConfig.h"
#include "app/constants/MealCategories.h"
#include "platform/DebugLog.h"
#include "platform/LocalStore.h"

#include <QJsonObject>

namespace {
const QString FAVORITES_KEY = QStringLiteral("favorites");

// Looked up on every use rather than held, so a reloaded store is never missed.
LocalStore& store()
{
    return LocalStore::get(AppConfig::APP_NAME);
}
}

FavoriteManager::FavoriteManager()
    : Singleton("Use getInstance()")
{
    // Only a missing entry is filled. One that lacks some list needs no repair, since favorites()
    // reads a missing list as empty.
    if (!store().contains(FAVORITES_KEY)) {
        QJsonObject lists;
        for (const QString& list : MealCategories::MEALS + QStringList{MealCategories::FAVORITES}) {
            lists.insert(list, QJsonArray());
        }
        store().setValue(FAVORITES_KEY, lists);
    }
}

bool FavoriteManager::checkForFavoriteByRecipeID(const QString& mealCategory,
                                                 const QString& recipeID) const
{
    return favorites(listName(mealCategory)).contains(recipeID);
}

void FavoriteManager::addFavorite(const QString& mealCategory, const QString& recipeID)
{
    const QString list = listName(mealCategory);
    QJsonArray recipeIDs = favorites(list);
    // Keeps each id in the list once, which lets removeFavorite stop at its first match.
    if (recipeIDs.contains(recipeID)) {
        return;
    }
    recipeIDs.append(recipeID);
    storeFavorites(list, recipeIDs);
}

void FavoriteManager::removeFavorite(const QString& mealCategory, const QString& recipeID)
{
    const QString list = listName(mealCategory);
    QJsonArray recipeIDs = favorites(list);
    for (qsizetype i = 0; i < recipeIDs.size(); ++i) {
        if (recipeIDs.at(i) == recipeID) {
            recipeIDs.removeAt(i);
            storeFavorites(list, recipeIDs);
            // Leaving right after the removal also avoids going on with an index that the removal
            // has shifted.
            return;
        }
    }
}

int FavoriteManager::getFavoritesCount(const QString& mealCategory) const
{
    return static_cast<int>(favorites(listName(mealCategory)).size());
}

QString FavoriteManager::listName(const QString& mealCategory)
{
    if (!AppConfig::FAVORITES_BY_MEAL_NOT_MEAL_CATEGORY) {
        return MealCategories::FAVORITES;
    }
    // With separate lists, a call that names no category is logged and falls back on the general
    // list.
    if (mealCategory.isEmpty()) {
        DebugLog::log(QStringLiteral("uh oh, why"));
        return MealCategories::FAVORITES;
    }
    return mealCategory;
}

QJsonArray FavoriteManager::favorites(const QString& list)
{
    // A missing key or a value of the wrong type converts to an empty object or array, so an
    // unknown category has no favourites.
    return store().value(FAVORITES_KEY).toObject().value(list).toArray();
}

void FavoriteManager::storeFavorites(const QString& list, const QJsonArray& recipeIDs)
{
    QJsonObject lists = store().value(FAVORITES_KEY).toObject();
    // Replaces only this list, or creates it when absent; the others are written back unchanged.
    lists.insert(list, recipeIDs);
    store().setValue(FAVORITES_KEY, lists);
}
