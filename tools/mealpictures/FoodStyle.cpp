/*
 * Turns an ingredient into a drawing shape with two colours by running its lower-case name down an
 * ordered table of keywords. The first row with a matching keyword decides the look, so the order
 * of the rows is part of the logic and not just layout. A name that no row knows falls back to a
 * look chosen by the ingredient's store type, and a type that is not listed there ends as green
 * cubes, so a lookup gives a style for every ingredient. A separate test tells the shapes that
 * need room on the plate from those poured, sprinkled or served beside it.
 */
#include "FoodStyle.h"

#include "app/constants/IngredientTypes.h"
#include "app/vo/Ingredient.h"

#include <QList>
#include <QStringList>

namespace {
// One row of the look-up table: the words that select it and the look they give. The row holds
// plain pointers to string literals, which live as long as the program, so nothing has to be
// freed. Keywords are compared with a lower-cased name, so one written with a capital letter would
// not match.
struct Rule
{
    // The "=" belongs only to the part it starts, not to the whole row: in "=salt|stevia" the name
    // must be exactly "salt", while "stevia" may stand anywhere in the name. The text is read as
    // Latin-1, so plain ASCII is the simple choice; "jalape" stops before the n and thus fits the
    // word with or without its tilde.
    const char* keywords; // "|"-separated parts of the lower-case name; "=" for a whole name
    FoodStyle::Shape shape;
    // Both colours stay text here and are parsed by parseColor() only when their row is chosen.
    const char* color;
    const char* accent;
};

// First match wins, so the specific names come before the general ones.
const QList<Rule> RULES = {
    // drinks
    {"coffee", FoodStyle::Drink, "#6f4328", "#f4ead8"},
    {"green tea", FoodStyle::Drink, "#c2c66b", "#fbfbf3"},
    {"orange juice", FoodStyle::Drink, "#f9a11b", "#fff3d6"},
    {"cocoa mix", FoodStyle::Drink, "#7a4a2f", "#f3e2cf"},
    {"almond milk", FoodStyle::Drink, "#f3e7d5", "#ffffff"},
    {"fat-free milk", FoodStyle::Drink, "#fbfbf8", "#ffffff"},
    // drizzles and sauces
    {"honeydew", FoodStyle::Cubes, "#c5e1a5", "#9ccc65"},
    {"honey", FoodStyle::Drizzle, "#f2b01e", "#d58f00"},
    {"balsamic|vinaigrette|soy sauce", FoodStyle::Drizzle, "#4e2a1e", "#2e1810"},
    {"sriracha|hot pepper sauce", FoodStyle::Drizzle, "#d32f2f", "#9a1c1c"},
    {"hummus", FoodStyle::Sauce, "#e2c08c", "#b4894a"},
    {"salsa", FoodStyle::Sauce, "#d8431c", "#7cb342"},
    {"pesto", FoodStyle::Sauce, "#7aa63a", "#4e7a22"},
    {"mayonnaise", FoodStyle::Sauce, "#fbf4dc", "#e9dcb0"},
    {"ketchup", FoodStyle::Sauce, "#c62828", "#8e1c1c"},
    {"mustard", FoodStyle::Sauce, "#e8b21c", "#c08d0a"},
    {"fruit spread", FoodStyle::Sauce, "#8e244d", "#5e1530"},
    {"marinara|tomato sauce|diced tomatoes", FoodStyle::Pool, "#c63a24", "#e4684c"},
    {"coconut milk", FoodStyle::Pool, "#f8f1e3", "#e9dcc4"},
    {"broth", FoodStyle::Pool, "#e3b95c", "#c99a3a"},
    {"pumpkin", FoodStyle::Dollop, "#e8892b", "#c96d14"},
    // invisible
    {"=salt|stevia|vanilla extract|oil|vinegar|worcestershire|protein powder|lemon juice|lime juice",
     FoodStyle::None, "", ""},
    // sprinkles
    {"pepper flakes|cayenne|chili powder|paprika", FoodStyle::Spice, "#c0392b", "#8e2a1f"},
    {"black pepper", FoodStyle::Spice, "#3a3a3a", "#1f1f1f"},
    {"cinnamon|nutmeg|ground ginger|cocoa powder", FoodStyle::Spice, "#8b5a2b", "#5d3a1a"},
    {"cumin|curry", FoodStyle::Spice, "#c8902e", "#a06c1c"},
    {"garlic powder|onion powder", FoodStyle::Spice, "#eadcb0", "#c9b27a"},
    {"parmesan", FoodStyle::Spice, "#f3e2a0", "#d9c274"},
    {"lemon zest", FoodStyle::Spice, "#f4d03f", "#e1b90f"},
    {"fresh ginger|garlic|jalape", FoodStyle::Spice, "#e9d9a6", "#7cb342"},
    {"dried basil|dried oregano|dried thyme|dried dill|italian|herb seasoning", FoodStyle::Spice, "#5f7f2c", "#3d5a1a"},
    {"cilantro|basil|parsley|mint|dill|chives|thyme|rosemary", FoodStyle::Herbs, "#3f8f3a", "#2e6b2b"},
    // produce
    {"spinach", FoodStyle::Leaves, "#2f7d32", "#4caf50"},
    {"kale", FoodStyle::Leaves, "#1f5e22", "#3f8e3f"},
    {"romaine|lettuce", FoodStyle::Leaves, "#7cb342", "#a5d36b"},
    {"salad greens", FoodStyle::Leaves, "#558b2f", "#9c3d5a"},
    {"arugula", FoodStyle::Leaves, "#5f9134", "#86b85a"},
    {"bok choy", FoodStyle::Leaves, "#8bc34a", "#f1f6e4"},
    {"cabbage", FoodStyle::Shreds, "#8e3b8e", "#c77dc7"},
    {"carrots, shredded", FoodStyle::Shreds, "#f57c00", "#ffa040"},
    {"alfalfa", FoodStyle::Shreds, "#e4ebb8", "#9ccc65"},
    {"blueberr", FoodStyle::Berries, "#3d4fb8", "#26348a"},
    {"raspberr", FoodStyle::Berries, "#d81b60", "#a00d44"},
    {"blackberr", FoodStyle::Berries, "#3a1d45", "#1e0c26"},
    {"strawberr", FoodStyle::Berries, "#e53935", "#ffe082"},
    {"cherries", FoodStyle::Berries, "#8e1b2b", "#5a0f1a"},
    {"cherry tomato", FoodStyle::Berries, "#e53935", "#ff8a80"},
    {"grape", FoodStyle::Berries, "#9ccc65", "#6b9b37"},
    {"mixed berries", FoodStyle::Berries, "#6a1b9a", "#d81b60"},
    {"edamame", FoodStyle::Berries, "#7cb342", "#558b2f"},
    {"raisin", FoodStyle::Seeds, "#4e2a1e", "#2b160f"},
    {"apricot", FoodStyle::Cubes, "#f39c12", "#c87c06"},
    {"pineapple", FoodStyle::Cubes, "#f9d849", "#e0b520"},
    {"mango", FoodStyle::Cubes, "#ffb300", "#f08c00"},
    {"cantaloupe|papaya", FoodStyle::Cubes, "#ffa060", "#f07d35"},
    {"watermelon", FoodStyle::Cubes, "#ef5350", "#2b2b2b"},
    {"butternut|sweet potato", FoodStyle::Cubes, "#ef8a24", "#c96a0e"},
    {"eggplant", FoodStyle::Cubes, "#e8dcb8", "#5e2f6e"},
    {"beets", FoodStyle::Slices, "#8e1d43", "#b83b66"},
    {"banana", FoodStyle::Slices, "#fff3b8", "#e8c77a"},
    {"kiwi", FoodStyle::Slices, "#8bc34a", "#f3f8e6"},
    {"cucumber", FoodStyle::Slices, "#cfe8b0", "#4f8a2b"},
    {"zucchini", FoodStyle::Slices, "#e6ee9c", "#3d6b21"},
    {"yellow squash", FoodStyle::Slices, "#fff176", "#f9a825"},
    {"roma tomato", FoodStyle::Slices, "#e53935", "#ffab91"},
    {"radish", FoodStyle::Slices, "#fdf5f7", "#e04f7a"},
    {"mushroom", FoodStyle::Slices, "#c9a98e", "#8d6e63"},
    {"green onion", FoodStyle::Herbs, "#66bb6a", "#e8f5e9"},
    {"red onion", FoodStyle::Slices, "#b35c9e", "#f3dff0"},
    {"onion", FoodStyle::Slices, "#f6ecc8", "#e0cf98"},
    {"baby carrots", FoodStyle::Sticks, "#fb8c00", "#ffb74d"},
    {"celery", FoodStyle::Sticks, "#aed581", "#8bc34a"},
    {"green beans", FoodStyle::Sticks, "#43a047", "#2e7d32"},
    {"asparagus", FoodStyle::Sticks, "#689f38", "#9ccc65"},
    {"jicama", FoodStyle::Sticks, "#f7f1e1", "#d8c9a3"},
    {"snap peas", FoodStyle::Sticks, "#7cb342", "#aed581"},
    {"red bell pepper", FoodStyle::Sticks, "#e53935", "#ff7961"},
    {"green bell pepper", FoodStyle::Sticks, "#43a047", "#76d275"},
    {"broccoli", FoodStyle::Florets, "#388e3c", "#66bb6a"},
    {"cauliflower", FoodStyle::Florets, "#f5f0dc", "#ddd3b3"},
    {"brussels", FoodStyle::Florets, "#7cb342", "#c5e1a5"},
    {"stir-fry", FoodStyle::Cubes, "#f57c00", "#43a047"},
    {"added corn", FoodStyle::Grains, "#fbc02d", "#f9a825"},
    {"lemon", FoodStyle::Wedges, "#fbe04f", "#fff8c4"},
    {"lime", FoodStyle::Wedges, "#8bc34a", "#e6f5c9"},
    {"avocado", FoodStyle::Avocado, "#a5cf5d", "#5d7e25"},
    {"apple", FoodStyle::WholeFruit, "#d32f2f", "#7cb342"},
    {"pear", FoodStyle::WholeFruit, "#c5ca3a", "#8d6e27"},
    {"peach|nectarine", FoodStyle::WholeFruit, "#ffa26b", "#e8505b"},
    {"plum", FoodStyle::WholeFruit, "#6a1b9a", "#4a126c"},
    {"orange|clementine", FoodStyle::WholeFruit, "#fb8c00", "#ffcc80"},
    {"potato", FoodStyle::Potato, "#b98a55", "#f6e7c3"},
    // grains and beans
    {"oats|oatmeal", FoodStyle::Mound, "#dcc59c", "#b99c66"},
    {"rice, cooked", FoodStyle::Mound, "#dcc8a4", "#b39a6e"},
    {"quinoa", FoodStyle::Grains, "#e9d8ae", "#b58f57"},
    {"couscous", FoodStyle::Grains, "#f1dc98", "#d2b35a"},
    {"spaghetti squash", FoodStyle::Strands, "#f6d86e", "#e0b83e"},
    {"pasta|spaghetti|penne", FoodStyle::Pasta, "#f2c35a", "#d69d2c"},
    {"black beans", FoodStyle::Beans, "#2e2a2a", "#57504e"},
    {"kidney beans", FoodStyle::Beans, "#8e2a2a", "#b44a45"},
    {"chickpeas", FoodStyle::Beans, "#e0b96a", "#c39447"},
    {"lentils", FoodStyle::Beans, "#8d6e63", "#a1887f"},
    {"granola bar", FoodStyle::Bar, "#b5813f", "#8a5a22"},
    {"granola|cereal", FoodStyle::Crumbles, "#c48a43", "#9a6428"},
    // protein
    {"veggie burger", FoodStyle::Patty, "#6d4c41", "#4e342e"},
    {"egg whites", FoodStyle::Dollop, "#fffbef", "#f4e8c8"},
    {"egg", FoodStyle::Egg, "#fffdf7", "#f9a825"},
    {"smoked salmon", FoodStyle::Fillet, "#ff8a65", "#ffd2bf"},
    {"salmon", FoodStyle::Fillet, "#f4895a", "#ffd6c2"},
    {"tilapia", FoodStyle::Fillet, "#f1e2ca", "#d8bf98"},
    {"shrimp", FoodStyle::Shrimp, "#ff8a65", "#ffccbc"},
    {"tuna", FoodStyle::Crumbles, "#e8c4a8", "#c99c7c"},
    {"ground turkey", FoodStyle::Crumbles, "#8d6e4e", "#6d5038"},
    {"sausage", FoodStyle::Slices, "#a0623b", "#6e3f22"},
    {"canadian bacon", FoodStyle::Slices, "#e57373", "#c94f4f"},
    {"turkey bacon", FoodStyle::Sticks, "#b5533c", "#e8a38f"},
    {"deli turkey|deli ham", FoodStyle::Slab, "#f2c2ad", "#e3a08a"},
    {"sirloin", FoodStyle::Slab, "#7b3f2a", "#4a2214"},
    {"pork", FoodStyle::Slab, "#e4b48f", "#a8714b"},
    {"chicken", FoodStyle::Slab, "#e2b574", "#9a622c"},
    {"tofu", FoodStyle::Cubes, "#f3e9cf", "#d9c9a1"},
    {"tempeh", FoodStyle::Cubes, "#c9a46b", "#a17c45"},
    // bread and snacks
    {"tortilla chips", FoodStyle::Chips, "#f2c94c", "#d9a826"},
    {"waffle", FoodStyle::Waffle, "#e3a94f", "#b77b26"},
    {"bread", FoodStyle::BreadSlice, "#e2b47a", "#a8692e"},
    {"english muffin", FoodStyle::Flatbread, "#e8c48e", "#c39256"},
    {"corn tortilla", FoodStyle::Flatbread, "#f3d27a", "#d8ad45"},
    {"tortilla", FoodStyle::Flatbread, "#f3e1b6", "#d6b77c"},
    {"pita", FoodStyle::Flatbread, "#ebcb92", "#c99b57"},
    {"bun", FoodStyle::Flatbread, "#d99b52", "#f5e6c6"},
    {"rice cake", FoodStyle::Flatbread, "#efe2c2", "#d1bd8c"},
    {"graham|cracker", FoodStyle::Crackers, "#d9a45b", "#b27b34"},
    {"pretzel", FoodStyle::Crackers, "#9b5a23", "#f3eadb"},
    {"popcorn", FoodStyle::Popcorn, "#fff1c2", "#e9b949"},
    {"fruit bar", FoodStyle::Bar, "#ef5350", "#f5e6c6"},
    {"almond butter|peanut butter", FoodStyle::Dollop, "#b07236", "#8a5522"},
    {"almond", FoodStyle::Nuts, "#b7773f", "#8c5526"},
    {"walnut", FoodStyle::Nuts, "#a8733f", "#7a4e25"},
    {"pistachio", FoodStyle::Nuts, "#b6c27a", "#d9c4a0"},
    {"cashew", FoodStyle::Nuts, "#ecd0a0", "#c9a66c"},
    {"sunflower", FoodStyle::Seeds, "#8f8f7c", "#5f5f52"},
    {"chia", FoodStyle::Seeds, "#3b3b3b", "#6b6b6b"},
    {"flaxseed", FoodStyle::Seeds, "#8d5b34", "#b07b4d"},
    {"chocolate chips", FoodStyle::Seeds, "#4e2c1c", "#6d4030"},
    {"dark chocolate", FoodStyle::Chocolate, "#3e2418", "#5a3626"},
    // dairy
    {"sour cream|cream cheese", FoodStyle::Dollop, "#fffdf6", "#ece6d6"},
    {"frozen yogurt", FoodStyle::Dollop, "#fce4ec", "#f8bbd0"},
    {"greek yogurt|vanilla yogurt|cottage cheese", FoodStyle::Dollop, "#fbf5e8", "#e6dcc4"},
    {"cheddar", FoodStyle::Shreds, "#f5a623", "#e08e0b"},
    {"feta", FoodStyle::Crumbles, "#fffdf5", "#ebe3cc"},
    {"mozzarella", FoodStyle::Slices, "#fffdf3", "#efe7cf"},
    {"string cheese", FoodStyle::Sticks, "#fffbe8", "#efe3bd"},
    {"swiss", FoodStyle::CheeseSlice, "#f7e38e", "#e0c75e"},
    {"spreadable cheese", FoodStyle::CheeseWedge, "#fff4c8", "#e8d68a"},
};

// Empty text gives a default QColor, which is invalid, so callers can tell "no colour" from black
// with isValid(). The test reads the first character, so the pointer itself must not be null.
QColor parseColor(const char* text)
{
    return *text ? QColor(QLatin1String(text)) : QColor();
}
}

// Besides of(), MealPicturePainter calls this directly to give a food another shape while keeping
// its colours, as when a flatbread becomes a wrap. The constructor does not check that the colours
// are valid or suit the shape.
FoodStyle::FoodStyle(Shape shape, QColor color, QColor accent)
    : _shape(shape)
    , _color(color)
    , _accent(accent)
{
}

// Tries the name first and the store type second, because a name says more: a known cheese gets
// its own shape, while the dairy type alone can only give a dollop. The style is returned by value
// and keeps no link to the ingredient.
FoodStyle FoodStyle::of(const Ingredient& ingredient)
{
    const QString name = ingredient.singularName().toLower();
    // A new row must stand above every row whose keyword is a part of its own. "pineapple"
    // contains "apple", so its cubes come before the whole fruit; "veggie burger" and "eggplant"
    // both contain "egg" and would turn into eggs if that row came first. In the same way
    // "honeydew" precedes "honey", and "spaghetti squash" precedes "spaghetti".
    for (const Rule& rule : RULES) {
        // The keywords of a row are equal in rank, since any of them gives the same look; only the
        // order between rows matters. For "peach|nectarine" the loop tests "peach", then
        // "nectarine", and goes on to the next row if neither fits.
        for (const QString& keyword : QString::fromLatin1(rule.keywords).split(u'|')) {
            // "=" asks for the whole name ("salt", not "no-salt-added corn").
            const bool matches = keyword.startsWith(u'=') ? name.trimmed() == keyword.mid(1)
                                                          : name.contains(keyword);
            // Returning here ends both loops, which is what makes the first match win. A name such
            // as "lemon juice" stops at the invisible row and does not reach the later row for
            // "lemon", which would draw wedges.
            if (matches) {
                return FoodStyle(rule.shape, parseColor(rule.color), parseColor(rule.accent));
            }
        }
    }
    // Unknown names still get a look that suits their shelf.
    const QString& type = ingredient.type();
    // The tests from here on run only for names without a keyword. Their shapes matter as much as
    // their colours: a spice, a sauce or a drink is kept off the list of foods that compete for
    // room on the plate, while the other fallbacks take a place there.
    if (type == IngredientTypes::SPICES_AND_SEASONING) {
        return FoodStyle(Spice, QColor("#8a7a5a"), QColor("#5f5238"));
    }
    if (type == IngredientTypes::SAUCES_DRESSINGS_AND_CONDIMENTS) {
        return FoodStyle(Sauce, QColor("#d9a441"), QColor("#a87a1e"));
    }
    if (type == IngredientTypes::BEVERAGES) {
        return FoodStyle(Drink, QColor("#d9a441"), QColor("#fff3d6"));
    }
    if (type == IngredientTypes::MEAT_SEAFOOD_AND_TOFU) {
        return FoodStyle(Slab, QColor("#d9a070"), QColor("#8d5a2b"));
    }
    // Bread and cereal share one look, a flatbread. MealPicturePainter treats that shape
    // specially: it can be rolled up, opened under toppings or laid beside a bowl, so an unknown
    // bread follows the same paths as a known one.
    if (type == IngredientTypes::BREAD || type == IngredientTypes::CEREAL) {
        return FoodStyle(Flatbread, QColor("#e2b47a"), QColor("#a8692e"));
    }
    if (type == IngredientTypes::DAIRY_AND_EGGS) {
        return FoodStyle(Dollop, QColor("#fffdf6"), QColor("#efe6cf"));
    }
    if (type == IngredientTypes::PACKED_SNACKS) {
        return FoodStyle(Nuts, QColor("#b7773f"), QColor("#8c5526"));
    }
    if (type == IngredientTypes::PANTRY_STAPLES) {
        return FoodStyle(Grains, QColor("#e9d8ae"), QColor("#b58f57"));
    }
    // The last resort for every type not tested above, including one added later. It is a solid
    // shape, so the ingredient still shows up on the plate instead of vanishing from the picture.
    return FoodStyle(Cubes, QColor("#8bc34a"), QColor("#558b2f"));
}

// The shapes answered with false are the same ones that MealPicturePainter::collect() sorts into
// lists other than its solid foods. The two switches are written separately, so a shape moved from
// one group to the other has to be changed in both to keep them in agreement.
bool FoodStyle::isSolid() const
{
    switch (_shape) {
    case None:
    case Drink:
    case Spice:
    case Drizzle:
    case Sauce:
    case Pool:
    case Herbs:
    case Seeds:
        return false;
    default:
        // Listing only the exceptions means that a newly added shape counts as solid until it gets
        // a case above.
        return true;
    }
}
