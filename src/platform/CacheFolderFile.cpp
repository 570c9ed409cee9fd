/*
 * Reads and replaces a single cache file with POSIX calls. For reading, openAtMost must succeed
 * before read or touch can do anything, and the descriptor stays open until remove or the
 * destructor closes it. Writing doesn't use that descriptor: it fills a new temporary beside the
 * target and renames it into place. A reader therefore sees either the old file or the complete
 * new one.
 */
#include "platform/CacheFolderFile.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int TEMPORARY_TRIES = 8;

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// Six random letters and digits, as temporary names end.
QString randomSuffix()
{
    static const char LETTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i) {
        // Subtracting one leaves out the string's terminating zero.
        suffix += QLatin1Char(LETTERS[QRandomGenerator::global()->bounded(int(sizeof(LETTERS) - 1))]);
    }
    return suffix;
}

// A single write call may take only part of the bytes, so the loop advances by what was taken. An
// interrupted call is repeated; any other failure ends it.
bool writeAll(int descriptor, QByteArrayView bytes)
{
    const char* data = bytes.data();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, data, size_t(left));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}
}

CacheFolderFile::CacheFolderFile(const QString& path)
    : _path(path)
{
}

CacheFolderFile::~CacheFolderFile()
{
    if (_descriptor >= 0) {
        ::close(_descriptor);
    }
}

std::optional<qint64> CacheFolderFile::openAtMost(qint64 bytes)
{
    // Not following a link, and not waiting for a pipe's writer or a device.
    _descriptor = ::open(native(_path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (_descriptor < 0) {
        // With O_NOFOLLOW, a link at the path fails with ELOOP and is removed. Other open errors,
        // such as a missing file, leave the path alone.
        if (errno == ELOOP) {
            remove();
        }
        return std::nullopt;
    }
    struct stat facts = {};
    // Asks about the open descriptor rather than the path, so the answer describes the very file
    // that will be read. A size equal to the limit is accepted.
    if (::fstat(_descriptor, &facts) != 0 || !S_ISREG(facts.st_mode) || facts.st_size > bytes) {
        remove();
        return std::nullopt;
    }
    return qint64(facts.st_size);
}

bool CacheFolderFile::read(char* data, qint64 size)
{
    while (_descriptor >= 0 && size > 0) {
        const ssize_t got = ::read(_descriptor, data, size_t(size));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // Zero means the file ended before size bytes arrived, which counts as failure; data may
        // then be partly filled.
        if (got <= 0) {
            return false;
        }
        data += got;
        size -= got;
    }
    return _descriptor >= 0;
}

void CacheFolderFile::touch()
{
    if (_descriptor >= 0) {
        ::futimens(_descriptor, nullptr);
    }
}

void CacheFolderFile::remove()
{
    if (_descriptor >= 0) {
        ::close(_descriptor);
        _descriptor = -1;
    }
    ::unlink(native(_path).constData());
}

bool CacheFolderFile::write(std::initializer_list<QByteArrayView> parts)
{
    // O_EXCL creates a new file and never follows a link; the rename then replaces whatever
    // stands at the path (a link included) as one directory entry.
    QByteArray temporary;
    int descriptor = -1;
    for (int attempt = 0; attempt < TEMPORARY_TRIES && descriptor < 0; ++attempt) {
        // Staying in the target's folder keeps the rename within one file system, where it is
        // atomic.
        temporary = native(_path + u'.' + randomSuffix());
        descriptor = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        // Only a name already taken is worth another try with a new suffix.
        if (descriptor < 0 && errno != EEXIST) {
            return false;
        }
    }
    if (descriptor < 0) {
        return false;
    }
    bool written = true;
    for (QByteArrayView part : parts) {
        written = written && writeAll(descriptor, part);
    }
    // close comes first in the condition so that it runs even after a failed write; its own
    // failure also counts.
    written = ::close(descriptor) == 0 && written;
    if (!written || ::rename(temporary.constData(), native(_path).constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

bool CacheFolderFile::isTemporary(const QString& fileName)
{
    // The original name must have exactly one dot: "tile.png.aB3xY9" matches, while "tile.png" and
    // "tile.aB3xY9" don't.
    static const QRegularExpression pattern(QStringLiteral("^[^.]+\\.[A-Za-z0-9]+\\.[A-Za-z0-9]{6}$"));
    return pattern.match(fileName).hasMatch();
}
