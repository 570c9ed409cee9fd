/*
 * Settles which address the remote content is fetched from. configure() stores an operator's
 * address, and forApp() returns it, or a built-in one when none is stored. PlumleafDiva asks once,
 * in its constructor, so configure() has to run earlier to have an effect.
 */
#include "app/constants/ContentAddress.h"

#include "app/constants/AppConfig.h"
#include "platform/DebugLog.h"
#include "platform/SettingsFile.h"

#include <QUrl>

#include <optional>

namespace {
// The address from one source, or none when it gives none or a bad one (logged).
std::optional<QString> address(const std::optional<QString>& value, const QString& source)
{
    if (!value || value->trimmed().isEmpty()) {
        return std::nullopt;
    }
    const QString text = value->trimmed();
    if (!ContentAddress::isWebAddress(text)) {
        DebugLog::log(QStringLiteral("Content address from %1 ignored, not an http or https address: %2").arg(source, text));
        return std::nullopt;
    }
    DebugLog::log(QStringLiteral("Content address from %1: %2").arg(source, text));
    return text;
}
}

void ContentAddress::configure(const QString& commandLine)
{
    std::optional<QString> chosen = address(commandLine, QStringLiteral("the command line"));
    // A malformed command line address also counts as none, so the settings file still gets its
    // turn.
    if (!chosen) {
        chosen = address(SettingsFile::text(SETTING), QStringLiteral("the settings file"));
    }
    _configured = chosen.value_or(QString());
}

QString ContentAddress::forApp(const QString& appId)
{
    if (!_configured.isEmpty()) {
        return _configured;
    }
    // Any identifier other than the exact production one gets the testing endpoint.
    return appId == AppConfig::APP_PRODUCTION_ID ? AppConfig::PRODUCTION_REMOTE_DATA_URL
                                                 : AppConfig::TESTING_REMOTE_DATA_URL;
}

bool ContentAddress::isWebAddress(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

void ContentAddress::reset()
{
    _configured.clear();
}
