/*
 * Carries out file writes, renames and removals behind one replaceable instance, which current()
 * creates on demand.
 */
#include "platform/TextFileWriter.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {
std::unique_ptr<TextFileWriter>& slot()
{
    static std::unique_ptr<TextFileWriter> writer;
    return writer;
}
}

bool TextFileWriter::write(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // If opening or writing falls short, commit() is skipped and QSaveFile discards its temporary,
    // leaving the old file untouched.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool TextFileWriter::rename(const QString& from, const QString& to)
{
    // QFile::rename refuses an existing target; rename(2) replaces it atomically.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool TextFileWriter::remove(const QString& path)
{
    // A file that was already absent counts as removed.
    return QFile::remove(path) || !QFile::exists(path);
}

TextFileWriter& TextFileWriter::current()
{
    if (!slot()) {
        slot() = std::make_unique<TextFileWriter>();
    }
    return *slot();
}

void TextFileWriter::setCurrent(std::unique_ptr<TextFileWriter> writer)
{
    // Destroys the previous writer, so references obtained from current() end here.
    slot() = std::move(writer);
}
