#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Whole-file reads, and atomic whole-file writes: every file the app writes goes through one.
class TextFile
{
public:
    // Replaces the file with bytes through a temporary file; false when it failed (logged).
    static bool write(const QString& path, const QByteArray& bytes);
    // The file's bytes; none when it cannot be read or is larger than maxBytes.
    static std::optional<QByteArray> read(const QString& path, qint64 maxBytes);
};
