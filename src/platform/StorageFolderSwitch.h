#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// Replaces several files of a folder as one change. Each new file is first written whole
// beside its old one ("<name>.incoming"); then a marker naming them ("storage-switch.json") is
// written, which is the moment the change takes effect; then each is renamed over its old one
// and the marker goes. settle(), run before the folder's files are read at start-up, completes
// a change whose marker exists and drops the new files of one that has none, so a process
// killed at any point leaves the old files or the new ones, never a mix. It also removes the
// temporaries that interrupted writes leave.
class StorageFolderSwitch
{
public:
    // File name inside the folder -> its new bytes.
    using Files = QList<std::pair<QString, QByteArray>>;

    static inline const QString MARKER = QStringLiteral("storage-switch.json");
    static inline const QString INCOMING = QStringLiteral(".incoming");

    // Puts every file in place, or none of them: false when a new file or the marker could not
    // be written, and then the folder is as it was.
    static bool replace(const QString& folder, const Files& files);
    // Completes or rolls back an interrupted replace, and removes write temporaries.
    static void settle(const QString& folder);

private:
    static void complete(const QString& folder, const QStringList& names);
    static void removeStrays(const QString& folder);
};
