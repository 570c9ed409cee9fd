/*
 * Keeps the device's facts in one shared object and turns window and application changes into
 * signals. resizeScreen() updates the facts before it signals, so listeners already read the new
 * size.
 */
#include "platform/Device.h"

#include <QGuiApplication>
#include <QSysInfo>

#ifndef DIVA_APP_ID
#define DIVA_APP_ID "com.quillmarsh.pldiet"
#endif

Device& Device::instance()
{
    static Device* device = new Device;
    return *device;
}

DeviceFacts Device::desktopFacts(const QSize& windowSize)
{
    DeviceFacts facts;
    facts.osName = QSysInfo::prettyProductName();
    facts.fullScreenSize = windowSize;
    facts.visibleBounds = QRect(QPoint(0, 0), windowSize);
    facts.appId = QStringLiteral(DIVA_APP_ID);
    facts.appVersion = QStringLiteral(DIVA_APP_VERSION);
    return facts;
}

void Device::resizeScreen(const QSize& size)
{
    _facts.fullScreenSize = size;
    _facts.visibleBounds = QRect(QPoint(0, 0), size);
    emit screenResized();
}

void Device::watchApplicationState()
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        const bool active = state == Qt::ApplicationActive;
        // Qt has several states besides active, so a move from inactive to hidden gives false
        // twice; only a real flip emits. _active starts true, so a first report of active emits
        // nothing.
        if (active == _active) {
            return;
        }
        _active = active;
        if (active) {
            emit activated();
        } else {
            emit deactivated();
        }
    });
}
