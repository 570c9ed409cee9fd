#pragma once

#include <QString>
#include <QStringList>

// The app's diagnostic log: plain lines, no levels. Lines also go to stderr.
class DebugLog
{
public:
    // Appends one line.
    static void log(const QString& line);
    // Every line written since start or the last clear().
    static QStringList lines();
    // Forgets the kept lines (tests).
    static void clear();
    // Whether any kept line contains the given text.
    static bool contains(const QString& text);
    // Turns the stderr echo on or off (tests keep it off for quiet runs).
    static void setEcho(bool echo);
};
