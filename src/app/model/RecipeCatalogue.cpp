#include "app/model/RecipeCatalogue.h"

#include "app/model/CatalogueTable.h"
#include "app/model/IngredientCatalogue.h"

#include <algorithm>

namespace {
constexpr int CELLS = 8;
constexpr int FIRST_RECIPE_ID = 1000;

enum Column { CATEGORIES, NAME, AMOUNT, UNIT, INGREDIENT_ID, INGREDIENT_TEXT, OPTION_NAME, PICTURE };

// "option 2" -> 2: the second space-separated word.
int optionSetOfMarker(QStringView text)
{
    const qsizetype space = text.indexOf(u' ');
    if (space < 0) {
        return 0;
    }
    QStringView number = text.sliced(space + 1);
    const qsizetype end = number.indexOf(u' ');
    if (end >= 0) {
        number = number.first(end);
    }
    return number.toInt();
}
}

RecipeCatalogue::RecipeCatalogue(QStringView tableText, const IngredientCatalogue& ingredients)
{
    const CatalogueTable table(tableText, CELLS);
    std::shared_ptr<Recipe> current;
    int nextID = FIRST_RECIPE_ID;
    int optionSet = 0;

    const auto finish = [this, &current] {
        current->finalize();
        _recipesByID.insert(current->id(), current);
        _recipes.append(std::move(current));
    };

    for (qsizetype row = 0; row < table.rowCount(); ++row) {
        const QStringList categories = parseCategories(table.cell(row, CATEGORIES));
        if (!categories.isEmpty()) {
            if (current) {
                finish();
                ++nextID;
            }
            optionSet = 0;
            current = std::make_shared<Recipe>(QString::number(nextID), categories,
                                               table.cell(row, NAME).toString(),
                                               table.cell(row, PICTURE).toString(), &ingredients);
        }
        if (!current) {
            // Rows before the first recipe row belong to no recipe.
            continue;
        }
        const QStringView text = table.cell(row, INGREDIENT_TEXT);
        if (text.contains(u"option")) {
            optionSet = optionSetOfMarker(text);
            continue;
        }
        current->addOption(optionSet, table.cell(row, INGREDIENT_ID).toString(),
                           parseAmount(table.cell(row, AMOUNT)),
                           table.cell(row, OPTION_NAME).toString(),
                           table.cell(row, UNIT).toString());
    }
    if (current) {
        finish();
    }

    for (const auto& recipe : std::as_const(_recipes)) {
        for (const QString& name : recipe->category()) {
            _categoryIndex[name.toLower()].append(recipe->id());
        }
    }
}

QList<std::shared_ptr<const Recipe>> RecipeCatalogue::getRecipesByCategory(const QString& category) const
{
    QList<std::shared_ptr<const Recipe>> list;
    const QStringList ids = _categoryIndex.value(category);
    list.reserve(ids.size());
    for (const QString& id : ids) {
        list.append(_recipesByID.value(id));
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->id() < b->id(); });
    return list;
}

std::shared_ptr<const Recipe> RecipeCatalogue::getRecipeByMealID(const QString& mealID) const
{
    return _recipesByID.value(mealID);
}

double RecipeCatalogue::parseAmount(QStringView cell)
{
    double total = 0;
    for (const QStringView piece : cell.tokenize(u' ')) {
        const qsizetype slash = piece.indexOf(u'/');
        if (slash < 0) {
            total += piece.toDouble();
            continue;
        }
        QStringView denominatorText = piece.sliced(slash + 1);
        const qsizetype secondSlash = denominatorText.indexOf(u'/');
        if (secondSlash >= 0) {
            denominatorText = denominatorText.first(secondSlash);
        }
        const double denominator = denominatorText.toDouble();
        // A zero denominator would carry infinity into the shopping list sums.
        if (denominator != 0) {
            total += piece.first(slash).toDouble() / denominator;
        }
    }
    return total;
}

QStringList RecipeCatalogue::parseCategories(QStringView cell)
{
    QString compact;
    compact.reserve(cell.size());
    for (const QChar c : cell) {
        if (!c.isSpace()) {
            compact.append(c);
        }
    }
    QStringList names = compact.split(u',');
    const qsizetype firstEmpty = names.indexOf(QString());
    if (firstEmpty >= 0) {
        names.removeAt(firstEmpty);
    }
    return names;
}
