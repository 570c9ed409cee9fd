/*
 * Reads whole files up to a size limit, and writes them so that a failed write leaves the old file
 * in place.
 */
#include "platform/TextFile.h"

#include "platform/DebugLog.h"

#include <QFile>
#include <QSaveFile>

bool TextFile::write(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        DebugLog::log(QStringLiteral("TextFile: cannot write ") + path);
        return false;
    }
    return true;
}

std::optional<QByteArray> TextFile::read(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxBytes) {
        DebugLog::log(QStringLiteral("TextFile: cannot read ") + path);
        return std::nullopt;
    }
    // Asks for one byte more than allowed, so a file that grew after the size check is still
    // refused.
    QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes) {
        return std::nullopt;
    }
    return bytes;
}
