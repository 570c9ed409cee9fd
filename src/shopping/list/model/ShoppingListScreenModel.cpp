#include "shopping/list/model/ShoppingListScreenModel.h"

#include "app/constants/AppScreenName.h"
#include "app/model/IngredientManager.h"
#include "app/model/RemoteManager.h"
#include "app/model/ShoppingListDates.h"
#include "app/model/ShoppingListManager.h"
#include "platform/DebugLog.h"
#include "shopping/list/model/ShoppingListText.h"
#include "utils/IngredientQuantity.h"

#include <algorithm>

namespace {
int wholeNumber(const QString& id)
{
    bool ok = false;
    const int number = id.trimmed().toInt(&ok);
    return ok ? number : 0;
}
}

QString ShoppingListScreenModel::screenName() const
{
    return AppScreenName::SHOPPING_LIST;
}

ShoppingListScreenModel::ShoppingLists ShoppingListScreenModel::getShoppingLists() const
{
    const ShoppingListManager& store = ShoppingListManager::getInstance();
    ShoppingLists lists;
    const ShoppingListManager::List& stored = store.shoppingList();
    for (auto category = stored.constBegin(); category != stored.constEnd(); ++category) {
        std::vector<Entry> entries;
        for (auto item = category.value().constBegin(); item != category.value().constEnd(); ++item) {
            const std::shared_ptr<const Ingredient> ingredient = getIngredientByID(item.key());
            if (!ingredient) {
                DebugLog::log(QStringLiteral("Shopping list: unknown ingredient ") + item.key());
                continue;
            }
            const double amount = item.value();
            entries.push_back(Entry{wholeNumber(item.key()),
                                    RecipeIngredient(ingredient, amount, IngredientQuantity::displayName(*ingredient, amount),
                                                     getRecommendationByID(item.key()).value_or(QString())),
                                    store.isIngredientChecked(item.key())});
        }
        // The stored order is arbitrary; equal numbers (ids that are not numbers) fall back to the text.
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            return a.ingredientID != b.ingredientID ? a.ingredientID < b.ingredientID
                                                    : a.ingredient.id() < b.ingredient.id();
        });
        if (!entries.empty()) {
            lists.insert(category.key(), std::move(entries));
        }
    }
    return lists;
}

QString ShoppingListScreenModel::getShareText() const
{
    return ShoppingListText::build(ShoppingListDates::load(), getShoppingLists());
}

std::shared_ptr<const Ingredient> ShoppingListScreenModel::getIngredientByID(const QString& ingredientID) const
{
    return IngredientManager::getInstance().getIngredientByID(ingredientID);
}

void ShoppingListScreenModel::removeIngredient(const QString& type, const QString& ingredientID)
{
    ShoppingListManager::getInstance().removeIngredient(type, ingredientID);
}

bool ShoppingListScreenModel::toggleIngredientCheck(const QString& ingredientID)
{
    ShoppingListManager& store = ShoppingListManager::getInstance();
    store.toggleIngredient(ingredientID);
    return store.isIngredientChecked(ingredientID);
}

std::optional<QString> ShoppingListScreenModel::getRecommendationByID(const QString& ingredientID) const
{
    std::optional<QString> text = RemoteManager::getInstance().getRecommendationByID(ingredientID);
    if (text && text->isEmpty()) {
        return std::nullopt;
    }
    return text;
}
