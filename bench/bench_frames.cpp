// Drawing whole frames of the busiest screens at a large phone's resolution,
// as the display does on every step of a slide or a scroll.
#include "AppHarness.h"

#include "app/model/AppModel.h"
#include "app/model/SessionManager.h"
#include "app/view/AppScreenView.h"
#include "platform/Stage.h"
#include "platform/StageView.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {
void drawFrames(benchmark::State& state, const QString& screen)
{
    TestDevice device;
    device.screen = QSize(1080, 1920);
    AppHarness app(device);
    SessionManager::finishedMarketing();
    SessionManager::finishedOnboarding();
    AppModel::getInstance().setScreen(screen);
    app.advance(1000);
    QImage frame(device.screen, QImage::Format_ARGB32_Premultiplied);
    QWidget* viewport = app.view()->viewport();
    for (auto _ : state) {
        // Through the window, as the display draws it (item caches live per window).
        viewport->render(&frame);
        // Nudge the screen so nothing is drawn from an unchanged cache.
        app.currentView()->setX(app.currentView()->x() == 0 ? 1 : 0);
    }
}

void BM_HomeFrame(benchmark::State& state)
{
    drawFrames(state, QStringLiteral("home"));
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMillisecond);

void BM_IntroFrame(benchmark::State& state)
{
    drawFrames(state, QStringLiteral("intro"));
}
BENCHMARK(BM_IntroFrame)->Unit(benchmark::kMillisecond);

void BM_MealsListFrame(benchmark::State& state)
{
    drawFrames(state, QStringLiteral("meals_list"));
}
BENCHMARK(BM_MealsListFrame)->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
