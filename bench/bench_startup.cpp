// From process start to the first painted frame, at a large phone's resolution on the
// offscreen platform: the app showing its title screen against a plain Graphics View
// showing one picture, each started as a fresh process of this binary in the same run.
// The first start draws the artwork and keeps it in the cache folder; the median of the
// five starts after it reads it back. Run on every core of the machine and again with each
// child pinned to two cores, as on a small phone.
#include "PlainPicture.h"

#include "app/PlumleafDiva.h"
#include "artwork/Artwork.h"
#include "platform/CacheFolder.h"
#include "platform/Device.h"
#include "platform/Stage.h"
#include "platform/render/StageView.h"
#include "platform/StorageFolder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
const QSize SCREEN(1080, 1920);
const char* START_FLAG = "--start=";
constexpr int STARTS = 5;
constexpr int AFTER_FIRST_FRAME_MS = 500;

// Says "painted" once the first paint of the window is over, then quits a moment later, so
// that work put off until after the first frame (keeping drawings on disk) is done.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    std::printf("painted\n");
                    std::fflush(stdout);
                    QTimer::singleShot(AFTER_FIRST_FRAME_MS, [] { std::_Exit(0); });
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }
};

int startApp(QApplication& application, const QString& storage)
{
    QApplication::setApplicationName(QStringLiteral("PlumleafDiva"));
    StorageFolder::setPath(storage);
    CacheFolder::setPath(QDir(storage).filePath(QStringLiteral("cache")));
    Artwork::registerAll();
    Device::instance().setFacts(Device::desktopFacts(SCREEN));
    Stage stage;
    StageView view(&stage, SCREEN);
    FirstPaint watch;
    view.viewport()->installEventFilter(&watch);
    new PlumleafDiva(&stage);
    view.show();
    return application.exec();
}

int startPlain(QApplication& application)
{
    PlainPicture plain(SCREEN);
    FirstPaint watch;
    plain.view().viewport()->installEventFilter(&watch);
    plain.view().show();
    return application.exec();
}

// Milliseconds from starting the child to its first painted frame; on the first `cores`
// processors only unless that is 0.
double timeStart(const QStringList& arguments, int cores)
{
    QProcess child;
    if (cores > 0) {
        child.setChildProcessModifier([cores] {
            cpu_set_t set;
            CPU_ZERO(&set);
            for (int cpu = 0; cpu < cores; ++cpu) {
                CPU_SET(cpu, &set);
            }
            sched_setaffinity(0, sizeof(set), &set);
        });
    }
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), arguments);
    while (child.waitForReadyRead(30000)) {
        if (child.readAll().contains("painted")) {
            break;
        }
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    child.waitForFinished(30000);
    return ms;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The argument is the number of cores the children may run on (0: all).
void BM_FirstFrame(benchmark::State& state)
{
    const int cores = int(state.range(0));
    QTemporaryDir storage;
    std::vector<double> app;
    std::vector<double> plain;
    double cold = 0;
    for (auto _ : state) {
        cold = timeStart({QString::fromLatin1(START_FLAG) + QStringLiteral("app"), storage.path()}, cores);
        for (int run = 0; run < STARTS; ++run) {
            app.push_back(timeStart({QString::fromLatin1(START_FLAG) + QStringLiteral("app"), storage.path()}, cores));
            plain.push_back(timeStart({QString::fromLatin1(START_FLAG) + QStringLiteral("plain")}, cores));
        }
    }
    state.counters["app_cold_ms"] = cold;
    state.counters["app_ms"] = median(app);
    state.counters["plain_ms"] = median(plain);
    state.counters["ratio"] = median(app) / std::max(1e-9, median(plain));
}
BENCHMARK(BM_FirstFrame)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 2 && std::strncmp(argv[1], START_FLAG, std::strlen(START_FLAG)) == 0) {
        const bool app = std::strcmp(argv[1] + std::strlen(START_FLAG), "app") == 0;
        const QString storage = argc >= 3 ? QString::fromLocal8Bit(argv[2]) : QString();
        QApplication application(argc, argv);
        return app ? startApp(application, storage) : startPlain(application);
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
