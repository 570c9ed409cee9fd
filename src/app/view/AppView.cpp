/*
 * Keeps the built views by screen name and puts the current one on the display. setScreen() finds
 * or builds the view, and complete() finishes the switch, either at once or as the transition's
 * callback. While a transition runs, a new switch waits in _waiting, the disposal of a view it
 * shows in _disposeAfterSlide and a relayout in _relayoutAfterSlide; complete() takes them up in
 * the order disposals, switch, relayout. The views, their models and their kept places are held in
 * maps with the same key, which have to stay in step.
 */
#include "app/view/AppView.h"

#include "app/constants/AppConfig.h"
#include "app/factory/view/AppViewFactory.h"
#include "app/model/AppModel.h"
#include "app/transition/AppScreenTransition.h"
#include "app/view/AppScreenView.h"
#include "platform/KeyInput.h"
#include "platform/Stage.h"
#include "utils/ResizeUtils.h"

#include <QGraphicsScene>

#include <utility>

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
    // Tested after the queueing, so a waiting request is compared with the screen that is current
    // when its turn comes.
    if (_currentScreen && _currentScreen->screenName() == name) {
        return;
    }
    _leaving = _currentScreen;
    auto kept = _screens.find(name);
    if (kept != _screens.end()) {
        _currentScreen = kept->second;
    } else {
        AppScreenView* created = AppViewFactory::createScreen(name);
        ResizeUtils::cover(created, AppConfig::SCREEN_RECT, AppConfig::BOUNDS_RECT);
        _screens[name] = created;
        _builtOn[name] = AppModel::getInstance().screen(name);
        _currentScreen = created;
        created->init();
        if (auto place = _places.find(name); place != _places.end()) {
            // The null test matters: two models that are both gone would otherwise count as the
            // same one. A place that matches stays in the map, since complete() still needs it for
            // the scrolling.
            if (place->second.model && place->second.model == _builtOn[name]) {
                place->second.place.restoreOwnInto(created);
            } else {
                _places.erase(place);
            }
        }
        // A new view enters paused, and complete() resumes it just as it does a kept one.
        created->pause();
    }
    if (_leaving) {
        _leaving->pause();
    }
    AppScreenView* entering = _currentScreen;
    if (transition) {
        // All of this must be in place before doTransition(), as a transition may run its callback
        // within that call.
        _transitioning = true;
        _running = transition;
        // Both views stay alive until the slide ends: so do their models, and no input
        // reaches either of them meanwhile.
        AppModel::getInstance().holdDisposedModels();
        Stage::setMouseChildren(this, false);
        // Neither title bar listens while both views are paused: Back must not leave the app.
        _backDuringSlide = KeyInput::instance().subscribe([](KeyEvent& event) {
            if (event.keyCode() == KeyInput::BACK) {
                event.preventDefault();
                event.stopImmediatePropagation();
            }
        });
        transition->doTransition(this, _leaving, entering, [this, disposeOld] { complete(disposeOld); });
        emit displayChanged();
    } else {
        entering->setParentItem(this);
        complete(disposeOld);
    }
}

void AppView::complete(bool disposeOld)
{
    _transitioning = false;
    _running = nullptr;
    Stage::setMouseChildren(this, true);
    _backDuringSlide.reset();
    if (AppScreenView* previous = _leaving) {
        _leaving = nullptr;
        takeOffDisplay(previous);
        if (disposeOld) {
            disposeScreen(previous->screenName());
        }
    }
    const QStringList asked = std::exchange(_disposeAfterSlide, {});
    for (const QString& name : asked) {
        disposeScreen(name);
    }
    // A view whose model went with a queued switch is left at once, without resuming.
    const bool replaced = _currentScreen && outlivedItsModel(_currentScreen);
    if (_currentScreen && !replaced) {
        _currentScreen->resume();
        // Attaching the view anew makes it the last of its siblings, so it is drawn above those
        // with the same z value.
        if (_currentScreen->parentItem() == this) {
            _currentScreen->setParentItem(nullptr);
            _currentScreen->setParentItem(this);
        }
        // A view built afresh by a relayout scrolls back to where its predecessor was.
        if (auto place = _places.find(_currentScreen->screenName()); place != _places.end()) {
            place->second.place.restoreScrollingInto(_currentScreen);
            _places.erase(place);
        }
    }
    if (_waiting) {
        // The request is moved out first because setScreen() may start a slide or run complete()
        // again, and must find _waiting free.
        Request request = std::move(*_waiting);
        _waiting.reset();
        // setScreen() returns at once for the name already current, so a view with an outdated
        // model needs this path to be replaced.
        if (replaced && _currentScreen->screenName() == request.name) {
            rebuildCurrent();
        } else {
            // Views mirror models: the view left behind by queued switches goes when its model went.
            setScreen(request.name, replaced, std::move(request.transition));
        }
    }
    // The queued switch may have started another slide. The held models and the relayout then wait
    // for the complete() of that slide.
    if (!_transitioning) {
        AppModel::getInstance().releaseDisposedModels();
        emit displayChanged();
        if (std::exchange(_relayoutAfterSlide, false)) {
            relayout();
        }
    }
}

void AppView::relayout()
{
    if (_transitioning) {
        _relayoutAfterSlide = true;
        return;
    }
    QStringList kept;
    for (const auto& entry : _screens) {
        kept << entry.first;
    }
    // Runs over a copy of the names, since disposeScreen() erases from _screens.
    for (const QString& name : kept) {
        AppScreenView* view = _screens[name];
        if (view == _currentScreen) {
            continue;
        }
        // The place is read while the view still exists but stored only after disposeScreen(),
        // which erases any place under that name.
        KeptPlace place{ScreenPlace::of(view), _builtOn[name]};
        disposeScreen(name);
        _places[name] = place;
    }
    if (AppScreenView* old = _currentScreen) {
        const QString name = old->screenName();
        KeptPlace place{ScreenPlace::of(old), _builtOn[name]};
        takeOffDisplay(old);
        disposeScreen(name);
        _places[name] = place;
        // Without this, setScreen() would see the same name as current and return without building
        // anything.
        _currentScreen = nullptr;
        setScreen(name, false, nullptr);
    }
}

bool AppView::coversBackground() const
{
    if (!_currentScreen || !_currentScreen->coversBackground()) {
        return false;
    }
    // During a slide both views are in sight, so the leaving one has to cover the background too.
    return !_transitioning || !_leaving || _leaving->coversBackground();
}

bool AppView::outlivedItsModel(const AppScreenView* view) const
{
    const auto built = _builtOn.find(view->screenName());
    // A deleted model reads as null in _builtOn and so differs from the live model that took its
    // place.
    return built != _builtOn.end() && built->second != AppModel::getInstance().screen(view->screenName());
}

void AppView::rebuildCurrent()
{
    AppScreenView* old = _currentScreen;
    const QString name = old->screenName();
    takeOffDisplay(old);
    disposeScreen(name);
    _currentScreen = nullptr;
    setScreen(name, false, nullptr);
}

void AppView::takeOffDisplay(AppScreenView* view)
{
    // Removing an item from its scene also detaches it from its parent; without a scene there is
    // only the parent to clear.
    if (view->scene()) {
        view->scene()->removeItem(view);
    } else {
        view->setParentItem(nullptr);
    }
}

void AppView::disposeScreen(const QString& screenName)
{
    // A place kept for a view a relayout let go is no longer where the user is.
    _places.erase(screenName);
    auto found = _screens.find(screenName);
    if (found == _screens.end()) {
        return;
    }
    AppScreenView* view = found->second;
    // A view in a running slide stays in the maps for now, and its name is noted once for
    // complete().
    if (_transitioning && (view == _leaving || view == _currentScreen)) {
        if (!_disposeAfterSlide.contains(screenName)) {
            _disposeAfterSlide << screenName;
        }
        return;
    }
    _screens.erase(found);
    _builtOn.erase(screenName);
    view->dispose();
    // Deletion waits for the event loop, so code further up the call stack, perhaps a handler of
    // this very view, can still finish.
    view->deleteLater();
}
