#pragma once

#include "FoodStyle.h"

#include <QPointF>

class QPainter;
class QRandomGenerator;

// Draws one food, seen from above, inside a circle of the plate: berries as a
// heap of little spheres, grilled meat as a slab with grill marks and so on.
// Every shape gets the same soft light from the top left, so a whole plate
// reads as one picture.
class FoodPainter
{
public:
    FoodPainter(QPainter& painter, QRandomGenerator& random);

    // Draws `style` filling roughly the circle at centre with radius; pieces
    // is how many whole items the line holds (two eggs, two plums), 0 for
    // foods measured otherwise.
    void paint(const FoodStyle& style, QPointF centre, double radius, int pieces);
    // A soft shadow under a food or a dish.
    void shadow(QPointF centre, double radius);
    // Fine specks (spices), seeds or small leaves (herbs) scattered over a circle.
    void sprinkle(const FoodStyle& style, QPointF centre, double radius, int count);

private:
    double jitter(double range);
    QPointF spot(QPointF centre, double radius);

    void leaves(const FoodStyle& style, QPointF centre, double radius);
    void shreds(const FoodStyle& style, QPointF centre, double radius);
    void spheres(const FoodStyle& style, QPointF centre, double radius, double size);
    void cubes(const FoodStyle& style, QPointF centre, double radius);
    void slices(const FoodStyle& style, QPointF centre, double radius);
    void sticks(const FoodStyle& style, QPointF centre, double radius);
    void florets(const FoodStyle& style, QPointF centre, double radius);
    void heap(const FoodStyle& style, QPointF centre, double radius, double grain);
    void pasta(const FoodStyle& style, QPointF centre, double radius);
    void strands(const FoodStyle& style, QPointF centre, double radius);
    void crumbles(const FoodStyle& style, QPointF centre, double radius);
    void slab(const FoodStyle& style, QPointF centre, double radius);
    void fillet(const FoodStyle& style, QPointF centre, double radius);
    void shrimp(const FoodStyle& style, QPointF centre, double radius);
    void patty(const FoodStyle& style, QPointF centre, double radius);
    void eggs(const FoodStyle& style, QPointF centre, double radius, int pieces);
    void dollop(const FoodStyle& style, QPointF centre, double radius);
    void breadSlice(const FoodStyle& style, QPointF centre, double radius);
    void flatbread(const FoodStyle& style, QPointF centre, double radius, int pieces);
    void wrap(const FoodStyle& style, QPointF centre, double radius);
    void waffle(const FoodStyle& style, QPointF centre, double radius);
    void crackers(const FoodStyle& style, QPointF centre, double radius);
    void chips(const FoodStyle& style, QPointF centre, double radius);
    void popcorn(const FoodStyle& style, QPointF centre, double radius);
    void bar(const FoodStyle& style, QPointF centre, double radius);
    void nuts(const FoodStyle& style, QPointF centre, double radius);
    void chocolate(const FoodStyle& style, QPointF centre, double radius);
    void wholeFruit(const FoodStyle& style, QPointF centre, double radius, int pieces);
    void wedges(const FoodStyle& style, QPointF centre, double radius);
    void avocado(const FoodStyle& style, QPointF centre, double radius);
    void potato(const FoodStyle& style, QPointF centre, double radius);
    void cheeseSlice(const FoodStyle& style, QPointF centre, double radius);
    void cheeseWedge(const FoodStyle& style, QPointF centre, double radius);

    QPainter& _painter;
    QRandomGenerator& _random;
};
