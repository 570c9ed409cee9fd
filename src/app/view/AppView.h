#pragma once

#include "platform/Singleton.h"
#include "platform/Sprite.h"

#include <QPointer>
#include <QString>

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
    void disposeScreen(const QString& screenName);
    AppScreenView* currentScreen() const { return _currentScreen; }
    // Whether a transition is running.
    bool isTransitioning() const { return _transitioning; }

private:
    struct Request
    {
        QString name;
        bool disposeOld;
        std::shared_ptr<AppScreenTransition> transition;
    };

    void complete(AppScreenView* previous, bool disposeOld);
    void takeOffDisplay(AppScreenView* view);

    QPointer<AppScreenView> _currentScreen;
    std::map<QString, AppScreenView*> _screens;
    std::shared_ptr<AppScreenTransition> _running;
    std::optional<Request> _waiting;
    bool _transitioning = false;
};
