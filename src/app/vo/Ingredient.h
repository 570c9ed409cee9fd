#pragma once

#include <QString>

// One grocery ingredient of the catalogue; read-only after construction.
// The catalogue shares each one as std::shared_ptr<const Ingredient>.
class Ingredient
{
public:
    // Takes the table's cells 0 to 5; the two unit cells are trimmed here so
    // every consumer sees plain unit words.
    Ingredient(QString id, QString type, QString singularName, QString pluralName, QString measure,
               QString maxMeasure);

    // The catalogue id, as written in the table ("554").
    const QString& id() const { return _id; }
    // The store category, one of the IngredientTypes texts.
    const QString& type() const { return _type; }
    // The name as shown, exactly as written (may end in a space).
    const QString& singularName() const { return _singularName; }
    // The name for amounts above 1; "" when there is no separate plural.
    const QString& pluralName() const { return _pluralName; }
    // The common unit every amount is kept in ("cup", "tsp.", "" for a count ...).
    const QString& measure() const { return _measure; }
    // The larger unit a total may be shown in ("lb.", "gallon") or "".
    const QString& maxMeasure() const { return _maxMeasure; }

private:
    QString _id;
    QString _type;
    QString _singularName;
    QString _pluralName;
    QString _measure;
    QString _maxMeasure;
};
