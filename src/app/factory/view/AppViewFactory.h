#pragma once

#include <QString>

class AppScreenView;

// Makes a screen view by screen name.
class AppViewFactory
{
public:
    // Throws std::invalid_argument("Invalid app screen name") for an unknown name.
    static AppScreenView* createScreen(const QString& name);
};
