#pragma once

#include <QString>

#include <optional>

// Settings an operator or user keeps in "settings.json" (a JSON object) in the platform's
// configuration folders: on Linux ~/.config/<organisation>/<application>/ first, then the same
// place under each system folder ($XDG_CONFIG_DIRS, /etc/xdg by default).
class SettingsFile
{
public:
    static inline const QString FILE_NAME = QStringLiteral("settings.json");

    // The text of a setting from the first settings file that has it; none when no file does.
    // A file that is not a JSON object is logged and skipped.
    static std::optional<QString> text(const QString& key);
    // Looks only in this folder (tests); empty restores the platform's folders.
    static void setFolder(const QString& folder);
};
