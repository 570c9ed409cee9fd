#pragma once

#include "app/vo/Recipe.h"

#include <QList>
#include <QMap>
#include <QString>

// What a meal is made of, as the lines the detail screen lists: the fixed part's
// ingredients first, then each choice step as a heading over its options, or over
// the chosen option once there is one; an option of several ingredients has its name
// on a line above them. Amounts read as on the shopping list.
class MealIngredientLines
{
public:
    struct Line
    {
        enum class Kind
        {
            Ingredient,
            Heading,
            OptionName,
            Option,
        };
        Kind kind;
        QString text;

        bool operator==(const Line&) const = default;
    };

    static inline const QString CHOOSE_HEADING = QStringLiteral("Choose one:");
    static inline const QString CHOSEN_HEADING = QStringLiteral("Your choice:");

    // The lines of the recipe with the options chosen so far (step -> option id).
    static QList<Line> build(const Recipe& recipe, const QMap<int, QString>& chosen);

private:
    // An option's lines: its name over its ingredients when it has several, which stand on
    // one line joined by commas.
    static void appendOption(QList<Line>& lines, const RecipeOption& option);
};
