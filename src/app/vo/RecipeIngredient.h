#pragma once

#include "app/vo/Ingredient.h"

#include <QString>

#include <memory>

// One ingredient line: an ingredient and its amount in the ingredient's
// common unit. A small value; the catalogue's lines live inside their
// RecipeOption, and the shopping list makes its own display lines.
class RecipeIngredient
{
public:
    // An empty displayName falls back to the ingredient's singular name.
    RecipeIngredient(std::shared_ptr<const Ingredient> ingredient, double amount,
                     const QString& displayName, const QString& recommendation = QString());

    // The ingredient's id.
    const QString& id() const { return _id; }
    // The catalogue ingredient (never null for catalogue lines).
    const std::shared_ptr<const Ingredient>& ingredient() const { return _ingredient; }
    // The display name.
    const QString& name() const { return _name; }
    // The amount in the ingredient's measure().
    double amount() const { return _amount; }
    // A remote recommendation text; "" for catalogue lines.
    const QString& recommendation() const { return _recommendation; }

private:
    std::shared_ptr<const Ingredient> _ingredient;
    QString _id;
    double _amount;
    QString _name;
    QString _recommendation;
};

// Its members (implicitly shared texts, lists and a shared_ptr) move by plain copying.
Q_DECLARE_TYPEINFO(RecipeIngredient, Q_RELOCATABLE_TYPE);
