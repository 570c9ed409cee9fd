#include "platform/StorageFolderSwitch.h"

#include "platform/DebugLog.h"
#include "platform/TextFile.h"
#include "platform/TextFileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {
// The marker names a few files.
constexpr qint64 MAX_MARKER_BYTES = 64 * 1024;

// A temporary of an atomic write: a file's name and the six letters or digits the writer adds,
// where the file is there (or is a local store, or a new file of a change, which may be not).
bool isWriteTemporary(const QDir& folder, const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^(.+)\\.[A-Za-z0-9]{6}$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch()) {
        return false;
    }
    const QString written = match.captured(1);
    return written.endsWith(StorageFolderSwitch::INCOMING) || written.endsWith(QStringLiteral(".localstore.json"))
        || QFileInfo(folder.filePath(written)).isFile();
}
}

bool StorageFolderSwitch::replace(const QString& folder, const Files& files)
{
    const QDir dir(folder);
    TextFileWriter& writer = TextFileWriter::current();
    QStringList names;
    const auto undo = [&] {
        for (const QString& name : names) {
            writer.remove(dir.filePath(name + INCOMING));
        }
        return false;
    };
    for (const auto& [name, bytes] : files) {
        names << name;
        if (!writer.write(dir.filePath(name + INCOMING), bytes)) {
            DebugLog::log(QStringLiteral("StorageFolderSwitch: cannot write the new ") + name);
            return undo();
        }
    }
    if (!writer.write(dir.filePath(MARKER), QJsonDocument(QJsonArray::fromStringList(names)).toJson(QJsonDocument::Compact))) {
        DebugLog::log(QStringLiteral("StorageFolderSwitch: cannot write the marker; nothing changed"));
        return undo();
    }
    complete(folder, names);
    return true;
}

void StorageFolderSwitch::settle(const QString& folder)
{
    const QDir dir(folder);
    const QString marker = dir.filePath(MARKER);
    if (QFileInfo::exists(marker)) {
        const std::optional<QByteArray> bytes = TextFile::read(marker, MAX_MARKER_BYTES);
        const QJsonDocument listed = bytes ? QJsonDocument::fromJson(*bytes) : QJsonDocument();
        QStringList names;
        for (const QJsonValue& name : listed.array()) {
            // Only plain names of this folder.
            if (name.isString() && !name.toString().isEmpty() && !name.toString().contains(u'/')) {
                names << name.toString();
            }
        }
        DebugLog::log(QStringLiteral("StorageFolderSwitch: completing an interrupted change of ") + names.join(u' '));
        complete(folder, names);
    }
    // Without a marker the change never took effect: its new files go.
    if (QFileInfo::exists(marker)) {
        removeStrays(folder);
        return;
    }
    for (const QFileInfo& left : dir.entryInfoList({u'*' + INCOMING}, QDir::Files | QDir::Hidden | QDir::System)) {
        DebugLog::log(QStringLiteral("StorageFolderSwitch: dropping the unfinished ") + left.fileName());
        TextFileWriter::current().remove(left.filePath());
    }
    removeStrays(folder);
}

void StorageFolderSwitch::complete(const QString& folder, const QStringList& names)
{
    const QDir dir(folder);
    TextFileWriter& writer = TextFileWriter::current();
    bool whole = true;
    for (const QString& name : names) {
        const QString incoming = dir.filePath(name + INCOMING);
        // One already renamed by an earlier, interrupted completion is in place.
        if (QFileInfo::exists(incoming) && !writer.rename(incoming, dir.filePath(name))) {
            DebugLog::log(QStringLiteral("StorageFolderSwitch: cannot put the new ") + name + QStringLiteral(" in place"));
            whole = false;
        }
    }
    // Kept while a file is not in place, so that the next start completes it.
    if (whole) {
        writer.remove(dir.filePath(MARKER));
    }
}

void StorageFolderSwitch::removeStrays(const QString& folder)
{
    const QDir dir(folder);
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (isWriteTemporary(dir, file.fileName())) {
            DebugLog::log(QStringLiteral("StorageFolderSwitch: removing the temporary ") + file.fileName());
            TextFileWriter::current().remove(file.filePath());
        }
    }
}
