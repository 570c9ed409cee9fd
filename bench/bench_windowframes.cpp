// Every frame the window presents, through a real window (xcb, e.g. under
// `xvfb-run -a -s "-screen 0 1080x1920x24"`) on the real clock at a large phone's resolution,
// over each screen change of the first run (title to intro, "Yes, I have the book!" on one
// start and "No, not yet." on another, the tours' swipes, the last page to home), a visit of
// home, the meals list (thrown), a meal's detail, Help, More and back, and both tours from
// Help. A frame is presented when the window's update request, which paints the window and
// flushes its backing store to the display, is over. For each change: the largest gap between
// two frames while it moves (while a screen slides, for a change that slides one; otherwise
// while anything on screen moves, as pages swiped or a list thrown), and the time from the
// finger's release to the first of those frames; the same for a plain Graphics View sliding
// one full-window picture in the same run.
// Without a display the benchmark skips.
#include "AppHarness.h"
#include "Journey.h"

#include "app/view/AppScreenView.h"
#include "platform/Clock.h"
#include "platform/render/StageView.h"

#include <QApplication>
#include <QDir>
#include <QEasingCurve>
#include <QEventLoop>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QTest>
#include <QTimer>
#include <QVariantAnimation>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
const QSize SCREEN(1080, 1920);

double nowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Where the visible items of a view stand and how opaque they are, folded into one number:
// it changes from one frame to the next when something on screen moves or fades. With
// screensOnly, only where the app's screens in sight stand: it changes while a screen slides.
double sceneSignature(const QGraphicsView* view, bool screensOnly)
{
    const QRectF screen = view->mapToScene(view->viewport()->rect()).boundingRect();
    double signature = 0;
    int index = 0;
    std::function<void(const QGraphicsItem*, int)> walk = [&](const QGraphicsItem* item, int depth) {
        if (!item->isVisible() || depth > 6) {
            return;
        }
        const bool isScreen = dynamic_cast<const AppScreenView*>(item->toGraphicsObject()) != nullptr;
        // A screen spans the window from where it stands: one a window's width away is out of sight.
        const bool screenInSight = isScreen && std::abs(item->scenePos().x() - screen.left()) < screen.width() - 0.5;
        if (screensOnly ? screenInSight : item->sceneBoundingRect().intersects(screen)) {
            const QPointF at = item->scenePos();
            signature += (++index) * (at.x() * 1.000123 + at.y() * 0.731 + item->effectiveOpacity() * 17.3);
        }
        if (screensOnly && isScreen) {
            return;
        }
        for (const QGraphicsItem* child : item->childItems()) {
            walk(child, depth + 1);
        }
    };
    for (const QGraphicsItem* item : view->scene()->items(Qt::AscendingOrder)) {
        if (!item->parentItem()) {
            walk(item, 0);
        }
    }
    return signature;
}

// The frames one window presented and where each change began and its finger let go.
class FrameLog
{
public:
    struct Frame
    {
        double ms;
        double signature;
        double screens;
    };
    struct Change
    {
        QString name;
        double beganMs;
        double releasedMs = -1;
    };
    struct Figures
    {
        QString name;
        double largestGapMs = 0;
        // -1 where no finger let go (the title's own move on) or nothing moved.
        double releaseToFirstFrameMs = -1;
        int movingFrames = 0;
    };

    void watch(QGraphicsView* view) { _view = view; }
    bool watches(const QObject* object) const { return _view && object == _view; }
    void presented() { _frames.push_back({nowMs(), sceneSignature(_view, false), sceneSignature(_view, true)}); }
    void begin(const QString& change) { _changes.push_back({change, nowMs()}); }
    void released()
    {
        if (!_changes.empty()) {
            _changes.back().releasedMs = nowMs();
        }
    }

    // Fewer frames that move a screen are a screen put in place of another, not a slide.
    static constexpr int MIN_SLIDE_FRAMES = 3;

    std::vector<Figures> figures() const
    {
        std::vector<Figures> all;
        for (size_t c = 0; c < _changes.size(); ++c) {
            const double from = _changes[c].beganMs;
            const double to = c + 1 < _changes.size() ? _changes[c + 1].beganMs : 1e300;
            Figures figures{_changes[c].name};
            // A change that slides a screen is measured on the slide; others (a swipe of pages,
            // a throw, a screen put in place of another at once) on whatever moves.
            int screenFrames = 0;
            for (size_t f = 1; f < _frames.size(); ++f) {
                screenFrames += _frames[f].ms >= from && _frames[f].ms < to && _frames[f].screens != _frames[f - 1].screens;
            }
            const bool slides = screenFrames >= MIN_SLIDE_FRAMES;
            const auto moved = [&](size_t f) {
                return slides ? _frames[f].screens != _frames[f - 1].screens : _frames[f].signature != _frames[f - 1].signature;
            };
            size_t first = 0;
            size_t last = 0;
            for (size_t f = 1; f < _frames.size(); ++f) {
                if (_frames[f].ms < from || _frames[f].ms >= to || !moved(f)) {
                    continue;
                }
                first = first ? first : f;
                last = f;
                ++figures.movingFrames;
                if (figures.releaseToFirstFrameMs < 0 && _changes[c].releasedMs >= 0
                    && _frames[f].ms >= _changes[c].releasedMs) {
                    figures.releaseToFirstFrameMs = _frames[f].ms - _changes[c].releasedMs;
                }
            }
            for (size_t f = first + 1; first && f <= last; ++f) {
                figures.largestGapMs = std::max(figures.largestGapMs, _frames[f].ms - _frames[f - 1].ms);
            }
            all.push_back(figures);
        }
        return all;
    }

private:
    QGraphicsView* _view = nullptr;
    std::vector<Frame> _frames;
    std::vector<Change> _changes;
};

FrameLog& frameLog()
{
    static FrameLog log;
    return log;
}

// Notes the end of every update request of the watched window that painted it.
class FrameLogApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && _inUpdate) {
            _painted = true;
        }
        if (event->type() != QEvent::UpdateRequest || !frameLog().watches(receiver) || _inUpdate) {
            return QApplication::notify(receiver, event);
        }
        _inUpdate = true;
        _painted = false;
        const bool done = QApplication::notify(receiver, event);
        _inUpdate = false;
        if (_painted) {
            frameLog().presented();
        }
        return done;
    }

private:
    bool _inUpdate = false;
    bool _painted = false;
};

// Runs the event loop for the given real time.
void spend(qint64 ms)
{
    QEventLoop loop;
    QTimer::singleShot(int(ms), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Journey::Hands windowHands(QGraphicsView* view)
{
    QWidget* viewport = view->viewport();
    const auto at = [view](const QPointF& scenePoint) { return view->mapFromScene(scenePoint); };
    Journey::Hands hands;
    hands.down = [=](const QPointF& point) { QTest::mousePress(viewport, Qt::LeftButton, {}, at(point)); };
    hands.move = [=](const QPointF& point) { QTest::mouseMove(viewport, at(point)); };
    hands.up = [=](const QPointF& point) {
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at(point));
        frameLog().released();
    };
    hands.wait = spend;
    hands.changeBegins = [](const QString& change) { frameLog().begin(change); };
    return hands;
}

// One start of the app in a window on the real clock, led through its first run and more.
bool runApp(bool haveBook, QString& error)
{
    TestDevice device;
    device.screen = SCREEN;
    AppHarness app(device);
    Clock::instance().setManual(false);
    app.showWindow();
    frameLog().watch(app.view());
    Journey journey(app, windowHands(app.view()));
    const bool done = journey.firstRun(haveBook) && (haveBook || (journey.visit() && journey.toursFromHelp()));
    error = journey.error();
    frameLog().watch(nullptr);
    return done;
}

// A plain Graphics View showing one full-window picture, which slides in anew on every
// release of a finger, as the app's slide does (a quarter second, easing out).
class PlainSlide : public QGraphicsView
{
public:
    PlainSlide()
        : _scene(QRectF(QPointF(0, 0), QSizeF(SCREEN)))
    {
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/assets/description/");
        const QStringList pictures = QDir(folder).entryList({QStringLiteral("*.jpg")});
        _picture = _scene.addPixmap(QPixmap(folder + pictures.value(0))
                                        .scaled(SCREEN, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
        setScene(&_scene);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFixedSize(SCREEN);
        setSceneRect(_scene.sceneRect());
        _slide.setDuration(250);
        _slide.setEasingCurve(QEasingCurve::OutQuad);
        _slide.setStartValue(qreal(SCREEN.width()));
        _slide.setEndValue(qreal(0));
        QObject::connect(&_slide, &QVariantAnimation::valueChanged, [this](const QVariant& x) { _picture->setX(x.toReal()); });
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent*) override { _slide.start(); }

private:
    QGraphicsScene _scene;
    QGraphicsPixmapItem* _picture;
    QVariantAnimation _slide;
};

std::vector<FrameLog::Figures> runPlain()
{
    FrameLog& log = frameLog();
    log = FrameLog();
    PlainSlide plain;
    plain.show();
    log.watch(&plain);
    spend(500);
    const Journey::Hands hands = windowHands(&plain);
    const QPointF middle(SCREEN.width() / 2.0, SCREEN.height() / 2.0);
    for (int slide = 0; slide < 10; ++slide) {
        hands.changeBegins(QStringLiteral("plain slide"));
        hands.down(middle);
        spend(48);
        hands.up(middle);
        spend(Journey::REST_MS);
    }
    log.watch(nullptr);
    return log.figures();
}

void BM_WindowFrames(benchmark::State& state)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("no display: run under xvfb-run -a -s \"-screen 0 1080x1920x24\"");
        return;
    }
    std::vector<FrameLog::Figures> app;
    std::vector<FrameLog::Figures> plain;
    for (auto _ : state) {
        for (bool haveBook : {true, false}) {
            frameLog() = FrameLog();
            QString error;
            if (!runApp(haveBook, error)) {
                state.SkipWithError(qPrintable(error));
                return;
            }
            const std::vector<FrameLog::Figures> run = frameLog().figures();
            app.insert(app.end(), run.begin(), run.end());
        }
        plain = runPlain();
    }
    std::printf("%-36s %8s %10s %7s\n", "change", "gap_ms", "release_ms", "frames");
    double worstGap = 0;
    double worstRelease = 0;
    for (const FrameLog::Figures& change : app) {
        std::printf("%-36s %8.1f %10.1f %7d\n", qPrintable(change.name), change.largestGapMs,
                    change.releaseToFirstFrameMs, change.movingFrames);
        worstGap = std::max(worstGap, change.largestGapMs);
        worstRelease = std::max(worstRelease, change.releaseToFirstFrameMs);
    }
    double plainGap = 0;
    double plainRelease = 0;
    for (const FrameLog::Figures& slide : plain) {
        plainGap = std::max(plainGap, slide.largestGapMs);
        plainRelease = std::max(plainRelease, slide.releaseToFirstFrameMs);
    }
    std::printf("%-36s %8.1f %10.1f\n", "plain slide (worst of 10)", plainGap, plainRelease);
    state.counters["gap_ms"] = worstGap;
    state.counters["release_ms"] = worstRelease;
    state.counters["plain_gap_ms"] = plainGap;
    state.counters["plain_release_ms"] = plainRelease;
}
BENCHMARK(BM_WindowFrames)->Unit(benchmark::kMillisecond)->Iterations(1);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    FrameLogApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
