/*
 * Keeps lists of favourite recipe ids, one for each meal and a shared one, in a single JSON object
 * in the local store. Callers name a meal category and listName picks the list, by configuration.
 * favorites reads a list without repeats, and storeFavorites writes the object back, reports the
 * outcome and tells the listeners. Backup and restore cover the same fixed set of lists.
 */
#include "app/model/FavoriteManager.h"

#include "app/constants/AppConfig.h"
#include "app/constants/MealCategories.h"
#include "app/model/RecipeManager.h"
#include "app/model/SaveFailureNotice.h"
#include "platform/DebugLog.h"
#include "platform/LocalStore.h"
#include "platform/LocalStoreChange.h"

#include <QJsonObject>
#include <QSet>

#include <algorithm>

namespace {
const QString FAVORITES_KEY = QStringLiteral("favorites");

const QStringList& listNames()
{
    // The constructor, the backup and the restore all go by this set, so a name added here makes
    // restoreFrom refuse backups that lack that list.
    static const QStringList names = MealCategories::MEALS + QStringList{MealCategories::FAVORITES};
    return names;
}

// The ids in their first places, each once.
QJsonArray withoutRepeats(const QJsonArray& ids)
{
    // The order is kept: "a", "b", "a" becomes "a", "b".
    QJsonArray once;
    QSet<QString> seen;
    for (const QJsonValue& id : ids) {
        if (!seen.contains(id.toString())) {
            seen.insert(id.toString());
            once.append(id);
        }
    }
    return once;
}

// Whether the catalogue has the recipe in the list's category (any category for the shared list).
bool isListable(const QString& list, const QString& recipeID)
{
    const auto recipe = RecipeManager::getInstance().getRecipeByMealID(recipeID);
    if (!recipe) {
        return false;
    }
    if (list == MealCategories::FAVORITES) {
        return true;
    }
    // Only the recipe's category is lowered, so "Lunch" matches the list "lunch", and list names
    // must be lower case themselves.
    const QStringList categories = recipe->category();
    return std::any_of(categories.begin(), categories.end(),
                       [&list](const QString& category) { return category.toLower() == list; });
}

// Looked up on every use rather than held, so a reloaded store is never missed.
LocalStore& store()
{
    return LocalStore::get(AppConfig::APP_NAME);
}
}

FavoriteManager::FavoriteManager()
    : Singleton("Use getInstance()")
{
    if (!store().contains(FAVORITES_KEY)) {
        QJsonObject lists;
        for (const QString& list : listNames()) {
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

bool FavoriteManager::addFavorite(const QString& mealCategory, const QString& recipeID)
{
    const QString list = listName(mealCategory);
    QJsonArray recipeIDs = favorites(list);
    // Already a favourite: nothing is written and the listeners aren't told, yet the result is
    // success.
    if (recipeIDs.contains(recipeID)) {
        return true;
    }
    recipeIDs.append(recipeID);
    return storeFavorites(list, recipeIDs);
}

bool FavoriteManager::removeFavorite(const QString& mealCategory, const QString& recipeID)
{
    const QString list = listName(mealCategory);
    QJsonArray recipeIDs = favorites(list);
    for (qsizetype i = 0; i < recipeIDs.size(); ++i) {
        // One removal is enough because favorites() gives each id once. Returning at once also
        // ends the loop before it goes on over the shortened array.
        if (recipeIDs.at(i) == recipeID) {
            recipeIDs.removeAt(i);
            return storeFavorites(list, recipeIDs);
        }
    }
    return true;
}

int FavoriteManager::getFavoritesCount(const QString& mealCategory) const
{
    return static_cast<int>(favorites(listName(mealCategory)).size());
}

QString FavoriteManager::listName(const QString& mealCategory)
{
    // With the switch off, every category shares one list, so a favourite marked at lunch is one
    // at dinner too.
    if (!AppConfig::FAVORITES_BY_MEAL_NOT_MEAL_CATEGORY) {
        return MealCategories::FAVORITES;
    }
    if (mealCategory.isEmpty()) {
        DebugLog::log(QStringLiteral("uh oh, why"));
        return MealCategories::FAVORITES;
    }
    return mealCategory;
}

QJsonArray FavoriteManager::favorites(const QString& list)
{
    // Each step gives an empty value when its part is missing or of another type, so an unknown
    // list reads as empty.
    return withoutRepeats(store().value(FAVORITES_KEY).toObject().value(list).toArray());
}

bool FavoriteManager::storeFavorites(const QString& list, const QJsonArray& recipeIDs)
{
    // Starts from the stored object so that the other lists survive the write.
    QJsonObject lists = store().value(FAVORITES_KEY).toObject();
    lists.insert(list, recipeIDs);
    const bool written = store().setValue(FAVORITES_KEY, lists);
    SaveFailureNotice::report(written);
    _listeners.changed();
    return written;
}

void FavoriteManager::addTo(QJsonObject& backup) const
{
    QJsonObject lists;
    for (const QString& list : listNames()) {
        // Read through favorites(), so repeats in the store don't reach the backup.
        lists.insert(list, favorites(list));
    }
    backup.insert(FAVORITES_KEY, lists);
}

BackupPart::Check FavoriteManager::restoreFrom(const QJsonObject& backup, LocalStoreChange& change)
{
    const QJsonObject stored = backup.value(FAVORITES_KEY).toObject();
    Check check;
    QJsonObject lists;
    for (const QString& list : listNames()) {
        const QJsonValue ids = stored.value(list);
        // A missing list counts the same as one of the wrong type, while an empty array is
        // accepted.
        if (!ids.isArray()) {
            return Check{QStringLiteral("its favorites are missing"), 0};
        }
        QJsonArray kept;
        // Repeats go first so that they don't count as dropped: an unknown recipe listed twice
        // adds 1, not 2.
        for (const QJsonValue& id : withoutRepeats(ids.toArray())) {
            if (!id.isString()) {
                return Check{QStringLiteral("its favorites name something that isn't a meal"), 0};
            }
            if (isListable(list, id.toString())) {
                kept.append(id);
            } else {
                ++check.dropped;
            }
        }
        lists.insert(list, kept);
    }
    // Reached only when every list has passed, so a refused backup adds no write to the change.
    change.setValue(store(), FAVORITES_KEY, lists);
    change.whenWritten([this] { _listeners.changed(); });
    return check;
}
