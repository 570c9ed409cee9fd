#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class AppScreenView;
class PlumleafDiva;
class Stage;
class StageView;

// The device a test runs the app on.
struct TestDevice
{
    QString osName = QStringLiteral("Android 14");
    QSize screen = QSize(640, 1136);
    // The visible bounds; empty means the whole screen.
    QRect visible;
    QString appId = QStringLiteral("com.quillmarsh.pldiet");
};

// Runs the whole app in a test: injected device facts, a temporary storage
// folder, the manual clock, input at canvas points through the scene, PNG output.
class AppHarness
{
public:

    // Resets every process-wide state, then starts the app on the given device.
    explicit AppHarness(const TestDevice& device = TestDevice());
    AppHarness(const TestDevice& device, bool start);
    ~AppHarness();

    // Starts the app (when built without starting), e.g. after seeding the storage folder.
    void start();
    // Ends the app and starts it again on the same storage folder, as a relaunch does.
    void restart();

    // Resets singletons, the clock (manual, at 0), the debug log, keys and recorded browser opens.
    static void resetProcessState();

    // Shows the window (offscreen), as the app's own start does.
    void showWindow();
    // Gives the shown window another size, as a phone's shell or a desktop user does.
    void resizeWindow(const QSize& size);

    // Moves the manual clock on, firing timers and frames in order.
    void advance(qint64 ms);
    // Runs the event loop until the condition holds (network replies), advancing no time.
    // Fails the test after the given real-time limit.
    bool processUntil(const std::function<bool()>& condition, int limitMs = 10000);

    // Finger input at canvas points of the current screen.
    void press(const QPointF& canvasPoint);
    void move(const QPointF& canvasPoint);
    void release(const QPointF& canvasPoint);
    void tap(const QPointF& canvasPoint);
    // A drag from one point to another in the given time, in steps of one frame.
    void drag(const QPointF& from, const QPointF& to, qint64 ms);
    // A key press with the app's key code; returns whether its default action was prevented.
    bool pressKey(int keyCode);

    // Device pixels of a canvas point of the current screen.
    QPointF toScene(const QPointF& canvasPoint) const;

    QString currentScreenName() const;
    AppScreenView* currentView() const;
    Stage* stage() const { return _stage.get(); }
    StageView* view() const { return _view.get(); }
    QString storagePath() const { return _storage.path(); }

    // The window's picture now.
    QImage render() const;
    // The same as the window paints it, through the view: what lies out of the view's sight is
    // left out (render() draws whatever the scene holds there).
    QImage renderWindow() const;
    // Saves the window's picture as PNG; returns the path.
    QString savePng(const QString& name) const;

private:
    void stop();

    TestDevice _device;
    QTemporaryDir _storage;
    std::unique_ptr<Stage> _stage;
    std::unique_ptr<StageView> _view;
    PlumleafDiva* _root = nullptr;
};
