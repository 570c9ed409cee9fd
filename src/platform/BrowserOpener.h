#pragma once

#include <QString>
#include <QStringList>

// Opens web addresses in the system browser: http and https only.
class BrowserOpener
{
public:
    // Opens the address; anything but http or https is refused with a debug-log line.
    // Returns whether it was opened.
    static bool open(const QString& url);
    // Tests: record addresses instead of opening a browser.
    static void setRecording(bool recording);
    static QStringList opened();
    static void clearOpened();
};
