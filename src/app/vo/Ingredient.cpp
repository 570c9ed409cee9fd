/*
 * Moves the six texts into place and trims just the two units, which Recipe::reconcile() compares
 * by plain equality.
 */
#include "app/vo/Ingredient.h"

Ingredient::Ingredient(QString id, QString type, QString singularName, QString pluralName,
                       QString measure, QString maxMeasure)
    : _id(std::move(id))
    , _type(std::move(type))
    , _singularName(std::move(singularName))
    , _pluralName(std::move(pluralName))
    , _measure(std::move(measure).trimmed())
    , _maxMeasure(std::move(maxMeasure).trimmed())
{
}
