#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class AppScreenView;

// Makes a screen view by screen name.
class AppViewFactory
{
public:
    // Throws std::invalid_argument("Invalid app screen name") for an unknown name.
    static AppScreenView* createScreen(const QString& name);
    // The library bitmaps the named screen shows first, for a screen that leads to it to draw
    // ahead; empty when it has none.
    static QStringList firstBitmaps(const QString& name);
    // Tests: makes screens for names the maker answers (a null result falls back to the app's screens).
    static void setTestMaker(std::function<AppScreenView*(const QString&)> maker);
};
