#pragma once

#include "app/vo/RecipeIngredient.h"

#include <QList>
#include <QString>

// One option of a recipe's option set: a named group of ingredient lines.
// Options are owned by their Recipe and live exactly as long as it does;
// hold the recipe's shared_ptr alongside any reference to an option.
class RecipeOption
{
public:
    // id is the option's position in its set as text ("0", "1", ...).
    RecipeOption(const QString& id, const QString& name);

    // The option's position in its set as text.
    const QString& id() const { return _id; }
    // The display name in the option selector.
    const QString& name() const { return _name; }
    // The ingredient lines in table order (at least one in the catalogue).
    const QList<RecipeIngredient>& ingredients() const { return _ingredients; }
    // Appends a line; used while the catalogue is built.
    void attachIngredient(RecipeIngredient line);

private:
    QString _id;
    QString _name;
    QList<RecipeIngredient> _ingredients;
};

// Its members (implicitly shared texts, lists and a shared_ptr) move by plain copying.
Q_DECLARE_TYPEINFO(RecipeOption, Q_RELOCATABLE_TYPE);
