#pragma once

#include <QStringList>

// Has the factories make the named screens as stand-ins, so a test does not depend on how
// the screens it leads to are built.
class StandInScreens
{
public:
    static void install(const QStringList& names);
};
