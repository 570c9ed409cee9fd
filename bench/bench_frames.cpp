// Drawing whole frames of every screen at a large phone's resolution, as the display
// does on every step of a slide or a scroll. A screen's first frame, which makes what it
// keeps as pixels, is reported apart as first_frame_ms.
//
// bench_frames --frames_png=<folder> also saves each screen's frame there as
// <screen>.png, to compare the pictures before and after a change in the drawing;
// --frames_size=<width>x<height> draws on another screen size.
#include "AppHarness.h"

#include "app/constants/AppScreenName.h"
#include "app/constants/MealCategories.h"
#include "app/constants/SessionActivity.h"
#include "app/model/AppModel.h"
#include "app/model/CalendarManager.h"
#include "app/model/RecipeManager.h"
#include "app/model/SessionManager.h"
#include "app/model/ShoppingListManager.h"
#include "app/view/AppScreenView.h"
#include "app/vo/Meal.h"
#include "platform/render/StageView.h"
#include "shopping/calendar/model/ShoppingCalendarScreenModel.h"

#include <QApplication>
#include <QDate>
#include <QDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace {
QString& pngFolder()
{
    static QString folder;
    return folder;
}

QSize& screenSize()
{
    static QSize size(1080, 1920);
    return size;
}

std::shared_ptr<const Recipe> recipe(const QString& id)
{
    return RecipeManager::getInstance().getRecipeByMealID(id);
}

// A full day of meals today and a breakfast tomorrow, as a planned week has.
void planMeals()
{
    const QDate today = QDate::currentDate();
    CalendarManager& calendar = CalendarManager::getInstance();
    calendar.assignMeal(today, Meal(recipe(QStringLiteral("1000")), {}, false), MealCategories::BREAKFAST);
    calendar.assignMeal(today, Meal(recipe(QStringLiteral("1003")), {}, false), MealCategories::LUNCH);
    calendar.assignMeal(today, Meal(recipe(QStringLiteral("1004")), {}, false), MealCategories::DINNER);
    calendar.assignMeal(today, Meal(recipe(QStringLiteral("1041")), {}, false), MealCategories::SNACKS, 0);
    calendar.assignMeal(today, Meal(recipe(QStringLiteral("1042")), {}, false), MealCategories::SNACKS, 1);
    calendar.assignMeal(today.addDays(1), Meal(recipe(QStringLiteral("1001")), {}, false), MealCategories::BREAKFAST);
    SessionManager::setMealDate(today);
}

// A list built from a dozen recipes: long enough to fill several screens.
void buildShoppingList()
{
    ShoppingListManager& list = ShoppingListManager::getInstance();
    list.startList();
    const auto& recipes = RecipeManager::getInstance().catalogue().recipes();
    for (int i = 0; i < recipes.size() && i < 12; ++i) {
        list.addIngredients(ShoppingCalendarScreenModel::getMealIngredients(Meal(recipes.at(i), {}, false)));
    }
    list.finalize();
}

void drawFrames(benchmark::State& state, const QString& screen, const std::function<void()>& prepare = {})
{
    TestDevice device;
    device.screen = screenSize();
    AppHarness app(device);
    SessionManager::finishedMarketing();
    SessionManager::finishedOnboarding();
    if (prepare) {
        prepare();
    }
    // The title screen is open from the start and stays while no remote answer arrives.
    if (screen != AppScreenName::TITLE) {
        AppModel::getInstance().setScreen(screen);
    }
    app.advance(1000);
    if (app.currentScreenName() != screen) {
        state.SkipWithError("the screen did not open");
        return;
    }
    QImage frame(device.screen, QImage::Format_ARGB32_Premultiplied);
    QWidget* viewport = app.view()->viewport();
    if (!pngFolder().isEmpty()) {
        // Moved away and back, so the picture comes from whatever the drawing kept.
        viewport->render(&frame);
        app.currentView()->setX(1.5);
        viewport->render(&frame);
        app.currentView()->setX(0);
        frame.fill(Qt::black);
        viewport->render(&frame);
        frame.save(QDir(pngFolder()).filePath(screen + QStringLiteral(".png")));
    }
    // The first frame makes what the screen keeps as pixels (artwork, texts, pictures, filter
    // layers): timed on its own, so that the mean is that of the frames of a slide, whatever
    // the number of iterations it is spread over.
    const auto start = std::chrono::steady_clock::now();
    viewport->render(&frame);
    const std::chrono::duration<double, std::milli> first = std::chrono::steady_clock::now() - start;
    state.counters["first_frame_ms"] = first.count();
    app.currentView()->setX(1.5);
    for (auto _ : state) {
        // Through the window, as the display draws it (item caches live per window).
        viewport->render(&frame);
        // Move the screen, by a part of a pixel too as a slide does, so nothing is drawn
        // from an unchanged window.
        app.currentView()->setX(app.currentView()->x() == 0 ? 1.5 : 0);
    }
}

void BM_TitleFrame(benchmark::State& state)
{
    drawFrames(state, AppScreenName::TITLE);
}
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMillisecond);

void BM_IntroFrame(benchmark::State& state)
{
    drawFrames(state, AppScreenName::INTRO);
}
BENCHMARK(BM_IntroFrame)->Unit(benchmark::kMillisecond);

void BM_MarketingFrame(benchmark::State& state)
{
    drawFrames(state, AppScreenName::MARKETING);
}
BENCHMARK(BM_MarketingFrame)->Unit(benchmark::kMillisecond);

void BM_OnboardingFrame(benchmark::State& state)
{
    drawFrames(state, AppScreenName::ONBOARDING);
}
BENCHMARK(BM_OnboardingFrame)->Unit(benchmark::kMillisecond);

void BM_HomeFrame(benchmark::State& state)
{
    drawFrames(state, AppScreenName::HOME);
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMillisecond);

void BM_HelpFrame(benchmark::State& state)
{
    drawFrames(state, AppScreenName::HELP);
}
BENCHMARK(BM_HelpFrame)->Unit(benchmark::kMillisecond);

void BM_MoreFrame(benchmark::State& state)
{
    drawFrames(state, AppScreenName::MORE);
}
BENCHMARK(BM_MoreFrame)->Unit(benchmark::kMillisecond);

void BM_MealsListFrame(benchmark::State& state)
{
    drawFrames(state, AppScreenName::MEALS_LIST);
}
BENCHMARK(BM_MealsListFrame)->Unit(benchmark::kMillisecond);

void BM_MealsDetailFrame(benchmark::State& state)
{
    drawFrames(state, AppScreenName::MEALS_DETAIL, [] {
        SessionManager::setRecipe(recipe(QStringLiteral("1003")));
        SessionManager::setMealCategory(MealCategories::LUNCH);
        SessionManager::setActivity(SessionActivity::DISPLAY_MEAL);
    });
}
BENCHMARK(BM_MealsDetailFrame)->Unit(benchmark::kMillisecond);

void BM_MealsCalendarFrame(benchmark::State& state)
{
    drawFrames(state, AppScreenName::MEALS_CALENDAR, [] {
        planMeals();
        SessionManager::setActivity(SessionActivity::VIEW_MEAL_CALENDAR);
    });
}
BENCHMARK(BM_MealsCalendarFrame)->Unit(benchmark::kMillisecond);

void BM_ShoppingCalendarFrame(benchmark::State& state)
{
    drawFrames(state, AppScreenName::SHOPPING_CALENDAR, planMeals);
}
BENCHMARK(BM_ShoppingCalendarFrame)->Unit(benchmark::kMillisecond);

void BM_ShoppingListFrame(benchmark::State& state)
{
    drawFrames(state, AppScreenName::SHOPPING_LIST, buildShoppingList);
}
BENCHMARK(BM_ShoppingListFrame)->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Our own flag goes before the benchmark library sees the arguments.
    const QByteArray pngFlag("--frames_png=");
    const QByteArray sizeFlag("--frames_size=");
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith(pngFlag)) {
            pngFolder() = QString::fromLocal8Bit(argument.mid(pngFlag.size()));
            QDir().mkpath(pngFolder());
        } else if (argument.startsWith(sizeFlag)) {
            const QList<QByteArray> sides = argument.mid(sizeFlag.size()).split('x');
            screenSize() = QSize(sides.value(0).toInt(), sides.value(1).toInt());
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
