/*
 * Keeps screen models by name and moves between them. setScreen puts the old model away, resumes a
 * kept one or has AppModelFactory make one, and then emits screenChange. Disposed models outlive
 * that signal: they go to deleteLater, or wait in a list while holding is on until
 * releaseDisposedModels passes them on.
 */
#include "app/model/AppModel.h"

#include "app/constants/AppScreenName.h"
#include "app/factory/model/AppModelFactory.h"
#include "app/transition/AppScreenTransition.h"
#include "app/view/AppScreenModel.h"

AppModel::AppModel()
    : Singleton("Singleton: Use getInstance()")
{
}

AppModel::~AppModel() = default;

void AppModel::setScreen(const QString& name, bool disposeOld, std::shared_ptr<AppScreenTransition> transition)
{
    // Asking for the screen already shown does nothing: no signal is sent, and disposeOld and the
    // transition are ignored.
    if (_currentScreen && _currentScreen->screenName() == name) {
        return;
    }
    AppScreenModel* oldScreen = _currentScreen;
    std::unique_ptr<AppScreenModel> disposed;
    if (oldScreen) {
        _previousScreenName = oldScreen->screenName();
        if (disposeOld) {
            auto found = _screens.find(_previousScreenName);
            // Taken out of the map before dispose(), so a later visit makes a new model, while
            // this pointer keeps the old one alive for the signal.
            disposed = std::move(found->second);
            _screens.erase(found);
            oldScreen->dispose();
        } else {
            oldScreen->pause();
        }
        // Nothing dangles if making the new screen throws.
        _currentScreen = nullptr;
    }
    auto kept = _screens.find(name);
    if (kept != _screens.end()) {
        _currentScreen = kept->second.get();
        _currentScreen->resume();
    } else {
        std::unique_ptr<AppScreenModel> created = AppModelFactory::createScreen(name);
        _currentScreen = created.get();
        // Stored before init(), so code that init() runs can already find the model by name.
        _screens[name] = std::move(created);
        _currentScreen->init();
    }
    emit screenChange(AppScreenChangeEvent(_currentScreen, oldScreen, disposeOld, std::move(transition)));
    // A disposed model may still be read by listeners of the announcement; free it afterwards.
    if (disposed) {
        if (_holdingDisposed) {
            _disposed.push_back(std::move(disposed));
        } else {
            disposed.release()->deleteLater();
        }
    }
}

AppScreenModel* AppModel::screen(const QString& name) const
{
    const auto found = _screens.find(name);
    return found == _screens.end() ? nullptr : found->second.get();
}

void AppModel::releaseDisposedModels()
{
    _holdingDisposed = false;
    for (std::unique_ptr<AppScreenModel>& model : _disposed) {
        model.release()->deleteLater();
    }
    _disposed.clear();
}

QString AppModel::getPreviousScreenName()
{
    // The first switch has no old screen to record, so the name is still empty after it and "home"
    // stands in.
    if (_previousScreenName.isEmpty()) {
        _previousScreenName = AppScreenName::HOME;
    }
    return _previousScreenName;
}
