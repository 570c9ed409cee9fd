#pragma once

// Drives the real app through every screen and modal a user can reach, by finger
// input through the scene, on any phone shape. Controls are found through the scene
// (by type, text or key) at their current scene position, and tapped at a point where
// the stage's hit test reaches them, so the same tour works wherever a layout puts them.

#include "AppHarness.h"
#include "SceneItems.h"

#include <QGraphicsItem>
#include <QPointingDevice>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class ShoppingListScreenView;

class ScreenTour
{
public:
    // Called at each state with its name, while the state is on display.
    using Visit = std::function<void(const QString& state)>;

    // Every state the tour reaches, in the order it reaches them.
    static QStringList stateNames();
    // The phone shapes the audits run on: tall phones, 9:16, and short screens.
    static QList<QSize> auditShapes();

    // Builds the app on the device (not started yet); today is fixed on the app's clock.
    explicit ScreenTour(const TestDevice& device);
    ~ScreenTour();

    // Seeds the storage folder (cached remote content with home buttons, More links
    // and ingredient tips), starts the app and walks through every state. Returns
    // whether every state was reached; errors() says where it went wrong.
    bool run(const Visit& visit);
    const QStringList& errors() const { return _errors; }
    // The states visited so far.
    const QStringList& visited() const { return _visited; }

    // Every tap, drag and swipe of the tour goes through the window as the touchscreen's
    // touches instead of straight to the stage (the window is shown for it).
    void useTouch(QPointingDevice* touchscreen);
    // Shows the app in its window (offscreen) once it starts, so that the window can be resized.
    void showWindow() { _inWindow = true; }
    // Gives the window another size; the app lays itself out again once the size has rested.
    void resizeWindow(const QSize& size);
    // A finger through the tour's input: down, moved and up at scene points.
    void fingerDown(const QPointF& scenePoint);
    void fingerMove(const QPointF& scenePoint);
    void fingerUp(const QPointF& scenePoint);

    // Taps the item where a finger can, scrolling it into view first when it lies below the screen.
    bool tap(const QGraphicsItem* item, const QString& what);

    AppHarness& app() { return *_app; }
    const TestDevice& device() const { return _device; }
    // The device's pixel rectangle, in scene units (the stage shows the scene 1:1).
    QRectF deviceRect() const;

    // The window's picture as the view shows it on a device of the given pixel ratio:
    // its size in logical pixels times ratio.
    QImage render(qreal ratio = 1) const;
    // Saves the window's picture as <state>-<W>x<H>.png in the folder; returns the path.
    QString saveRender(const QString& folder, const QString& state) const;

    // Scene helpers, usable from tests on any running app.
    // Whether item is ancestor or the same as descendant.
    static bool contains(const QGraphicsItem* item, const QGraphicsItem* descendant);
    // The item's scene rectangle: itself and its visible descendants.
    static QRectF sceneRect(const QGraphicsItem* item);
    // A scene point inside the device rectangle where the stage's hit test reaches item
    // (or a descendant of it); none when no part of it on screen can be touched.
    std::optional<QPointF> tapPoint(const QGraphicsItem* item) const;

    static constexpr qint64 SLIDE_MS = 500;

private:
    void seed();
    // Steps of the tour; each returns false (with an error recorded) when it cannot go on.
    bool firstRun();
    bool mealsList();
    bool mealsCalendar();
    bool shopping();
    bool helpAndMore();
    // Adds an own item and leaves a staple off the open list.
    bool ownItemAndStaples();

    void at(const QString& state);
    bool fail(const QString& what);
    bool expectScreen(const QString& name, qint64 limitMs = 3000);
    bool waitFor(const std::function<bool()>& condition, qint64 limitMs);
    void scrollIntoView(const QGraphicsItem* item);
    bool tapScene(const QPointF& scenePoint);
    // Taps the first visible control of type T on the current screen with the text.
    template <typename T>
    bool tapText(const QString& text);
    bool back();
    bool backTo(const QString& screen);
    void swipeLeft();
    bool goHome();
    bool chooseOptionsUntil(const QString& screen);

    TestDevice _device;
    std::unique_ptr<AppHarness> _app;
    QPointingDevice* _touchscreen = nullptr;
    bool _inWindow = false;
    Visit _visit;
    QStringList _errors;
    QStringList _visited;
};
