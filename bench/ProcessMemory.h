#pragma once

#include <QByteArray>
#include <QFile>

// A memory figure of this process from /proc/self/status, in MiB (0 where there is none):
// "VmHWM:" its peak resident memory, "VmRSS:" what is resident now.
inline double processMiB(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field)) {
            return line.mid(field.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
        }
    }
    return 0;
}
