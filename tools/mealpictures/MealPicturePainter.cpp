/*
 * Composes a picture of a meal as seen from above, in a fixed square scene that is scaled to the
 * size asked for. Construction does the deciding: it picks the recipe lines to show, sorts their
 * foods into lists by how they are served, and then moves foods between these lists to suit a
 * plate, a bowl or a glass. Painting changes none of this and draws from back to front, from the
 * table to the drink. The scatter comes from one random generator seeded by a text of the recipe,
 * so an extra random draw anywhere shifts what is drawn after it.
 */
#include "MealPicturePainter.h"

#include "FoodPainter.h"
#include "app/vo/Recipe.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QSet>
#include <QVector3D>
#include <QtMath>

#include <algorithm>

#include <cmath>

namespace {
// Scene units: the picture's square is 1000 x 1000.
constexpr double SCENE = 1000;
// Left of and below the middle of the scene: the vessel spans 80 to 900 across and 130 to 950
// down, which leaves the top right corner for a drink and the right side for small dishes.
const QPointF VESSEL_CENTRE(490, 540);
constexpr double VESSEL_RADIUS = 410;
// Kept just below the radius of the plate's well, 0.8 * 410 = 328, so the foods are spread inside
// the rim.
constexpr double FOOD_RADIUS = 320;
// Foods overlap a little, as on a real plate.
constexpr double PLACE_SIZE = 1.22;
// Also the limit for a bowl. A bed of leaves or flatbread is taken out before the foods are
// counted, so it comes on top of this number.
constexpr int MOST_ON_PLATE = 7;

// Picture names are stable, so the scatter of every picture is too.
quint32 stableHash(const QString& text)
{
    // An FNV-1a style hash over UTF-16 units. Qt's own qHash() may be seeded differently in each
    // run, which would move the foods about from one run to the next. The product is meant to wrap
    // at 32 bits, which is well defined for an unsigned type. Changing anything here rearranges
    // every picture.
    quint32 hash = 2166136261u;
    for (const QChar c : text) {
        hash = (hash ^ c.unicode()) * 16777619u;
    }
    return hash;
}

// Where the foods go: centre offset and size as parts of the food radius.
QList<QVector3D> placesFor(int count)
{
    // Each entry packs x, y and size into one vector; z is the size, not a depth. The list has
    // exactly count entries, which paintFoods() relies on when it indexes both lists together.
    // Small counts are set by hand and slightly uneven, and the first entry goes to the weightiest
    // food.
    switch (count) {
    case 0:
        return {};
    case 1:
        return {{0.08f, 0.04f, 0.6f}};
    case 2:
        return {{-0.4f, -0.05f, 0.52f}, {0.43f, 0.08f, 0.5f}};
    case 3:
        return {{-0.36f, -0.3f, 0.48f}, {0.42f, -0.22f, 0.46f}, {0.02f, 0.46f, 0.46f}};
    case 4:
        return {{-0.38f, -0.37f, 0.42f}, {0.41f, -0.34f, 0.42f}, {-0.36f, 0.41f, 0.42f}, {0.42f, 0.42f, 0.42f}};
    default:
        break;
    }
    // From five foods on, the first one takes the middle and the rest form a ring around it. Sizes
    // shrink as the ring fills: five foods get 0.4 in the middle and 0.34 around it, six or more
    // get 0.35 and 0.31.
    QList<QVector3D> list = {{0, 0, count > 5 ? 0.35f : 0.4f}};
    const int ring = count - 1;
    for (int i = 0; i < ring; ++i) {
        // With y pointing down, -pi/2 is the top of the circle, and the extra 0.3 radians turn the
        // ring about 17 degrees clockwise so that it does not look aligned. For five foods the
        // ring has four places 90 degrees apart, the first near (0.19, -0.61).
        const double angle = -M_PI / 2 + 2 * M_PI * i / ring + 0.3;
        list.append(QVector3D(float(std::cos(angle) * 0.64), float(std::sin(angle) * 0.64),
                              ring > 4 ? 0.31f : 0.34f));
    }
    return list;
}

// Shapes that can lie flat under the other foods. paintFoods() uses at most one of them as a bed,
// and only on a plate with something to put on top.
bool isBed(FoodStyle::Shape shape)
{
    return shape == FoodStyle::Leaves || shape == FoodStyle::OpenFlatbread;
}

// The foods that anchor a plate come first and take its middle.
int weight(FoodStyle::Shape shape)
{
    // Lower numbers sort first. The order decides more than the place: when there are too many
    // foods, the end of the list is cut off, so shapes with weight 2 are the first to be dropped.
    switch (shape) {
    case FoodStyle::Slab:
    case FoodStyle::Fillet:
    case FoodStyle::Patty:
    case FoodStyle::Potato:
    case FoodStyle::Waffle:
    case FoodStyle::Wrap:
        return 0;
    case FoodStyle::Shrimp:
    case FoodStyle::Egg:
    case FoodStyle::Mound:
    case FoodStyle::Pasta:
    case FoodStyle::Strands:
    case FoodStyle::BreadSlice:
    case FoodStyle::Dollop:
        return 1;
    default:
        return 2;
    }
}

// Averages each channel on its own, every colour counting the same whatever its amount: pure red
// and white give (1, 0.5, 0.5). The early return for an empty list also keeps the division below
// from dividing by zero.
QColor mix(const QList<QColor>& colors, const QColor& fallback)
{
    if (colors.isEmpty()) {
        return fallback;
    }
    double r = 0, g = 0, b = 0;
    for (const QColor& c : colors) {
        r += c.redF();
        g += c.greenF();
        b += c.blueF();
    }
    return QColor::fromRgbF(float(r / colors.size()), float(g / colors.size()), float(b / colors.size()));
}
}

// collect() must run first, because chooseVessel() only rearranges the lists it fills. The name is
// passed in lower case to fit the lower-case words it is searched for. The palette is kept as a
// pointer, so the object MealTable::of() refers to has to outlive this painter.
MealPicturePainter::MealPicturePainter(const Recipe& recipe)
    : _seedText(recipe.artSrcName())
    , _palette(&MealTable::of(recipe.category()))
{
    collect(recipe);
    chooseVessel(recipe.name().toLower());
}

void MealPicturePainter::collect(const Recipe& recipe)
{
    // The fixed part and the first choice of every step: the meal as first offered.
    // Without a fixed part the picture shows a few of the choices instead.
    QList<const RecipeIngredient*> lines;
    // Set 0 is the fixed part, and of each of its options only the first ingredient is taken, so
    // no option may be empty. The list stores addresses instead of copies; the recipe has to keep
    // its lines in place until this method is done.
    for (const RecipeOption& option : recipe.getOptionSetByNumber(0)) {
        lines.append(&option.ingredients().first());
    }
    for (int step = 1; step < recipe.numOptions(); ++step) {
        const QList<RecipeOption>& options = recipe.getOptionSetByNumber(step);
        // Without a fixed part, up to three choices of step 1 are shown, and one of each later
        // step. qMin() covers shorter steps: five choices give three, two give two, and a step
        // with none adds nothing.
        const int shown = recipe.getOptionSetByNumber(0).isEmpty() && step == 1 ? 3 : 1;
        for (int i = 0; i < qMin(shown, int(options.size())); ++i) {
            for (const RecipeIngredient& line : options[i].ingredients()) {
                lines.append(&line);
            }
        }
    }
    QSet<QString> seen;
    for (const RecipeIngredient* line : lines) {
        // The null test comes first because the lines below dereference the ingredient. When an id
        // occurs twice, the first line wins and its amount decides the number of pieces; amounts
        // are not added up.
        if (!line->ingredient() || seen.contains(line->id())) {
            continue;
        }
        seen.insert(line->id());
        const FoodStyle style = FoodStyle::of(*line->ingredient());
        // An empty measure means the amount counts whole items, and a started item is drawn as a
        // full one: 1.5 becomes 2 pieces. With any measure the amount says nothing about a count,
        // so 0 is passed on.
        const int pieces = line->ingredient()->measure().isEmpty() ? int(std::ceil(line->amount())) : 0;
        const Food food{style, pieces};
        // Every line lands in one list at most, and each list has its own painting step. A shape
        // without a case here becomes a solid food and takes a place on the plate.
        switch (style.shape()) {
        case FoodStyle::None: break;
        case FoodStyle::Drink: _drinks.append(food); break;
        case FoodStyle::Spice:
        case FoodStyle::Seeds:
        case FoodStyle::Herbs: _sprinkles.append(food); break;
        case FoodStyle::Drizzle: _drizzles.append(food); break;
        case FoodStyle::Sauce: _sauces.append(food); break;
        case FoodStyle::Pool: _pools.append(food); break;
        default: _solids.append(food); break;
        }
    }
    // A stable sort keeps the recipe's order among equal weights, so the picture does not depend
    // on the library's sorting method. Berries, egg, slab, cubes become slab, egg, berries, cubes.
    // Later steps that take from the front or cut off the end rely on this order.
    std::stable_sort(_solids.begin(), _solids.end(), [](const Food& a, const Food& b) {
        return weight(a.style.shape()) < weight(b.style.shape());
    });
}

void MealPicturePainter::chooseVessel(const QString& recipeName)
{
    // A wrap or burrito is rolled up; tacos and pizza lie open under their fillings.
    const bool rolled = recipeName.contains(u"wrap") || recipeName.contains(u"burrito");
    const bool open = recipeName.contains(u"taco") || recipeName.contains(u"pizza");
    // Only the shape changes; the colours and pieces stay. If a name asks for both forms, rolled
    // wins.
    for (Food& food : _solids) {
        if (food.style.shape() == FoodStyle::Flatbread && (rolled || open)) {
            food.style = FoodStyle(rolled ? FoodStyle::Wrap : FoodStyle::OpenFlatbread, food.style.color(),
                                   food.style.accent());
        }
    }
    static const QStringList glassWords = {"smoothie", "shake", "hot cocoa", "almond milk"};
    static const QStringList bowlWords = {"oatmeal", "oats", "parfait", "chili", "soup", "curry",
                                          "bowl", "yogurt", "pudding", "cereal"};
    // Tests for parts of words, so "shake" is found in "milkshake" too.
    const auto any = [&recipeName](const QStringList& words) {
        return std::any_of(words.begin(), words.end(),
                           [&recipeName](const QString& word) { return recipeName.contains(word); });
    };
    // Glass words are tested before bowl words, so a name such as "yogurt smoothie" gives a glass
    // although "yogurt" is also a bowl word.
    if (any(glassWords)) {
        _vessel = Glass;
        QList<QColor> colors;
        for (const Food& food : std::as_const(_solids)) {
            colors.append(food.style.color());
        }
        for (const Food& drink : std::as_const(_drinks)) {
            colors.append(drink.style.color());
        }
        // Mixed before the solids are trimmed below, so foods that get no place as garnish still
        // tint the drink.
        _fill = mix(colors, QColor("#f2d7e0"));
        // The drinks are in the glass now; left in the list, the first would be painted again as a
        // cup beside it.
        _drinks.clear();
        // A little of the fruit garnishes the saucer.
        while (_solids.size() > 3) {
            _solids.removeLast();
        }
        return;
    }
    // Neither kind of word was found: _vessel keeps its initial value and the foods stay as
    // collect() sorted them.
    if (!any(bowlWords)) {
        return;
    }
    _vessel = Bowl;
    // The bowl's contents: a broth, a dollop (yogurt) or a heap (oats, rice), with milk stirred in.
    if (!_pools.isEmpty()) {
        // The broth is taken out of its list because it is now the bowl's fill. A valid _fill also
        // stops the search below, so yogurt or oats then stay ordinary foods on top.
        _fill = _pools.takeFirst().style.color();
    }
    // Takes the first food that can fill the bowl. A valid _fill ends the loop, so removing an
    // entry cannot make it skip one. Thanks to the sort, yogurt or oats win over loose grains:
    // with yogurt and quinoa, the yogurt fills the bowl and the quinoa lies on it.
    for (int i = 0; i < _solids.size() && !_fill.isValid(); ++i) {
        const FoodStyle::Shape shape = _solids[i].style.shape();
        if (shape == FoodStyle::Dollop || shape == FoodStyle::Mound || shape == FoodStyle::Grains) {
            _fillIsHeap = shape != FoodStyle::Dollop;
            _fill = _solids.takeAt(i).style.color();
        }
    }
    // Runs backwards so that a removal does not move entries still to be visited. The limit
    // separates milk from other drinks: fat-free milk has a lightness of about 249 and is stirred
    // in, while coffee, at about 75, stays in the list and gets its own cup.
    for (int i = _drinks.size() - 1; i >= 0; --i) {
        const QColor drink = _drinks[i].style.color();
        if (drink.lightness() > 220) {
            _fill = _fill.isValid() ? _fill.lighter(108) : drink;
            _drinks.removeAt(i);
        }
    }
    // From here on a bowl has a valid colour, which paintVessel() needs for its lighter and darker
    // shades.
    if (!_fill.isValid()) {
        _fill = QColor("#f3e6cc");
    }
    // Bread goes beside a bowl, not into it.
    for (int i = _solids.size() - 1; i >= 0; --i) {
        const FoodStyle::Shape shape = _solids[i].style.shape();
        if (shape == FoodStyle::BreadSlice || shape == FoodStyle::Flatbread || shape == FoodStyle::Crackers) {
            // Taking from the back and putting in front keeps the order: from bread, egg, crackers
            // the sides become bread, crackers.
            _sides.prepend(_solids.takeAt(i));
        }
    }
}

// Const and repeatable: the generator is created anew on each call, so a second call gives the
// same layout. Everything is drawn in scene units, so another size scales the picture without
// rearranging it.
QImage MealPicturePainter::paint(QSize size) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The scene is fitted to the shorter side and centred. For 1600 x 900 the scale is 0.9 and the
    // shift 350 pixels to the right. The shift is set before the scale because it is measured in
    // pixels.
    const double scale = qMin(size.width(), size.height()) / SCENE;
    painter.translate((size.width() - SCENE * scale) / 2, (size.height() - SCENE * scale) / 2);
    painter.scale(scale, scale);
    // The whole image in scene units, which is wider than the scene if the image is not square:
    // for 1600 x 900 it runs from about -389 to 1389 across. A new QImage has undefined content,
    // so the table has to cover all of this area.
    const QRectF area = painter.transform().inverted().mapRect(QRectF(QPointF(), QSizeF(size)));

    QRandomGenerator random(stableHash(_seedText));
    // Holds references to the painter and the generator, so it is declared after both. Our own
    // methods draw from the same generator, which makes the order of the calls below part of the
    // result.
    FoodPainter food(painter, random);
    MealTable::paint(painter, area, *_palette);
    paintVessel(painter, food);
    paintFoods(painter, food, random);
    paintDrizzles(painter, random);
    // After the foods and drizzles, so the specks lie on top, within 0.8 * 320 = 256 units of the
    // centre. Spices get more of them than seeds and herbs.
    for (const Food& sprinkle : _sprinkles) {
        food.sprinkle(sprinkle.style, VESSEL_CENTRE, FOOD_RADIUS * 0.8,
                      sprinkle.style.shape() == FoodStyle::Spice ? 45 : 26);
    }
    paintSidesAndSauces(painter, food, random);
    paintDrinks(painter, food);
    return image;
}

void MealPicturePainter::paintVessel(QPainter& painter, FoodPainter& food) const
{
    const QPointF c = VESSEL_CENTRE;
    const double r = VESSEL_RADIUS;
    food.shadow(c, r);
    painter.setPen(QPen(QColor("#e3e0da"), 2));
    // The third argument is the bright spot. Moved to the top left it makes a surface look raised;
    // the plate's well and the bowl's inside move it to the bottom right instead, which makes them
    // look hollow under the same light.
    QRadialGradient porcelain(c, r, c + QPointF(-r * 0.3, -r * 0.35));
    porcelain.setColorAt(0, QColor("#ffffff"));
    porcelain.setColorAt(1, QColor("#eeebe6"));
    painter.setBrush(porcelain);
    painter.drawEllipse(c, r, r);
    // a coloured line on the rim
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(_palette->rim, 7));
    painter.drawEllipse(c, r * 0.94, r * 0.94);

    if (_vessel == Plate) {
        // the plate's well
        QRadialGradient well(c, r * 0.8, c + QPointF(r * 0.2, r * 0.25));
        well.setColorAt(0, QColor("#fdfcfa"));
        well.setColorAt(0.9, QColor("#f4f1ec"));
        well.setColorAt(1, QColor("#e6e1d9"));
        painter.setPen(Qt::NoPen);
        painter.setBrush(well);
        painter.drawEllipse(c, r * 0.8, r * 0.8);
        return;
    }
    // The glass has about half the saucer's radius, which leaves a ring where paintFoods() lays
    // the garnish.
    if (_vessel == Glass) {
        // a tall glass on the saucer, its drink seen from above
        const double g = r * 0.52;
        food.shadow(c, g);
        painter.setPen(QPen(QColor(200, 214, 224, 200), g * 0.1));
        painter.setBrush(QColor(235, 243, 248));
        painter.drawEllipse(c, g, g);
        QRadialGradient drink(c, g * 0.9, c + QPointF(-g * 0.3, -g * 0.3));
        drink.setColorAt(0, _fill.lighter(125));
        drink.setColorAt(1, _fill.darker(110));
        painter.setPen(Qt::NoPen);
        painter.setBrush(drink);
        painter.drawEllipse(c, g * 0.86, g * 0.86);
        painter.setBrush(QColor(255, 255, 255, 70));
        painter.drawEllipse(c + QPointF(-g * 0.35, -g * 0.4), g * 0.22, g * 0.12);
        // a striped straw
        painter.setPen(QPen(QColor("#ffffff"), g * 0.14, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(c + QPointF(g * 0.1, -g * 0.05), c + QPointF(g * 1.2, -g * 1.05));
        // The same line again in the rim colour, with dashes over the white. Flat caps keep the
        // dashes from growing into the gaps.
        painter.setPen(QPen(_palette->rim, g * 0.14, Qt::DashLine, Qt::FlatCap));
        painter.drawLine(c + QPointF(g * 0.1, -g * 0.05), c + QPointF(g * 1.2, -g * 1.05));
        return;
    }
    // a bowl: deep sides, then its contents
    QRadialGradient inside(c, r * 0.86, c + QPointF(r * 0.25, r * 0.3));
    inside.setColorAt(0, QColor("#f7f4ef"));
    inside.setColorAt(1, QColor("#d9d3c8"));
    painter.setPen(Qt::NoPen);
    painter.setBrush(inside);
    painter.drawEllipse(c, r * 0.86, r * 0.86);
    // The contents end at 0.78 of the radius and the inside at 0.86, so a ring of the bowl's wall
    // stays visible.
    QRadialGradient contents(c, r * 0.8, c + QPointF(-r * 0.25, -r * 0.3));
    contents.setColorAt(0, _fill.lighter(112));
    contents.setColorAt(1, _fill.darker(112));
    painter.setBrush(contents);
    painter.drawEllipse(c, r * 0.78, r * 0.78);
    // Only a very light fill gets swirls: yogurt has a lightness of about 241, while broth has
    // about 159.
    if (!_fillIsHeap && _fill.lightness() > 225) {
        // yogurt: a few soft swirls so the bowl does not look empty
        painter.setBrush(Qt::NoBrush);
        for (int i = 1; i <= 3; ++i) {
            const double ring = r * (0.72 - 0.18 * i);
            painter.setPen(QPen(_fill.darker(116), 10, Qt::SolidLine, Qt::RoundCap));
            // Qt counts arc angles in sixteenths of a degree. The three rings start at 110, 190
            // and 270 degrees and each leaves a gap of 110, so the gaps do not line up.
            painter.drawArc(QRectF(c.x() - ring, c.y() - ring, 2 * ring, 2 * ring), (30 + 80 * i) * 16, 250 * 16);
        }
    }
    if (_fillIsHeap) {
        // A generator of its own: the grains use up no numbers of the shared one, so they have no
        // influence on how the foods are scattered.
        QRandomGenerator texture(stableHash(_seedText) ^ 0x9e3779b9u);
        for (int i = 0; i < 420; ++i) {
            // The square root spreads the grains evenly over the disc. Without it they would crowd
            // in the middle, since half of them would fall within half the radius, which is only a
            // quarter of the area.
            const double d = r * 0.76 * std::sqrt(texture.generateDouble());
            const double a = 2 * M_PI * texture.generateDouble();
            painter.setBrush(i % 2 ? _fill.darker(118) : _fill.lighter(118));
            painter.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * d, 7, 4.5);
        }
    }
}

void MealPicturePainter::paintFoods(QPainter& painter, FoodPainter& food, QRandomGenerator& random) const
{
    // A copy, because the method is const and takes foods out of the list as it places them.
    QList<Food> foods = _solids;
    QPointF centre = VESSEL_CENTRE;
    double area = FOOD_RADIUS;
    if (_vessel == Glass) {
        // garnish around the glass on the saucer
        for (int i = 0; i < foods.size(); ++i) {
            // Starts just left of the bottom and goes clockwise in steps of about 45 degrees up
            // the left side, away from the straw at the top right. chooseVessel() leaves three
            // foods at most, so the row does not reach the straw.
            const double angle = M_PI * 0.62 + i * 0.78;
            const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * VESSEL_RADIUS * 0.72;
            food.shadow(at, 70);
            food.paint(foods[i].style, at, 80, foods[i].pieces);
        }
        return;
    }
    if (_vessel == Plate) {
        for (const Food& pool : _pools) {
            painter.setPen(Qt::NoPen);
            QRadialGradient sauce(centre, area * 0.85, centre + QPointF(-area * 0.3, -area * 0.3));
            sauce.setColorAt(0, pool.style.accent());
            sauce.setColorAt(1, pool.style.color());
            painter.setBrush(sauce);
            painter.drawEllipse(centre, area * 0.78, area * 0.74);
        }
        // A tortilla or a bed of leaves goes under everything else.
        if (foods.size() > 1) {
            // A single food is not treated as a bed: a plain salad would otherwise leave nothing
            // to place. Only the first bed is used, and a second one is placed like any other
            // food.
            for (int i = 0; i < foods.size(); ++i) {
                if (isBed(foods[i].style.shape())) {
                    const Food bed = foods.takeAt(i);
                    food.shadow(centre, area * 0.9);
                    food.paint(bed.style, centre, area * (bed.style.shape() == FoodStyle::Leaves ? 1.05 : 1.1), bed.pieces);
                    // Shrinks after the bed is painted, from 320 to about 294, so the edge of the
                    // bed shows around the foods on top.
                    area *= 0.92;
                    break;
                }
            }
        }
    } else {
        area = FOOD_RADIUS * 0.95;
    }
    // Drops the lightest-ranked foods, which the sort has put last.
    while (foods.size() > MOST_ON_PLATE) {
        foods.removeLast();
    }
    const QList<QVector3D> places = placesFor(int(foods.size()));
    for (int i = 0; i < foods.size(); ++i) {
        // The shift of -5 to 5 units each way breaks up the fixed pattern. A single food on a
        // plate lands near (516, 553) with a radius of 0.6 * 320 * 1.22, about 234.
        const QPointF at = centre + QPointF(places[i].x(), places[i].y()) * area
                           + QPointF(random.bounded(11) - 5, random.bounded(11) - 5);
        const double size = places[i].z() * area * PLACE_SIZE;
        if (_vessel == Plate) {
            food.shadow(at, size * 0.8);
        }
        food.paint(foods[i].style, at, size, foods[i].pieces);
    }
}

void MealPicturePainter::paintDrizzles(QPainter& painter, QRandomGenerator& random) const
{
    for (const Food& drizzle : _drizzles) {
        QPainterPath line;
        // Each drizzle starts at a random height of 380 to 439, so several of them do not cover
        // each other exactly.
        const double y0 = VESSEL_CENTRE.y() - FOOD_RADIUS * 0.5 + random.bounded(60);
        line.moveTo(VESSEL_CENTRE.x() - FOOD_RADIUS * 0.7, y0);
        for (int i = 0; i < 6; ++i) {
            const double x = VESSEL_CENTRE.x() - FOOD_RADIUS * 0.7 + (i + 1) * FOOD_RADIUS * 0.24;
            // A zigzag that sinks to the right: steps alternate 38.4 units down and up around a
            // middle that drops by 44.8 each time. From y0 the points lie at +38.4, +6.4, +128 and
            // so on, and the control point half a step back rounds the bends.
            const double y = y0 + (i % 2 ? -1 : 1) * FOOD_RADIUS * 0.12 + i * FOOD_RADIUS * 0.14;
            line.quadTo(QPointF(x - FOOD_RADIUS * 0.12, y + (i % 2 ? 60 : -60)), QPointF(x, y));
        }
        painter.setBrush(Qt::NoBrush);
        QColor color = drizzle.style.color();
        color.setAlpha(225);
        painter.setPen(QPen(color, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(line);
        painter.setPen(QPen(QColor(255, 255, 255, 70), 2.5, Qt::SolidLine, Qt::RoundCap));
        // A thin, pale copy moved to the top left, where the light comes from, makes the sauce
        // look wet.
        painter.drawPath(line.translated(-2, -2));
    }
}

void MealPicturePainter::paintSidesAndSauces(QPainter& painter, FoodPainter& food, QRandomGenerator& random) const
{
    // Bread beside a bowl, then little dishes of sauce, on the table at the right.
    const QList<QPointF> places = {QPointF(870, 800), QPointF(900, 560), QPointF(760, 935)};
    int place = 0;
    for (const Food& side : _sides) {
        // Sides and sauces share the three places, and sides choose first. Two sides and two
        // sauces show just one sauce; whatever finds no place is left out.
        if (place < places.size()) {
            food.shadow(places[place], 90);
            food.paint(side.style, places[place], 105, side.pieces);
            ++place;
        }
    }
    for (int i = 0; i < _sauces.size() && place < places.size(); ++i, ++place) {
        const QPointF at = places[place];
        const double r = 95;
        food.shadow(at, r);
        painter.setPen(QPen(QColor("#e3e0da"), 2));
        painter.setBrush(QColor("#fbfaf7"));
        painter.drawEllipse(at, r, r);
        painter.setPen(QPen(_palette->rim, 4));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at, r * 0.9, r * 0.9);
        const FoodStyle& style = _sauces[i].style;
        QRadialGradient fill(at, r * 0.75, at + QPointF(-r * 0.25, -r * 0.25));
        fill.setColorAt(0, style.color().lighter(115));
        fill.setColorAt(1, style.color().darker(110));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(at, r * 0.74, r * 0.74);
        // a swirl or a few chunks, and a glint
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(style.accent(), 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(QRectF(at.x() - r * 0.4, at.y() - r * 0.4, r * 0.8, r * 0.8), (random.bounded(90)) * 16, 220 * 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 110));
        painter.drawEllipse(at + QPointF(-r * 0.3, -r * 0.32), r * 0.14, r * 0.08);
    }
}

void MealPicturePainter::paintDrinks(QPainter& painter, FoodPainter& food) const
{
    // One cup at the top right; a second drink would crowd the picture.
    if (_drinks.isEmpty()) {
        return;
    }
    const FoodStyle& style = _drinks.first().style;
    const QPointF at(850, 150);
    const double r = 120;
    food.shadow(at, r);
    // Darker drinks get a mug with a handle, light ones a clear glass: coffee has a lightness of
    // about 75, fat-free milk about 249.
    const bool mug = style.color().lightness() < 200 || style.color() == QColor("#c2c66b");
    if (mug) {
        // handle, then the cup's rim and the drink
        painter.setPen(QPen(QColor("#e3e0da"), 2));
        painter.setBrush(QColor("#fbfaf7"));
        // The handle comes before the cup, whose disc then covers its inner end.
        painter.drawRoundedRect(QRectF(at.x() + r * 0.75, at.y() - r * 0.2, r * 0.55, r * 0.4), r * 0.18, r * 0.18);
        painter.drawEllipse(at, r, r);
        painter.setPen(QPen(_palette->rim, 5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at, r * 0.9, r * 0.9);
    } else {
        painter.setPen(QPen(QColor(200, 214, 224, 220), r * 0.1));
        painter.setBrush(QColor(235, 243, 248));
        painter.drawEllipse(at, r, r);
    }
    QRadialGradient drink(at, r * 0.8, at + QPointF(-r * 0.3, -r * 0.3));
    drink.setColorAt(0, style.color().lighter(120));
    drink.setColorAt(1, style.color().darker(112));
    painter.setPen(Qt::NoPen);
    painter.setBrush(drink);
    painter.drawEllipse(at, r * 0.78, r * 0.78);
    if (mug) {
        // crema or froth
        painter.setBrush(QColor(style.accent().red(), style.accent().green(), style.accent().blue(), 90));
        painter.drawEllipse(at + QPointF(r * 0.05, r * 0.05), r * 0.45, r * 0.4);
    }
    painter.setBrush(QColor(255, 255, 255, 110));
    painter.drawEllipse(at + QPointF(-r * 0.35, -r * 0.38), r * 0.18, r * 0.09);
}
