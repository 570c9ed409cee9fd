#include "app/model/RecipeCatalogue.h"

#include "app/model/CatalogueTable.h"
#include "app/model/IngredientCatalogue.h"

#include <algorithm>

namespace {
constexpr int CELLS = 8;
constexpr int FIRST_RECIPE_ID = 1000;

enum Column { CATEGORIES, NAME, AMOUNT, UNIT, INGREDIENT_ID, INGREDIENT_TEXT, OPTION_NAME, PICTURE };

// Whether the ingredient text marks an option set; a plain scan, as this runs
// once per table row.
bool isOptionMarker(QStringView text)
{
    static constexpr char16_t WORD[] = u"option";
    constexpr qsizetype LENGTH = 6;
    for (qsizetype i = 0; i + LENGTH <= text.size(); ++i) {
        if (text[i] == u'o' && text.sliced(i, LENGTH) == QStringView(WORD, LENGTH)) {
            return true;
        }
    }
    return false;
}

// The decimal value of one piece of an amount cell; plain digits skip the
// general number parser.
double decimalValue(QStringView piece)
{
    double value = 0;
    for (const QChar c : piece) {
        if (c < u'0' || c > u'9') {
            return piece.toDouble();
        }
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// A text over the table's own characters, without copying them.
QString borrowed(QStringView cell)
{
    return QString::fromRawData(cell.data(), cell.size());
}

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
    _recipes.reserve(128);
    _recipesByID.reserve(128);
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
        if (isOptionMarker(text)) {
            optionSet = optionSetOfMarker(text);
            continue;
        }
        // addOption keeps neither the id nor the unit (it looks them up and
        // compares them), so those two may borrow the table text.
        current->addOption(optionSet, borrowed(table.cell(row, INGREDIENT_ID)),
                           parseAmount(table.cell(row, AMOUNT)),
                           table.cell(row, OPTION_NAME).toString(),
                           borrowed(table.cell(row, UNIT)));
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
    qsizetype pieceStart = 0;
    while (pieceStart <= cell.size()) {
        qsizetype pieceEnd = pieceStart;
        qsizetype slash = -1;
        for (; pieceEnd < cell.size() && cell[pieceEnd] != u' '; ++pieceEnd) {
            if (slash < 0 && cell[pieceEnd] == u'/') {
                slash = pieceEnd;
            }
        }
        if (slash < 0) {
            total += decimalValue(cell.sliced(pieceStart, pieceEnd - pieceStart));
        } else {
            // The number after the first "/" ends at a second one, if any.
            qsizetype denominatorEnd = slash + 1;
            while (denominatorEnd < pieceEnd && cell[denominatorEnd] != u'/') {
                ++denominatorEnd;
            }
            const double denominator =
                decimalValue(cell.sliced(slash + 1, denominatorEnd - slash - 1));
            // A zero denominator would carry infinity into the shopping list sums.
            if (denominator != 0) {
                total += decimalValue(cell.sliced(pieceStart, slash - pieceStart)) / denominator;
            }
        }
        pieceStart = pieceEnd + 1;
    }
    return total;
}

QStringList RecipeCatalogue::parseCategories(QStringView cell)
{
    // White space anywhere is dropped, then the rest is split at ",". Most
    // rows are not recipe rows, so their empty cell costs one pass.
    QStringList names;
    QString name;
    bool droppedEmpty = false;
    bool any = false;
    const auto close = [&] {
        if (name.isEmpty() && !droppedEmpty) {
            droppedEmpty = true; // only the first empty entry goes
        } else {
            names.append(name);
        }
        name.clear();
    };
    for (const QChar c : cell) {
        if (c.isSpace()) {
            continue;
        }
        any = true;
        if (c == u',') {
            close();
        } else {
            name.append(c);
        }
    }
    if (any) {
        close();
    }
    return names;
}
