/*
 * Keeps log lines in one list for the whole process and prints each to stderr while echo is on.
 * The list grows until clear() empties it.
 */
#include "platform/DebugLog.h"

#include <cstdio>

namespace {
QStringList& keptLines()
{
    static QStringList lines;
    return lines;
}
bool& echoOn()
{
    static bool echo = true;
    return echo;
}
}

void DebugLog::log(const QString& line)
{
    keptLines().append(line);
    if (echoOn()) {
        std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    }
}

QStringList DebugLog::lines()
{
    return keptLines();
}

void DebugLog::clear()
{
    keptLines().clear();
}

bool DebugLog::contains(const QString& text)
{
    for (const QString& line : keptLines()) {
        // The match is case-sensitive and within a single line.
        if (line.contains(text)) {
            return true;
        }
    }
    return false;
}

void DebugLog::setEcho(bool echo)
{
    echoOn() = echo;
}
