// A frame of the snack list (its 52 rows) while a finger drags it, at a large phone's
// resolution (1080 x 1920) and at a very large one (1440 x 3200, whose p99 is held to 2.1 ms),
// against the same rows, pictures and texts in a plain Graphics View drawn in the same run:
// p50 and p99 of each, and the ratio of the p99s.
#include "AppHarness.h"
#include "FrameTimes.h"
#include "OffscreenBenchmarks.h"
#include "PlainList.h"

#include "app/constants/AppScreenName.h"
#include "app/constants/MealCategories.h"
#include "app/constants/SessionActivity.h"
#include "app/model/AppModel.h"
#include "app/model/RecipeManager.h"
#include "app/model/SessionManager.h"
#include "app/view/AppScreenView.h"
#include "meals/list/view/MealsListScreenView.h"
#include "platform/render/StageView.h"

namespace {
constexpr int FRAMES = 600;
// A drag moves this far per frame, down the list and back up again.
constexpr qreal STEP_UNITS = 12;
constexpr int STEPS_EACH_WAY = 40;

qreal stepAt(int frame)
{
    return frame % (2 * STEPS_EACH_WAY) < STEPS_EACH_WAY ? -STEP_UNITS : STEP_UNITS;
}

FrameTimes plainFrames(const QSize& screen, int rows)
{
    PlainList plain(screen, rows);
    FrameTimes times;
    for (int i = 0; i < FRAMES; ++i) {
        times.time([&] { plain.drawFrame(stepAt(i)); });
    }
    return times;
}

void BM_SnackListDragFrame(benchmark::State& state)
{
    const QSize screen(int(state.range(0)), int(state.range(1)));
    TestDevice device;
    device.screen = screen;
    AppHarness app(device);
    SessionManager::finishedMarketing();
    SessionManager::finishedOnboarding();
    SessionManager::setActivity(SessionActivity::SEEKING_MEAL);
    SessionManager::setMealType(MealCategories::SNACKS);
    AppModel::getInstance().setScreen(AppScreenName::MEALS_LIST);
    // The rows are added one at a time.
    for (int t = 0; t < 3000; t += 16) {
        app.advance(16);
    }
    auto* list = dynamic_cast<MealsListScreenView*>(app.currentView());
    if (!list || list->loadingMeals()) {
        state.SkipWithError("the snack list did not fill");
        return;
    }
    const int rows = int(RecipeManager::getInstance().getRecipesByCategory(MealCategories::SNACKS).size());
    QImage frame(screen, QImage::Format_ARGB32_Premultiplied);
    QWidget* viewport = app.view()->viewport();
    viewport->render(&frame);

    FrameTimes times;
    for (auto _ : state) {
        QPointF finger(320, 700);
        app.press(finger);
        for (int i = 0; i < FRAMES; ++i) {
            finger.ry() += stepAt(i);
            times.time([&] {
                app.move(finger);
                app.advance(8);
                viewport->render(&frame);
            });
        }
        app.release(finger);
        app.advance(3000);
    }
    const FrameTimes plain = plainFrames(screen, rows);
    times.report(state, "");
    plain.report(state, "plain_");
    state.counters["p99_ratio"] = times.percentile(0.99) / std::max(1e-9, plain.percentile(0.99));
    state.counters["rows"] = rows;
}
BENCHMARK(BM_SnackListDragFrame)
    ->Args({1080, 1920})
    ->Args({1440, 3200})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
}

int main(int argc, char** argv)
{
    return runOffscreenBenchmarks(argc, argv);
}
