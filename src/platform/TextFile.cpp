/*
 * Writes whole files through the current TextFileWriter and reads them through a POSIX descriptor,
 * logging failures of both. A read opens, checks type and size, then loops until end of file,
 * keeping to the bound even if the file changes.
 */
#include "platform/TextFile.h"

#include "platform/DebugLog.h"
#include "platform/TextFileWriter.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Closes the descriptor when it goes.
struct Descriptor
{
    int fd;
    ~Descriptor()
    {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};
}

bool TextFile::write(const QString& path, const QByteArray& bytes)
{
    if (!TextFileWriter::current().write(path, bytes)) {
        DebugLog::log(QStringLiteral("TextFile: cannot write ") + path);
        return false;
    }
    return true;
}

std::optional<QByteArray> TextFile::read(const QString& path, qint64 maxBytes, ReadError* error)
{
    const auto fail = [&](ReadError why) -> std::optional<QByteArray> {
        if (error) {
            *error = why;
        }
        DebugLog::log(QStringLiteral("TextFile: cannot read ") + path);
        return std::nullopt;
    };
    // Non-blocking, so a FIFO's open returns at once; it is refused as not regular below.
    const Descriptor file{::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    struct stat facts{};
    // Checked on the open descriptor, not the path, so the file examined is the one read.
    if (file.fd < 0 || ::fstat(file.fd, &facts) != 0 || !S_ISREG(facts.st_mode)) {
        return fail(ReadError::Unreadable);
    }
    if (facts.st_size > maxBytes) {
        return fail(ReadError::TooLarge);
    }
    QByteArray bytes;
    bytes.resize(qsizetype(facts.st_size) + 1);
    qint64 filled = 0;
    // One byte past the size seen: a file that grew meanwhile is caught.
    while (filled < bytes.size()) {
        const ssize_t got = ::read(file.fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0) {
            return fail(ReadError::Unreadable);
        }
        // End of file, which may come before the size seen; an empty file gives empty bytes, not
        // nullopt.
        if (got == 0) {
            break;
        }
        filled += got;
        if (filled > maxBytes) {
            return fail(ReadError::TooLarge);
        }
        if (filled == bytes.size()) {
            // The buffer is full but within the bound, so it grows by at least one byte. With
            // maxBytes 10 and a size seen of 8, it goes from 9 to 11 bytes; filling the eleventh
            // proves the file too large.
            bytes.resize(std::min<qint64>(maxBytes + 1, bytes.size() * 2));
        }
    }
    bytes.resize(filled);
    if (error) {
        *error = ReadError::None;
    }
    return bytes;
}
