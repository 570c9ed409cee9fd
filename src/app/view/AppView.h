#pragma once

#include "app/view/AppScreenModel.h"
#include "app/view/SaveFailureMessage.h"
#include "app/view/ScreenPlace.h"
#include "platform/Singleton.h"
#include "platform/render/Sprite.h"
#include "platform/Subscription.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>

class AppScreenTransition;
class AppScreenView;

// The root view: owns the screen views and carries out each visible switch.
class AppView : public Sprite, public Singleton<AppView>
{
    Q_OBJECT
public:
    AppView();
    ~AppView() override;

    // Shows the named screen's view, with or without a transition. A request made
    // while a transition runs waits for it; the last such request wins.
    void setScreen(const QString& name, bool disposeOld = true,
                   std::shared_ptr<AppScreenTransition> transition = nullptr);
    // Disposes a kept view so that it is built afresh next time (it stays on the display).
    // A view that a running slide shows is disposed when the slide ends.
    void disposeScreen(const QString& screenName);
    AppScreenView* currentScreen() const { return _currentScreen; }
    // Whether a transition is running (tests: it leaves no item of its own).
    bool isTransitioning() const { return _transitioning; }
    // Whether the views on the display hide the app's background everywhere.
    bool coversBackground() const;
    // The layout rectangles changed: every view is built afresh on them, keeping the user's
    // place on each (after a running slide, when one runs). The models stay as they are.
    void relayout();

signals:
    // Other views are on the display: a switch began or ended.
    void displayChanged();

private:
    struct Request
    {
        QString name;
        bool disposeOld;
        std::shared_ptr<AppScreenTransition> transition;
    };

    void complete(bool disposeOld);
    void takeOffDisplay(AppScreenView* view);
    // Whether the view was built on a model that is no longer its screen's live model.
    bool outlivedItsModel(const AppScreenView* view) const;
    // Replaces the current view, whose model was replaced, with one built afresh.
    void rebuildCurrent();

    QPointer<AppScreenView> _currentScreen;
    // The places of views let go by a relayout, for when each is built again on the same model.
    struct KeptPlace
    {
        ScreenPlace place;
        QPointer<AppScreenModel> model;
    };
    std::map<QString, KeptPlace> _places;
    bool _relayoutAfterSlide = false;
    // The view a running slide hides.
    QPointer<AppScreenView> _leaving;
    std::map<QString, AppScreenView*> _screens;
    // The model current when each view was built, which the view reads.
    std::map<QString, QPointer<AppScreenModel>> _builtOn;
    std::shared_ptr<AppScreenTransition> _running;
    std::optional<Request> _waiting;
    // Views asked to be disposed while their slide ran.
    QStringList _disposeAfterSlide;
    bool _transitioning = false;
    // The key listener that takes Back while a slide runs.
    Subscription _backDuringSlide;
    SaveFailureMessage _saveFailures{*this};
};
