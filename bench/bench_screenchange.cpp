// From a tap to the first frame that shows the next screen (the first frame of its slide),
// at a large phone's resolution, for the tour and the first visits of other screens. The
// clock is manual, so the figure is the work the app does meanwhile (building the screen,
// drawing frames); clock_ms is the app's own waiting (timers before the slide), which a
// device spends on top of whatever of that work does not fit into it. Compared with a
// plain Graphics View building a list screen of pictures and texts and drawing its first frame.
#include "AppHarness.h"
#include "SceneItems.h"
#include "ScreenTour.h"
#include "WindowFrame.h"
#include "OffscreenBenchmarks.h"
#include "PlainList.h"

#include "app/constants/AppConfig.h"
#include "app/constants/AppScreenName.h"
#include "app/model/CalendarManager.h"
#include "app/model/SessionManager.h"
#include "app/view/AppScreenView.h"
#include "home/HelpButton.h"
#include "home/MenuButton.h"
#include "home/MoreButton.h"
#include "intro/IntroScreenView.h"
#include "ui/RectangleButton.h"
#include "platform/Stage.h"
#include "platform/render/StageView.h"

#include <chrono>
#include <cmath>
#include <functional>

namespace {
const QSize SCREEN(1080, 1920);

constexpr int MAX_FRAMES = 120;

TestDevice largePhone()
{
    TestDevice device;
    device.screen = SCREEN;
    return device;
}

// Waits for the stores and past the title screen: to the intro on a first run, home after it.
void openPastTitle(AppHarness& app, bool firstRun)
{
    if (!firstRun) {
        SessionManager::finishedMarketing();
        SessionManager::finishedOnboarding();
    }
    app.processUntil([] { return CalendarManager::hasInstance(); });
    app.advance(AppConfig::DISPLAY_AD_TIME + 500);
}

double plainFirstFrameMs()
{
    const auto start = std::chrono::steady_clock::now();
    PlainList list(SCREEN, 52);
    list.drawFrame(0);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The control a switch taps, found on the current screen.
using Finder = std::function<QGraphicsItem*(AppScreenView*)>;

template <typename T>
Finder withText(const QString& text)
{
    return [text](AppScreenView* screen) -> QGraphicsItem* {
        for (T* control : SceneItems::itemsOf<T>(screen)) {
            if (control->text().simplified() == text) {
                return control;
            }
        }
        return nullptr;
    };
}

template <typename T>
Finder first()
{
    return [](AppScreenView* screen) -> QGraphicsItem* { return SceneItems::firstOf<T>(screen); };
}

void tapToFirstFrame(benchmark::State& state, bool firstRun, const Finder& button, const QString& next)
{
    double workMs = 0;
    qint64 clockMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        AppHarness app(largePhone());
        openPastTitle(app, firstRun);
        drawWindow(app);
        const QGraphicsItem* control = button(app.currentView());
        if (!control) {
            state.SkipWithError("no control to tap");
            break;
        }
        const QPointF at = ScreenTour::sceneRect(control).center();
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        app.stage()->press(at);
        app.stage()->release(at);
        int frames = 0;
        for (; frames < MAX_FRAMES; ++frames) {
            app.advance(16);
            drawWindow(app);
            const AppScreenView* view = app.currentView();
            if (app.currentScreenName() == next && view->scene() &&
                view->mapToScene(QPointF(0, 0)).x() < SCREEN.width() - 1) {
                break;
            }
        }
        workMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        clockMs = 16 * (frames + 1);
        if (frames == MAX_FRAMES) {
            state.SkipWithError("the next screen did not show");
            break;
        }
    }
    const double plain = plainFirstFrameMs();
    state.counters["work_ms"] = workMs;
    state.counters["clock_ms"] = double(clockMs);
    state.counters["plain_ms"] = plain;
    state.counters["ratio"] = workMs / std::max(1e-9, plain);
}

// A finger across 40 % of the screen's width in six frames, released without waiting.
void swipeLeft(AppHarness& app)
{
    const QPointF start(SCREEN.width() / 2.0, SCREEN.height() / 2.0);
    const QPointF by(-0.4 * SCREEN.width(), 0);
    app.stage()->press(start);
    for (int step = 1; step <= 6; ++step) {
        app.advance(16);
        app.stage()->move(start + by * step / 6);
    }
    app.stage()->release(start + by);
}

// From the release of the swipe past the last marketing page to the first frame that shows
// the tour's first page in place: total_ms, the work and the app's own waiting together,
// must stay within 100 ms.
void lastMarketingPageToTour(benchmark::State& state)
{
    double workMs = 0;
    qint64 clockMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        AppHarness app(largePhone());
        openPastTitle(app, true);
        app.tap(QPointF(320, 980));
        app.advance(1000);
        for (int page = 1; page < 4; ++page) {
            swipeLeft(app);
            app.advance(1000);
        }
        drawWindow(app);
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        swipeLeft(app);
        int frames = 0;
        for (; frames < MAX_FRAMES; ++frames) {
            const AppScreenView* view = app.currentView();
            if (app.currentScreenName() == AppScreenName::ONBOARDING && view->scene()
                && std::abs(view->mapToScene(QPointF(0, 0)).x()) < 1) {
                break;
            }
            app.advance(16);
            drawWindow(app);
        }
        drawWindow(app);
        workMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        clockMs = 16 * frames;
        if (frames == MAX_FRAMES) {
            state.SkipWithError("the tour did not show");
            break;
        }
    }
    state.counters["work_ms"] = workMs;
    state.counters["clock_ms"] = double(clockMs);
    state.counters["total_ms"] = workMs + double(clockMs);
}

struct Switch
{
    const char* name;
    bool firstRun;
    Finder button;
    QString next;
};

const bool registered = [] {
    const Switch switches[] = {
        {"BM_TourAfterYes", true, withText<RectangleButton>(IntroScreenView::YES), AppScreenName::ONBOARDING},
        {"BM_MarketingAfterNo", true, withText<RectangleButton>(IntroScreenView::NO), AppScreenName::MARKETING},
        {"BM_MealsListFirstVisit", false, withText<MenuButton>(QStringLiteral("Meals & Snacks")), AppScreenName::MEALS_LIST},
        {"BM_HelpFirstVisit", false, first<HelpButton>(), AppScreenName::HELP},
        {"BM_MoreFirstVisit", false, first<MoreButton>(), AppScreenName::MORE},
    };
    for (const Switch& change : switches) {
        benchmark::RegisterBenchmark(change.name, [change](benchmark::State& state) {
            tapToFirstFrame(state, change.firstRun, change.button, change.next);
        })->Unit(benchmark::kMillisecond)->Iterations(3);
    }
    benchmark::RegisterBenchmark("BM_TourAfterLastMarketingPage", lastMarketingPageToTour)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    return true;
}();
}

int main(int argc, char** argv)
{
    return runOffscreenBenchmarks(argc, argv);
}
