#pragma once

#include "app/vo/Recipe.h"

#include <QMap>
#include <QString>

#include <memory>

// A recipe as planned or about to be planned: the recipe, the option id
// chosen at each choice step and whether it was a favourite when made.
// A small value; the recipe itself is the catalogue's shared object.
class Meal
{
public:
    // A meal without recipe (an empty place).
    Meal() = default;
    // options maps step number (1 ...) to the chosen option id ("0" ...).
    Meal(std::shared_ptr<const Recipe> recipe, const QMap<int, QString>& options, bool favorite);

    // The recipe (null for a default-made Meal).
    const std::shared_ptr<const Recipe>& recipe() const { return _recipe; }
    // The recipe's id; "" without recipe.
    const QString& id() const { return _id; }
    // Step number -> chosen option id; empty for a recipe without choices.
    const QMap<int, QString>& options() const { return _options; }
    // Whether the recipe was a favourite when the meal was made.
    bool isFavorite() const { return _isFavorite; }

private:
    std::shared_ptr<const Recipe> _recipe;
    QString _id;
    QMap<int, QString> _options;
    bool _isFavorite = false;
};
