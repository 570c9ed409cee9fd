#include "app/view/AppView.h"

#include "app/constants/AppConfig.h"
#include "app/factory/view/AppViewFactory.h"
#include "app/model/AppModel.h"
#include "app/transition/AppScreenTransition.h"
#include "app/view/AppScreenView.h"
#include "utils/ResizeUtils.h"

#include <QGraphicsScene>

AppView::AppView()
    : Singleton("Singleton: Use getInstance()")
{
}

AppView::~AppView()
{
    for (auto& entry : _screens) {
        entry.second->setParentItem(nullptr);
        delete entry.second;
    }
}

void AppView::setScreen(const QString& name, bool disposeOld, std::shared_ptr<AppScreenTransition> transition)
{
    if (!AppConfig::DO_TRANSITIONS) {
        transition = nullptr;
    }
    if (_transitioning) {
        _waiting = Request{name, disposeOld, std::move(transition)};
        return;
    }
    if (_currentScreen && _currentScreen->screenName() == name) {
        return;
    }
    AppScreenView* previous = _currentScreen;
    auto kept = _screens.find(name);
    if (kept != _screens.end()) {
        _currentScreen = kept->second;
    } else {
        AppScreenView* created = AppViewFactory::createScreen(name);
        ResizeUtils::cover(created, AppConfig::SCREEN_RECT, AppConfig::BOUNDS_RECT);
        _screens[name] = created;
        _currentScreen = created;
        created->init();
        created->pause();
    }
    if (previous) {
        previous->pause();
    }
    AppScreenView* entering = _currentScreen;
    if (transition) {
        _transitioning = true;
        _running = transition;
        transition->doTransition(this, previous, entering, [this, previous, disposeOld] {
            complete(previous, disposeOld);
        });
    } else {
        entering->setParentItem(this);
        complete(previous, disposeOld);
    }
}

void AppView::complete(AppScreenView* previous, bool disposeOld)
{
    _transitioning = false;
    _running = nullptr;
    if (previous) {
        takeOffDisplay(previous);
        if (disposeOld) {
            disposeScreen(previous->screenName());
        }
    }
    if (_currentScreen) {
        _currentScreen->resume();
        if (_currentScreen->parentItem() == this) {
            _currentScreen->setParentItem(nullptr);
            _currentScreen->setParentItem(this);
        }
    }
    if (_waiting) {
        Request request = std::move(*_waiting);
        _waiting.reset();
        // Views mirror models: the view left behind by queued switches goes when its model went.
        const bool modelGone = _currentScreen && !AppModel::getInstance().hasScreen(_currentScreen->screenName());
        setScreen(request.name, modelGone, std::move(request.transition));
    }
}

void AppView::takeOffDisplay(AppScreenView* view)
{
    if (view->scene()) {
        view->scene()->removeItem(view);
    } else {
        view->setParentItem(nullptr);
    }
}

void AppView::disposeScreen(const QString& screenName)
{
    auto found = _screens.find(screenName);
    if (found == _screens.end()) {
        return;
    }
    AppScreenView* view = found->second;
    _screens.erase(found);
    view->dispose();
    view->deleteLater();
}
