#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Whole-file reads, and atomic whole-file writes: every file the app writes goes through one.
class TextFile
{
public:
    enum class ReadError
    {
        None,
        // Missing, not a regular file (a folder, a FIFO, a device), or unreadable.
        Unreadable,
        // A regular file larger than the bound.
        TooLarge,
    };

    // Replaces the file with bytes through a temporary file; false when it failed (logged).
    static bool write(const QString& path, const QByteArray& bytes);
    // The bytes of a regular file of at most maxBytes; none otherwise (and why in error). Never
    // blocks: the file is opened without waiting and checked before anything is read.
    static std::optional<QByteArray> read(const QString& path, qint64 maxBytes, ReadError* error = nullptr);
};
