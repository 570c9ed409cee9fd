#include "app/vo/Ingredient.h"

Ingredient::Ingredient(const QString& id, const QString& type, const QString& singularName,
                       const QString& pluralName, const QString& measure,
                       const QString& maxMeasure)
    : _id(id)
    , _type(type)
    , _singularName(singularName)
    , _pluralName(pluralName)
    , _measure(measure.trimmed())
    , _maxMeasure(maxMeasure.trimmed())
{
}
