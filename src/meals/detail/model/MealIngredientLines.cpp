/*
 * Flattens a recipe into display lines: fixed ingredients first, then the choice steps in order.
 * Each step adds a heading and passes either the picked option or all of its options to
 * appendOption().
 */
#include "meals/detail/model/MealIngredientLines.h"

#include "utils/IngredientQuantity.h"

#include <QStringList>

namespace {
// The line as the shopping list would name it for this amount.
QString ingredientText(const RecipeIngredient& line)
{
    const auto& ingredient = line.ingredient();
    // Without a linked ingredient there is nothing to derive an amount text from, so the line's
    // own name is used.
    if (!ingredient) {
        return line.name();
    }
    return IngredientQuantity::lineText(
        RecipeIngredient(ingredient, line.amount(), IngredientQuantity::displayName(*ingredient, line.amount())));
}
}

QList<MealIngredientLines::Line> MealIngredientLines::build(const Recipe& recipe, const QMap<int, QString>& chosen)
{
    QList<Line> lines;
    for (const RecipeIngredient& ingredient : recipe.fixedIngredients()) {
        lines.append({Line::Kind::Ingredient, ingredientText(ingredient)});
    }
    // Steps count from 1 and end before numOptions(); a step without options gets no heading.
    for (int step = 1; step < recipe.numOptions(); ++step) {
        const QList<RecipeOption>& options = recipe.getOptionSetByNumber(step);
        if (options.isEmpty()) {
            continue;
        }
        const auto choice = chosen.constFind(step);
        const RecipeOption* picked = nullptr;
        if (choice != chosen.constEnd()) {
            for (const RecipeOption& option : options) {
                if (option.id() == choice.value()) {
                    picked = &option;
                    break;
                }
            }
        }
        // A chosen id that matches no option counts as no choice, so all options are listed.
        lines.append({Line::Kind::Heading, picked ? CHOSEN_HEADING : CHOOSE_HEADING});
        if (picked) {
            appendOption(lines, *picked);
            continue;
        }
        for (const RecipeOption& option : options) {
            appendOption(lines, option);
        }
    }
    return lines;
}

void MealIngredientLines::appendOption(QList<Line>& lines, const RecipeOption& option)
{
    QStringList parts;
    for (const RecipeIngredient& ingredient : option.ingredients()) {
        parts << ingredientText(ingredient);
    }
    // Two ingredients give the option's name and then "a, b"; a single one stands alone without
    // the name.
    if (parts.size() > 1) {
        lines.append({Line::Kind::OptionName, option.name()});
    }
    lines.append({Line::Kind::Option, parts.join(QStringLiteral(", "))});
}
