#pragma once

#include <QString>

#include <functional>

#include <memory>

class AppScreenModel;

// Makes a screen model by screen name.
class AppModelFactory
{
public:
    // Throws std::invalid_argument("Invalid app screen name") for an unknown name.
    static std::unique_ptr<AppScreenModel> createScreen(const QString& name);
    // Tests: makes screens for names the maker answers (a null result falls back to the app's screens).
    static void setTestMaker(std::function<std::unique_ptr<AppScreenModel>(const QString&)> maker);
};
