#pragma once

#include <QString>

#include <memory>

class AppScreenModel;

// Makes a screen model by screen name.
class AppModelFactory
{
public:
    // Throws std::invalid_argument("Invalid app screen name") for an unknown name.
    static std::unique_ptr<AppScreenModel> createScreen(const QString& name);
};
