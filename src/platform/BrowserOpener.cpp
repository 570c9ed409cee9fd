/*
 * Checks an address and passes it to the desktop's browser, or only adds it to a list while
 * recording is on. The recording flag and the list are shared by the whole process.
 */
#include "platform/BrowserOpener.h"

#include "platform/DebugLog.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
bool& recordingOn()
{
    static bool recording = false;
    return recording;
}
QStringList& openedUrls()
{
    static QStringList urls;
    return urls;
}
}

bool BrowserOpener::open(const QString& url)
{
    // Tolerant parsing encodes stray spaces; only the scheme and host decide what opens.
    const QUrl parsed(url, QUrl::TolerantMode);
    const QString scheme = parsed.scheme().toLower();
    if (!parsed.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || parsed.host().isEmpty()) {
        DebugLog::log(QStringLiteral("Refused to open a non-web address: ") + url);
        return false;
    }
    if (recordingOn()) {
        // Recording comes after the checks, so refused addresses do not appear in the list.
        openedUrls().append(url);
        return true;
    }
    return QDesktopServices::openUrl(parsed);
}

void BrowserOpener::setRecording(bool recording)
{
    recordingOn() = recording;
}

QStringList BrowserOpener::opened()
{
    return openedUrls();
}

void BrowserOpener::clearOpened()
{
    openedUrls().clear();
}
