#pragma once

#include "AppHarness.h"
#include "SceneItems.h"

#include "app/constants/AppScreenName.h"
#include "app/constants/SessionActivity.h"
#include "app/model/AppModel.h"
#include "app/model/CalendarManager.h"
#include "app/model/FavoriteManager.h"
#include "app/model/IngredientManager.h"
#include "app/model/RecipeManager.h"
#include "app/model/SessionManager.h"
#include "app/transition/SlideTransition.h"
#include "app/view/AppView.h"
#include "meals/calendar/view/CalendarPaging.h"
#include "meals/calendar/view/CalendarTitleView.h"
#include "meals/calendar/view/MealsCalendarScreenView.h"
#include "meals/calendar/view/ui/MealSection.h"
#include "meals/calendar/view/ui/MealsCalendar.h"
#include "meals/calendar/view/ui/MealsCalendarDate.h"
#include "meals/calendar/view/ui/MealsDay.h"
#include "meals/view/PictureLoader.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <memory>

// The whole app on a test device with a picture for every meal, opened on the meals
// calendar with the session a test sets up; finger input at the calendar's parts.
class MealCalendarFixture
{
public:
    // A slide and its timers are over by then.
    static constexpr qint64 SLIDE_MS = 400;
    // Recipes by kind, from the catalogue's order: breakfasts, lunch-and-dinners, snacks.
    static inline const QString BREAKFAST_ID = QStringLiteral("1000");
    static inline const QString LUNCH_DINNER_ID = QStringLiteral("1003");
    static inline const QString SNACK_ID = QStringLiteral("1041");

    explicit MealCalendarFixture(const TestDevice& device = TestDevice())
        : app(device)
    {
        static QTemporaryDir pictures;
        static bool written = false;
        CalendarManager::getInstance();
        FavoriteManager::getInstance();
        IngredientManager::getInstance();
        RecipeManager::getInstance();
        if (!written) {
            writePictures(pictures.path());
            written = true;
        }
        PictureLoader::setRootFolder(pictures.path());
    }

    ~MealCalendarFixture() { PictureLoader::setRootFolder(QString()); }

    // Opens the calendar with an activity (and date, when valid), as the screen before it would.
    MealsCalendarScreenView* open(const QString& activity, const QDate& date = QDate())
    {
        SessionManager::setActivity(activity);
        SessionManager::setMealDate(date);
        AppModel::getInstance().setScreen(AppScreenName::MEALS_CALENDAR, true, std::make_shared<SlideTransition>());
        app.advance(SLIDE_MS);
        return view();
    }

    // Opens it carrying a meal of a recipe from its detail screen.
    MealsCalendarScreenView* openAdding(const QString& recipeID, const QDate& date)
    {
        SessionManager::setRecipe(recipe(recipeID));
        SessionManager::setMeal(Meal(recipe(recipeID), {}, false));
        return open(SessionActivity::ADD_MEAL, date);
    }

    MealsCalendarScreenView* view() const { return dynamic_cast<MealsCalendarScreenView*>(app.currentView()); }
    MealsDay* day() const { return SceneItems::firstOf<MealsDay>(view(), false); }
    MealSection* section(const QString& key) const { return day()->section(key); }

    // Plans a recipe straight into the store.
    static void plan(const QDate& date, const QString& recipeID, const QString& category, int position = 0)
    {
        CalendarManager::getInstance().assignMeal(date, Meal(recipe(recipeID), {}, false), category, position);
    }

    // The stored meals of a date by meal key -> recipe id.
    static QMap<QString, QString> stored(const QDate& date)
    {
        QMap<QString, QString> ids;
        const auto meals = CalendarManager::getInstance().readMealsForDate(date).meals;
        for (auto meal = meals.cbegin(); meal != meals.cend(); ++meal) {
            ids.insert(meal.key(), meal.value().id());
        }
        return ids;
    }

    static std::shared_ptr<const Recipe> recipe(const QString& id)
    {
        return RecipeManager::getInstance().getRecipeByMealID(id);
    }

    // A canvas point of a place of an item's on the current screen.
    QPointF pointOf(const QGraphicsItem* item, const QPointF& local) const
    {
        return app.currentView()->mapFromScene(item->mapToScene(local));
    }

    // The middle of a place of the day plan (the add button's middle when empty).
    QPointF sectionPoint(const QString& key) const
    {
        return pointOf(section(key), QPointF(320, MealSection::SECTION_HEIGHT / 2 + 20));
    }

    // The middle of a weekday's number on the week strip shown.
    QPointF dayPoint(int weekday) const
    {
        return pointOf(view()->currentWeek()->cells().at(weekday), QPointF(CalendarDate::WIDTH / 2, 20));
    }

    // The title bar's Edit control, which says Done in edit mode.
    QPointF editPoint() const
    {
        const QGraphicsObject* edit = SceneItems::withAccessibleName(view()->title(), QStringLiteral("Edit"));
        return pointOf(edit ? edit : SceneItems::withAccessibleName(view()->title(), QStringLiteral("Done")), QPointF(75, 54));
    }

    void tapSection(const QString& key) { app.tap(sectionPoint(key)); }
    void tapDay(int weekday) { app.tap(dayPoint(weekday)); }
    void tapEdit() { app.tap(editPoint()); }

    AppHarness app;

private:
    static void writePictures(const QString& folder)
    {
        QDir root(folder);
        root.mkpath(QStringLiteral("assets/thumbnail"));
        int hue = 0;
        for (const auto& recipe : RecipeManager::getInstance().catalogue().recipes()) {
            QImage thumbnail(180, 180, QImage::Format_RGB32);
            thumbnail.fill(QColor::fromHsv((hue += 37) % 360, 120, 220));
            thumbnail.save(root.filePath(QStringLiteral("assets/thumbnail/") + recipe->artSrcName() + ".jpg"));
        }
    }
};
