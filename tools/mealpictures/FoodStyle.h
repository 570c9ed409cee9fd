#pragma once

#include <QColor>
#include <QString>

class Ingredient;

// How one ingredient looks on a meal picture: a drawing shape and its colours,
// derived from the ingredient's name and store category, so a new table row
// gets a sensible look without a picture of its own.
class FoodStyle
{
public:
    enum Shape {
        None,        // not visible (oils, salt, sweeteners)
        Drink,       // a cup or glass beside the plate
        Spice,       // a fine sprinkle over the food
        Drizzle,     // a thin line of sauce over the food
        Sauce,       // a small dish of dip or sauce on the plate's rim
        Pool,        // a broth or sauce that fills a bowl
        Leaves,
        Herbs,
        Shreds,
        Berries,
        Cubes,
        Slices,
        Sticks,
        Florets,
        Grains,
        Beans,
        Mound,       // oats, rice: a heap with grain texture
        Pasta,
        Strands,
        Crumbles,
        Slab,        // grilled meat
        Fillet,      // fish
        Shrimp,
        Patty,
        Egg,
        Dollop,      // yogurt, cream cheese, nut butter
        BreadSlice,
        Flatbread,   // tortilla, pita, muffin, rice cake
    OpenFlatbread, // a tortilla or pita under its toppings (tacos, pizza)
    Wrap,        // a tortilla rolled around its filling
        Waffle,
        Crackers,
        Chips,
        Popcorn,
        Bar,
        Nuts,
        Seeds,
        Chocolate,
        WholeFruit,
        Wedges,
        Avocado,
        Potato,
        CheeseSlice,
        CheeseWedge,
    };

    FoodStyle(Shape shape = None, QColor color = QColor(), QColor accent = QColor());

    // The look of a catalogue ingredient.
    static FoodStyle of(const Ingredient& ingredient);

    // The drawing shape.
    Shape shape() const { return _shape; }
    // The main colour.
    QColor color() const { return _color; }
    // A second colour (seeds, skin, grill marks ...).
    QColor accent() const { return _accent; }
    // Whether the food takes a place of its own on the plate (as opposed to a
    // cup, a sprinkle of spice, seeds or herbs, or a sauce).
    bool isSolid() const;

private:
    Shape _shape;
    QColor _color;
    QColor _accent;
};
