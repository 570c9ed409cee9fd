// Hostile remote documents, from their arrival in the cache (bounded as RemoteManager
// keeps them) to a drawn home screen and a drawn More screen, at a large phone's
// resolution. The peak memory of the process is reported as peak_MB.
#include "AppHarness.h"
#include "OffscreenBenchmarks.h"
#include "ProcessMemory.h"

#include "app/constants/AppConfig.h"
#include "app/constants/AppScreenName.h"
#include "app/model/AppModel.h"
#include "app/model/CalendarManager.h"
#include "app/model/RemoteContentBounds.h"
#include "platform/LocalStore.h"

#include <QJsonArray>
#include <QJsonObject>

#include <benchmark/benchmark.h>

namespace {
// Only the first record carries firstText; the others read Link 1, Link 2 and so on. The sort
// field counts up from 0, so the array is already in order.
QJsonArray records(const QString& textField, const QString& sortField, int count, const QString& firstText)
{
    QJsonArray list;
    for (int index = 0; index < count; ++index) {
        list.append(QJsonObject{{textField, index == 0 ? firstText : QStringLiteral("Link %1").arg(index)},
                                {sortField, index}});
    }
    return list;
}

// Each pass writes the documents into the store and only then starts the app, so that start-up
// finds them there. Applying the bounds is inside the timed loop; building the raw arrays is not.
void openHostileContent(benchmark::State& state, int count, const QString& firstText)
{
    const QJsonArray home = records(QStringLiteral("button_text"), QStringLiteral("button_sort_order"), count, firstText);
    const QJsonArray more = records(QStringLiteral("link_description"), QStringLiteral("link_sort_order"), count, firstText);
    for (auto _ : state) {
        TestDevice device;
        device.screen = QSize(1080, 1920);
        AppHarness app(device, false);
        LocalStore& store = LocalStore::get(AppConfig::APP_NAME);
        store.setValue(QStringLiteral("app_version"), QStringLiteral(DIVA_APP_VERSION));
        store.setValue(QStringLiteral("data_version"), 5);
        store.setValue(QStringLiteral("data_origin"), AppConfig::TESTING_REMOTE_DATA_URL);
        store.setValue(QStringLiteral("home"), RemoteContentBounds::list(home, RemoteContentBounds::MAX_HOME_BUTTONS));
        store.setValue(QStringLiteral("more"), RemoteContentBounds::list(more, RemoteContentBounds::MAX_MORE_LINKS));
        store.setValue(QStringLiteral("marketingComplete"), true);
        store.setValue(QStringLiteral("onboardingComplete"), true);
        app.start();
        app.processUntil([] { return CalendarManager::hasInstance(); });
        app.advance(AppConfig::DISPLAY_AD_TIME + 1000);
        benchmark::DoNotOptimize(app.render());
        AppModel::getInstance().setScreen(AppScreenName::MORE);
        app.advance(1000);
        benchmark::DoNotOptimize(app.render());
        // A run that ended elsewhere would have timed the wrong screen, so it is reported as an
        // error.
        if (app.currentScreenName() != AppScreenName::MORE) {
            state.SkipWithError("More did not open");
        }
    }
    // This is the high-water mark of the whole process and never falls, so the figure includes the
    // peak of benchmarks run before this one; run one alone to get its own.
    state.counters["peak_MB"] = processMiB("VmHWM:");
}

const QString LONG_LABEL = QStringLiteral("Plumleaf Blog ").repeated(1500);
// Each repeat is 16 UTF-16 units, 24000 in all: Devanagari with combining signs, then three emoji
// linked by zero-width joiners, so one visible character can span several units.
const QString LONG_UNICODE = QStringLiteral("\u0939\u093f\u0928\u094d\u0926\u0940 \U0001F469\u200D\U0001F469\u200D\U0001F467 ").repeated(1500);
}

BENCHMARK_CAPTURE(openHostileContent, label_20000_chars, 3, LONG_LABEL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openHostileContent, unicode_20000_chars, 3, LONG_UNICODE)->Unit(benchmark::kMillisecond);
// From here the number of records is the load and the texts stay short: Blog, then Link 1 to Link
// 999.
BENCHMARK_CAPTURE(openHostileContent, buttons_1000, 1000, QStringLiteral("Blog"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openHostileContent, buttons_5000, 5000, QStringLiteral("Blog"))->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The runner creates the QApplication before any benchmark body makes its widgets.
    return runOffscreenBenchmarks(argc, argv);
}
