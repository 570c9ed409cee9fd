/*
 * Stacks the day's headings and meal places from top to bottom and passes calls on to the places.
 * The constructor works from groups() and files each place twice: in _sections by key, to match
 * meals to places, and in _ordered, to go through them from the top. Signals of the places are
 * sent on as the day's own, so a listener needs to connect only here. A new day is empty and takes
 * no taps until its places are enabled.
 */
#include "meals/calendar/view/ui/MealsDay.h"

#include "app/constants/AppConfig.h"
#include "app/constants/MealCategories.h"
#include "meals/calendar/view/ui/MealSection.h"
#include "meals/calendar/view/ui/MealsHeaderBar.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QPen>

const QStringList MealsDay::MEAL_KEYS = {"breakfast", "lunch", "dinner", "snack1", "snack2", "snack3"};

namespace {
struct Group
{
    QString heading;
    QString category;
    // Position 0 marks a group's single place; numbered places start at 1.
    QList<int> positions;
};

// Built on first use: the category names are constants of another file.
const QList<Group>& groups()
{
    static const QList<Group> list = {
        {QStringLiteral("Breakfast"), MealCategories::BREAKFAST, {0}},
        {QStringLiteral("Lunch"), MealCategories::LUNCH, {0}},
        {QStringLiteral("Dinner"), MealCategories::DINNER, {0}},
        {QStringLiteral("Snacks"), MealCategories::SNACKS, {1, 2, 3}},
    };
    return list;
}

enum Layer
{
    BACKGROUND,
    SECTIONS,
    LINES,
};
}

MealsDay::MealsDay(QGraphicsItem* parent)
    : Sprite(parent)
{
    // The running top edge; after the loop it is the height of the whole day.
    qreal y = 0;
    for (const Group& group : groups()) {
        auto* header = new MealsHeaderBar(this);
        header->setText(group.heading);
        header->setY(y);
        header->setZValue(SECTIONS);
        _headers << header;
        y += MealsHeaderBar::TITLE_HEIGHT;
        for (int position : group.positions) {
            auto* section = new MealSection(group.category, position, this);
            section->setY(y);
            section->setZValue(SECTIONS);
            // These keys have to equal those of the meals given to populate(). Position 0 gives
            // the bare category name, position 2 the name with a 2 after it.
            const QString key = position == 0 ? group.category : group.category + QString::number(position);
            _sections.insert(key, section);
            _ordered << section;
            connect(section, &MealSection::mealCalendarEvent, this, &MealsDay::mealCalendarEvent);
            y += MealSection::SECTION_HEIGHT;
            // The snack places but the last are parted by a grey line that stays when they slide.
            if (position == 1 || position == 2) {
                // The line lies inside the bottom edge of the place's own height, so y does not
                // grow for it.
                auto* line = new QGraphicsRectItem(0, y - SNACK_LINE, AppConfig::APP_WIDTH, SNACK_LINE, this);
                line->setPen(Qt::NoPen);
                line->setBrush(SNACK_LINE_COLOR);
                line->setZValue(LINES);
            }
        }
    }
    // Places that take no tap still let a press through to scroll the whole day.
    auto* background = new QGraphicsRectItem(0, 0, AppConfig::APP_WIDTH, y, this);
    background->setPen(Qt::NoPen);
    background->setBrush(Qt::NoBrush);
    background->setZValue(BACKGROUND);
}

void MealsDay::populate(const QMap<QString, Meal>& meals)
{
    // Needed because a filled place ignores a new meal.
    depopulateAll();
    for (auto meal = meals.cbegin(); meal != meals.cend(); ++meal) {
        // A meal whose key has no place is skipped.
        if (MealSection* place = section(meal.key())) {
            place->populate(meal.value());
        }
    }
}

void MealsDay::enableAll()
{
    for (MealSection* place : _ordered) {
        place->enable();
    }
}

void MealsDay::disableAll()
{
    for (MealSection* place : _ordered) {
        place->disable();
    }
}

void MealsDay::depopulateAll()
{
    for (MealSection* place : _ordered) {
        place->depopulate();
    }
}

// Does not disable the other places; on a day already enabled, call disableAll() first.
void MealsDay::enableOnly(const QStringList& categories)
{
    for (MealSection* place : sectionsOf(categories)) {
        place->enable();
    }
}

void MealsDay::setEditMode(bool flag)
{
    for (MealSection* place : _ordered) {
        place->setEditMode(flag);
    }
}

void MealsDay::setEditMode(bool flag, const QStringList& categories)
{
    for (MealSection* place : sectionsOf(categories)) {
        place->setEditMode(flag);
    }
}

void MealsDay::unselect()
{
    for (MealSection* place : _ordered) {
        place->unselect();
    }
}

// Categories match in upper or lower case, and the snack category gives three places. The result
// follows the order of the categories given, and one given twice adds its places once.
QList<MealSection*> MealsDay::sectionsOf(const QStringList& categories) const
{
    QList<MealSection*> places;
    for (const QString& category : categories) {
        const QString slot = category.toLower();
        for (MealSection* place : _ordered) {
            if (place->category() == slot && !places.contains(place)) {
                places << place;
            }
        }
    }
    return places;
}
