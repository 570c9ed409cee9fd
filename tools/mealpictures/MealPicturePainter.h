#pragma once

#include "FoodStyle.h"
#include "artwork/MealTable.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

class FoodPainter;
class QPainter;
class QRandomGenerator;
class Recipe;

// A meal seen from above on a table: its plate, bowl or glass with the
// recipe's components laid out as coloured shapes, sauces in little dishes,
// drinks in a cup beside it. The scene is built from the recipe's ingredients
// (the fixed part and the first choice of each step) and drawn the same way at
// any size, so the thumbnail and the description picture match.
class MealPicturePainter
{
public:
    explicit MealPicturePainter(const Recipe& recipe);

    // The picture at the given pixel size; the scene's square fits the height.
    QImage paint(QSize size) const;

private:
    enum Vessel { Plate, Bowl, Glass };

    struct Food
    {
        FoodStyle style;
        int pieces; // whole items for foods counted by the piece, else 0
    };

    void collect(const Recipe& recipe);
    void chooseVessel(const QString& recipeName);

    void paintVessel(QPainter& painter, FoodPainter& food) const;
    void paintFoods(QPainter& painter, FoodPainter& food, QRandomGenerator& random) const;
    void paintDrizzles(QPainter& painter, QRandomGenerator& random) const;
    void paintSidesAndSauces(QPainter& painter, FoodPainter& food, QRandomGenerator& random) const;
    void paintDrinks(QPainter& painter, FoodPainter& food) const;

    QString _seedText;
    const MealTable::Palette* _palette;
    Vessel _vessel = Plate;
    QColor _fill; // a bowl's or glass's contents
    bool _fillIsHeap = false;
    QList<Food> _solids;
    QList<Food> _sprinkles;
    QList<Food> _drizzles;
    QList<Food> _sauces;
    QList<Food> _pools;
    QList<Food> _drinks;
    QList<Food> _sides; // beside a bowl
};
