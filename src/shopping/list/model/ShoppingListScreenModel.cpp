/*
 * Turns the stored shopping list into rows ready to show and passes changes back to the stores
 * that hold them. The reading methods gather list, catalogue, staples and section order anew at
 * each call, so callers must read again after a change. The id picks the route for checking and
 * removing: ids with the own-item prefix go to the own-item calls, the rest to the catalogue ones.
 * Staples are left out of getShoppingLists and come from getStaples instead.
 */
#include "shopping/list/model/ShoppingListScreenModel.h"

#include "app/constants/AppScreenName.h"
#include "app/model/AisleOrder.h"
#include "app/model/IngredientManager.h"
#include "app/model/KitchenStaples.h"
#include "app/model/RemoteManager.h"
#include "app/model/ShoppingListDates.h"
#include "app/model/ShoppingListManager.h"
#include "platform/DebugLog.h"
#include "shopping/list/model/ShoppingListText.h"
#include "utils/IngredientQuantity.h"

#include <algorithm>

namespace {
// " 12 " gives 12, while "12a" or a number too large for an int gives 0. Such ids all tie at 0,
// which is why sortById needs its second comparison.
int wholeNumber(const QString& id)
{
    bool ok = false;
    const int number = id.trimmed().toInt(&ok);
    return ok ? number : 0;
}

// The stored order is arbitrary; equal numbers (ids that are not numbers) fall back to the text.
void sortById(std::vector<ShoppingListScreenModel::Entry>& entries)
{
    // Comparing numbers puts "9" before "10", which comparing text would reverse. Ids that are not
    // numbers count as 0 and so come before the positive ones.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.ingredientID != b.ingredientID ? a.ingredientID < b.ingredientID : a.ingredient.id() < b.ingredient.id();
    });
}
}

QString ShoppingListScreenModel::screenName() const
{
    return AppScreenName::SHOPPING_LIST;
}

ShoppingListScreenModel::Entry ShoppingListScreenModel::catalogueEntry(const QString& id, double amount,
                                                                       int people) const
{
    // The id must be known to the catalogue, because the pointer is used unchecked below. Both
    // callers test getIngredientByID first.
    const std::shared_ptr<const Ingredient> ingredient = getIngredientByID(id);
    // Everyone's share is summed before the friendly units round it, once.
    const double total = amount * people;
    RecipeIngredient line(ingredient, total, IngredientQuantity::displayName(*ingredient, total),
                          getRecommendationByID(id).value_or(QString()));
    // The text has to be taken before the next line moves line into the entry.
    const QString text = IngredientQuantity::lineText(line);
    return Entry{wholeNumber(id), std::move(line), ShoppingListManager::getInstance().isIngredientChecked(id), text};
}

ShoppingListScreenModel::ShoppingLists ShoppingListScreenModel::getShoppingLists() const
{
    const ShoppingListManager& store = ShoppingListManager::getInstance();
    const QSet<QString> staples = KitchenStaples::ids();
    const int people = store.people();
    ShoppingLists lists;
    const ShoppingListManager::List& stored = store.shoppingList();
    for (auto category = stored.constBegin(); category != stored.constEnd(); ++category) {
        std::vector<Entry> entries;
        for (auto item = category.value().constBegin(); item != category.value().constEnd(); ++item) {
            // An id the catalogue does not know is logged and skipped, so one stale entry does not
            // spoil the rest of the list.
            if (!getIngredientByID(item.key())) {
                DebugLog::log(QStringLiteral("Shopping list: unknown ingredient ") + item.key());
            } else if (!staples.contains(item.key())) {
                entries.push_back(catalogueEntry(item.key(), item.value(), people));
            }
        }
        sortById(entries);
        // A category whose items are all staples or unknown is left out, so no empty section
        // appears.
        if (!entries.empty()) {
            lists.insert(category.key(), std::move(entries));
        }
    }
    const QStringList sections = AisleOrder::defaultOrder();
    for (const OwnShoppingItem& item : store.ownItems()) {
        // An own item whose section is not among the default ones goes to the OTHER section, so it
        // still appears in the lists.
        const QString section = sections.contains(item.section) ? item.section : AisleOrder::OTHER;
        // Rows are built around an Ingredient, so an own item gets one made from its id, section
        // and name, with the other texts left empty.
        auto stand = std::make_shared<const Ingredient>(item.id, section, item.name, QString(), QString(), QString());
        // The index operator creates the section if no catalogue item did. Own items are added
        // after the sorting, so they follow the catalogue rows in their stored order.
        lists[section].push_back(Entry{0, RecipeIngredient(stand, 0, item.name), item.checked, item.text(), true});
    }
    return lists;
}

std::vector<ShoppingListScreenModel::Entry> ShoppingListScreenModel::getStaples() const
{
    const ShoppingListManager& store = ShoppingListManager::getInstance();
    const QSet<QString> staples = KitchenStaples::ids();
    std::vector<Entry> found;
    // Rows follow the section order and are sorted by id only within their section. A stored
    // category that is not in that order adds no staples.
    for (const QString& section : sectionOrder()) {
        std::vector<Entry> entries;
        const ShoppingListManager::CategoryList category = store.shoppingList().value(section);
        for (auto item = category.constBegin(); item != category.constEnd(); ++item) {
            // An unknown id is skipped silently here; getShoppingLists already logs it.
            if (staples.contains(item.key()) && getIngredientByID(item.key())) {
                entries.push_back(catalogueEntry(item.key(), item.value(), store.people()));
                entries.back().staple = true;
            }
        }
        sortById(entries);
        found.insert(found.end(), entries.begin(), entries.end());
    }
    return found;
}

QStringList ShoppingListScreenModel::sectionOrder() const
{
    return AisleOrder::sections();
}

QString ShoppingListScreenModel::getShareText() const
{
    // Built from getShoppingLists, so staples do not appear in the shared text.
    return ShoppingListText::build(ShoppingListDates::load(), people(), sectionOrder(), getShoppingLists());
}

std::shared_ptr<const Ingredient> ShoppingListScreenModel::getIngredientByID(const QString& ingredientID) const
{
    return IngredientManager::getInstance().getIngredientByID(ingredientID);
}

void ShoppingListScreenModel::removeIngredient(const QString& type, const QString& ingredientID)
{
    // An own item is found by its id alone, and type is then ignored.
    if (isOwnItem(ingredientID)) {
        ShoppingListManager::getInstance().removeOwnItem(ingredientID);
    } else {
        ShoppingListManager::getInstance().removeIngredient(type, ingredientID);
    }
}

bool ShoppingListScreenModel::toggleIngredientCheck(const QString& ingredientID)
{
    ShoppingListManager& store = ShoppingListManager::getInstance();
    if (isOwnItem(ingredientID)) {
        return store.toggleOwnItem(ingredientID);
    }
    store.toggleIngredient(ingredientID);
    // The new state is read back from the store after the toggle, so the caller gets the state as
    // it now is.
    return store.isIngredientChecked(ingredientID);
}

std::optional<QString> ShoppingListScreenModel::getRecommendationByID(const QString& ingredientID) const
{
    std::optional<QString> text = RemoteManager::getInstance().getRecommendationByID(ingredientID);
    // An empty text counts as no recommendation, so callers have a single case to test.
    if (text && text->isEmpty()) {
        return std::nullopt;
    }
    return text;
}

bool ShoppingListScreenModel::isOwnItem(const QString& ingredientID)
{
    // The prefix is the only mark of an own item, so a catalogue id must never begin with it.
    return ingredientID.startsWith(ShoppingListManager::OWN_ID_PREFIX);
}

bool ShoppingListScreenModel::toggleStaple(const QString& ingredientID)
{
    // Returns the new state. The stored list itself is not touched: at the next read the
    // ingredient moves between getShoppingLists and getStaples.
    const bool staple = !KitchenStaples::isStaple(ingredientID);
    KitchenStaples::setStaple(ingredientID, staple);
    return staple;
}

int ShoppingListScreenModel::people() const
{
    return ShoppingListManager::getInstance().people();
}

void ShoppingListScreenModel::setPeople(int people)
{
    ShoppingListManager::getInstance().setPeople(people);
}

std::optional<OwnShoppingItem> ShoppingListScreenModel::ownItem(const QString& id) const
{
    for (const OwnShoppingItem& item : ShoppingListManager::getInstance().ownItems()) {
        if (item.id == id) {
            // The caller gets a copy; changes to it take effect only through saveOwnItem.
            return item;
        }
    }
    return std::nullopt;
}

void ShoppingListScreenModel::saveOwnItem(const OwnShoppingItem& item)
{
    ShoppingListManager& store = ShoppingListManager::getInstance();
    // An empty id means a new item. An item with an id that the store fails to update is added
    // instead, so the entered text is not lost.
    if (item.id.isEmpty() || !store.updateOwnItem(item)) {
        store.addOwnItem(item);
    }
}

void ShoppingListScreenModel::moveSection(const QString& section, const QString& before)
{
    // The order is kept by AisleOrder and not in this class, so sectionOrder has to be read again
    // after a move or a reset.
    AisleOrder::moveBefore(section, before);
}

void ShoppingListScreenModel::resetOrder()
{
    AisleOrder::reset();
}
