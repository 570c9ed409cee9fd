#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

// Facts about the device the app runs on. Injected in tests.
struct DeviceFacts
{
    QString osName;
    QSize fullScreenSize;
    QRect visibleBounds;
    QString appId;
    QString appVersion;
};

// The device: its facts and its activation and deactivation notifications.
class Device : public QObject
{
    Q_OBJECT
public:
    static Device& instance();

    const DeviceFacts& facts() const { return _facts; }
    void setFacts(const DeviceFacts& facts) { _facts = facts; }
    QString osName() const { return _facts.osName; }
    QSize fullScreenSize() const { return _facts.fullScreenSize; }
    QRect visibleBounds() const { return _facts.visibleBounds; }
    QString appId() const { return _facts.appId; }
    QString appVersion() const { return _facts.appVersion; }

    // The facts of this desktop: a portrait phone-shaped window of the given size.
    static DeviceFacts desktopFacts(const QSize& windowSize);

    // The window took a new size, or moved to a screen of another density: the device's
    // screen and its visible area are now the window's size.
    void resizeScreen(const QSize& size);

    // Follows the application's active state (the app calls this once).
    void watchApplicationState();
    // Announces the app coming to the foreground or going to the background.
    void notifyActivated() { emit activated(); }
    void notifyDeactivated() { emit deactivated(); }

signals:
    // The screen's size or density changed.
    void screenResized();
    void activated();
    void deactivated();

private:
    Device() = default;
    DeviceFacts _facts;
    bool _active = true;
};
