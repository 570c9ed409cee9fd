/*
 * Derives the staples list from the recipe catalogue on each getSections call and passes the
 * staple marks through to KitchenStaples. Sections are built in two passes: the first collects
 * distinct ingredients by type, the second puts the types in aisle order and sorts within each.
 * The model caches nothing, so a changed aisle order shows at the next call.
 */
#include "more/staples/KitchenStaplesScreenModel.h"

#include "app/constants/AppScreenName.h"
#include "app/model/AisleOrder.h"
#include "app/model/KitchenStaples.h"
#include "app/model/RecipeManager.h"
#include "app/vo/Recipe.h"

#include <QHash>
#include <QSet>

#include <algorithm>

QString KitchenStaplesScreenModel::screenName() const
{
    return AppScreenName::KITCHEN_STAPLES;
}

QList<KitchenStaplesScreenModel::Section> KitchenStaplesScreenModel::getSections() const
{
    QHash<QString, QList<std::shared_ptr<const Ingredient>>> byType;
    QSet<QString> seen;
    for (const std::shared_ptr<const Recipe>& recipe : RecipeManager::getInstance().catalogue().recipes()) {
        for (int step = 0; step < recipe->numOptions(); ++step) {
            for (const RecipeOption& option : recipe->getOptionSetByNumber(step)) {
                for (const RecipeIngredient& line : option.ingredients()) {
                    const std::shared_ptr<const Ingredient>& ingredient = line.ingredient();
                    // Lines without an ingredient are skipped, and an ID counts once however many
                    // recipes, steps or options use it.
                    if (ingredient && !seen.contains(ingredient->id())) {
                        seen.insert(ingredient->id());
                        byType[ingredient->type()] << ingredient;
                    }
                }
            }
        }
    }
    QList<Section> sections;
    // Only types that AisleOrder lists become sections; ingredients of another type don't appear.
    for (const QString& type : AisleOrder::sections()) {
        QList<std::shared_ptr<const Ingredient>> ingredients = byType.value(type);
        if (ingredients.isEmpty()) {
            continue;
        }
        std::sort(ingredients.begin(), ingredients.end(), [](const auto& a, const auto& b) {
            const int order = a->singularName().trimmed().compare(b->singularName().trimmed(), Qt::CaseInsensitive);
            // Equal names fall back to the ID, since std::sort doesn't keep the order of equal
            // elements.
            return order != 0 ? order < 0 : a->id() < b->id();
        });
        sections << Section{type, ingredients};
    }
    return sections;
}

bool KitchenStaplesScreenModel::isStaple(const QString& ingredientID) const
{
    return KitchenStaples::isStaple(ingredientID);
}

bool KitchenStaplesScreenModel::toggleStaple(const QString& ingredientID)
{
    const bool staple = !KitchenStaples::isStaple(ingredientID);
    KitchenStaples::setStaple(ingredientID, staple);
    return staple;
}
