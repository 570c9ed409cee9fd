#pragma once

#include "platform/TextFileWriter.h"

#include <QStringList>

#include <memory>

// A file writer that records every operation and fails on purpose: from the operation with the
// given number on (a process killed there: it and everything after it never happen), or every
// write (a full disk: renames and removals still work).
class FailingFileWriter : public TextFileWriter
{
public:
    enum class Mode
    {
        KilledAt,
        DiskFull,
    };

    FailingFileWriter(Mode mode, int failFrom)
        : _mode(mode)
        , _failFrom(failFrom)
    {
    }

    bool write(const QString& path, const QByteArray& bytes) override
    {
        return attempt(QStringLiteral("write ") + path, true) && TextFileWriter::write(path, bytes);
    }
    bool rename(const QString& from, const QString& to) override
    {
        return attempt(QStringLiteral("rename ") + from, false) && TextFileWriter::rename(from, to);
    }
    bool remove(const QString& path) override
    {
        return attempt(QStringLiteral("remove ") + path, false) && TextFileWriter::remove(path);
    }

    // Installs a writer and returns it (owned by TextFileWriter).
    static FailingFileWriter& install(Mode mode, int failFrom = 0)
    {
        auto writer = std::make_unique<FailingFileWriter>(mode, failFrom);
        FailingFileWriter& installed = *writer;
        TextFileWriter::setCurrent(std::move(writer));
        return installed;
    }

    // Every operation asked for, done or not, in order.
    QStringList operations;

private:
    bool attempt(const QString& operation, bool isWrite)
    {
        operations << operation;
        if (_mode == Mode::DiskFull) {
            return !isWrite;
        }
        return operations.size() <= _failFrom;
    }

    Mode _mode;
    int _failFrom;
};
