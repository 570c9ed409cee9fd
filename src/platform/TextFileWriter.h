#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// The file operations every write of the app goes through: an atomic whole-file write, a
// rename that replaces its target, and a removal. Tests install one that fails on purpose
// (a full disk, a process killed at some write).
class TextFileWriter
{
public:
    virtual ~TextFileWriter() = default;

    // Replaces the file with bytes through a temporary file beside it; false when it failed.
    virtual bool write(const QString& path, const QByteArray& bytes);
    // Renames from over to in one step (to is replaced); false when it failed.
    virtual bool rename(const QString& from, const QString& to);
    // Removes the file; false when it is still there.
    virtual bool remove(const QString& path);

    // The writer in use (the file system's unless replaced).
    static TextFileWriter& current();
    // Replaces the writer; null restores the file system's.
    static void setCurrent(std::unique_ptr<TextFileWriter> writer);
};
