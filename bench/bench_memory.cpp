// Peak resident memory over the title, home, the meals list scrolled through and a meal's
// detail at a large phone's resolution, and what is still resident at the end, each visit in
// a fresh process of this binary: on the first start and on a later one (artwork read back
// from the cache folder), against a plain Graphics View showing the same list and pictures in
// the same run. Each visit of the app also prints what drawing holds at its end.
//
// BM_MemoryOverFirstRunAndTours: peak resident memory over the first run (title, intro, both
// tours, home) and both tours again from Help, and what is resident at rest on home after it,
// against a plain Graphics View of the same size showing one full-window picture (the peak held
// to 1.5 times the plain one, at rest to 1.3 times).
//
// BM_CacheFolderAfterEveryScreen: the bytes in the cache folder after one visit of every
// screen and modal at a large phone's resolution (held to 16 MiB).
#include "AppHarness.h"
#include "Journey.h"
#include "ScreenTour.h"
#include "WindowFrame.h"
#include "PlainList.h"
#include "PlainPicture.h"
#include "ProcessMemory.h"

#include "app/constants/AppScreenName.h"
#include "app/constants/MealCategories.h"
#include "app/constants/SessionActivity.h"
#include "app/model/AppModel.h"
#include "app/model/RecipeManager.h"
#include "app/model/SessionManager.h"
#include "app/transition/SlideTransition.h"
#include "platform/CacheFolder.h"
#include "platform/Stage.h"
#include "platform/render/AssetLibrary.h"
#include "platform/render/RenderBudget.h"
#include "platform/render/RenderHoldings.h"
#include "platform/render/StageView.h"

#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace {
const QSize SCREEN(1080, 1920);

const char* VISIT_FLAG = "--visit=";

// What was resident at rest, noted while the visit's window still lived.
double restMiB = 0;

void noteRest()
{
    restMiB = processMiB("VmRSS:");
}

void framesFor(AppHarness& app, qint64 ms)
{
    for (qint64 t = 0; t < ms; t += 16) {
        app.advance(16);
        drawWindow(app);
    }
}

void slideTo(AppHarness& app, const QString& screen)
{
    AppModel::getInstance().setScreen(screen, true, std::make_shared<SlideTransition>());
    framesFor(app, 1000);
}

// The harness raises the bound on kept bitmaps for tests; the app runs within its own.
void keepAppBudget()
{
    AssetLibrary::setBitmapCacheLimit(RenderBudget::BITMAP_CACHE_KIB);
}

// Returns what drawing holds at the end of the visit.
QString visitApp()
{
    TestDevice device;
    device.screen = SCREEN;
    AppHarness app(device);
    keepAppBudget();
    framesFor(app, 100);
    SessionManager::finishedMarketing();
    SessionManager::finishedOnboarding();
    slideTo(app, AppScreenName::HOME);
    slideTo(app, AppScreenName::MEALS_LIST);
    framesFor(app, 2000);
    QPointF finger(320, 900);
    app.press(finger);
    for (int step = 0; step < 200; ++step) {
        finger.ry() -= 30;
        app.move(finger);
        app.advance(16);
        drawWindow(app);
        if (finger.y() < 300) {
            app.release(finger);
            framesFor(app, 100);
            finger.setY(900);
            app.press(finger);
        }
    }
    app.release(finger);
    framesFor(app, 2000);
    SessionManager::setRecipe(RecipeManager::getInstance().getRecipeByMealID(QStringLiteral("1003")));
    SessionManager::setMealCategory(MealCategories::LUNCH);
    SessionManager::setActivity(SessionActivity::DISPLAY_MEAL);
    slideTo(app, AppScreenName::MEALS_DETAIL);
    noteRest();
    return RenderHoldings::report();
}

// The first run past the marketing tour, then both tours from Help, back to home and at rest.
QString firstRunAndTours()
{
    TestDevice device;
    device.screen = SCREEN;
    AppHarness app(device);
    keepAppBudget();
    Journey::Hands hands;
    hands.down = [&](const QPointF& point) { app.stage()->press(point); };
    hands.move = [&](const QPointF& point) { app.stage()->move(point); };
    hands.up = [&](const QPointF& point) { app.stage()->release(point); };
    hands.wait = [&](qint64 ms) { framesFor(app, ms); };
    Journey journey(app, hands);
    if (!journey.firstRun(false) || !journey.toursFromHelp()) {
        return QStringLiteral("journey failed: ") + journey.error();
    }
    framesFor(app, 3000);
    noteRest();
    return RenderHoldings::report();
}

// One visit of every screen and modal, each drawn through the window; returns the cache
// folder's bytes.
QString everyScreen()
{
    TestDevice device;
    device.screen = SCREEN;
    ScreenTour tour(device);
    keepAppBudget();
    if (!tour.run([&](const QString&) { tour.render(); })) {
        return QStringLiteral("tour failed: ") + tour.errors().join(QStringLiteral("; "));
    }
    tour.app().advance(3000);
    noteRest();
    const CacheFolder::Usage usage = CacheFolder::usage();
    return QStringLiteral("%1 %2").arg(usage.bytes).arg(usage.files);
}

// A plain Graphics View of the screen's size showing one full-window picture, drawn.
void plainPicture()
{
    PlainPicture plain(SCREEN);
    QImage frame(SCREEN, QImage::Format_ARGB32_Premultiplied);
    plain.view().viewport()->render(&frame);
    noteRest();
}

void visitPlain()
{
    PlainList list(SCREEN, 52);
    for (int frame = 0; frame < 400; ++frame) {
        list.drawFrame(frame < 200 ? -30 : 30);
    }
    QGraphicsScene scene;
    QGraphicsView view(&scene);
    view.setFixedSize(SCREEN);
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/assets/description/");
    const QStringList pictures = QDir(folder).entryList({QStringLiteral("*.jpg")});
    scene.addItem(new QGraphicsPixmapItem(QPixmap(folder + pictures.value(0)).scaledToWidth(SCREEN.width())));
    QImage frame(SCREEN, QImage::Format_ARGB32_Premultiplied);
    view.viewport()->render(&frame);
    noteRest();
}

struct Resident
{
    double peak = 0;
    double atEnd = 0;
    // What the app's drawing held at the end (none for the plain program).
    QString held;
};

// The child's peak resident memory and what was resident at its end, with its window still
// there, in MiB; drawings kept on disk in cacheFolder (read back by the next child) unless it
// is empty.
Resident childMemory(const QString& visit, const QString& cacheFolder = QString())
{
    QProcess child;
    if (!cacheFolder.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DIVA_CACHE_FOLDER"), cacheFolder);
        child.setProcessEnvironment(environment);
    }
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(VISIT_FLAG) + visit});
    child.waitForFinished(120000);
    const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    const QList<QByteArray> figures = lines.value(0).split(' ');
    return Resident{figures.value(0).toDouble(), figures.value(1).toDouble(), QString::fromUtf8(lines.value(1))};
}

void BM_PeakMemoryAfterVisit(benchmark::State& state)
{
    Resident app;
    Resident later;
    Resident plain;
    for (auto _ : state) {
        // The first start draws the artwork and keeps it on disk; a later start reads it back.
        const QTemporaryDir cache;
        app = childMemory(QStringLiteral("app"), cache.path());
        later = childMemory(QStringLiteral("app"), cache.path());
        plain = childMemory(QStringLiteral("plain"));
    }
    state.counters["app_MiB"] = app.peak;
    state.counters["app_later_start_MiB"] = later.peak;
    state.counters["plain_MiB"] = plain.peak;
    state.counters["ratio"] = app.peak / std::max(1e-9, plain.peak);
    state.counters["app_end_MiB"] = app.atEnd;
    state.counters["plain_end_MiB"] = plain.atEnd;
    std::printf("First start, at the end: %s\nLater start, at the end: %s\n", qPrintable(app.held),
                qPrintable(later.held));
}
BENCHMARK(BM_PeakMemoryAfterVisit)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MemoryOverFirstRunAndTours(benchmark::State& state)
{
    Resident app;
    Resident plain;
    for (auto _ : state) {
        const QTemporaryDir cache;
        app = childMemory(QStringLiteral("journey"), cache.path());
        plain = childMemory(QStringLiteral("picture"));
    }
    state.counters["app_MiB"] = app.peak;
    state.counters["plain_MiB"] = plain.peak;
    state.counters["ratio"] = app.peak / std::max(1e-9, plain.peak);
    state.counters["app_rest_MiB"] = app.atEnd;
    state.counters["plain_rest_MiB"] = plain.atEnd;
    state.counters["rest_ratio"] = app.atEnd / std::max(1e-9, plain.atEnd);
    std::printf("At rest after the first run and both tours: %s\n", qPrintable(app.held));
}
BENCHMARK(BM_MemoryOverFirstRunAndTours)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CacheFolderAfterEveryScreen(benchmark::State& state)
{
    Resident app;
    for (auto _ : state) {
        const QTemporaryDir cache;
        app = childMemory(QStringLiteral("screens"), cache.path());
    }
    const QStringList folder = app.held.split(u' ');
    if (folder.size() != 2) {
        state.SkipWithError(qPrintable(app.held));
        return;
    }
    state.counters["cache_folder_MiB"] = folder.value(0).toDouble() / (1024.0 * 1024.0);
    state.counters["cache_files"] = folder.value(1).toDouble();
    state.counters["peak_MiB"] = app.peak;
}
BENCHMARK(BM_CacheFolderAfterEveryScreen)->Unit(benchmark::kMillisecond)->Iterations(1);
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc == 2 && std::strncmp(argv[1], VISIT_FLAG, std::strlen(VISIT_FLAG)) == 0) {
        const QByteArray visit(argv[1] + std::strlen(VISIT_FLAG));
        QString held;
        if (visit == "app") {
            held = visitApp();
        } else if (visit == "journey") {
            held = firstRunAndTours();
        } else if (visit == "screens") {
            held = everyScreen();
        } else if (visit == "picture") {
            plainPicture();
        } else {
            visitPlain();
        }
        std::printf("%.1f %.1f\n%s\n", processMiB("VmHWM:"), restMiB, qPrintable(held));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
