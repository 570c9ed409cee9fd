/*
 * Carries one screen switch from AppModel to the listeners of its signal, as values that cannot be
 * changed after construction.
 */
#pragma once

#include <QString>

#include <memory>

class AppScreenModel;
class AppScreenTransition;

// Announces a screen switch decided by AppModel; the root passes it to AppView.
class AppScreenChangeEvent
{
public:
    static inline const QString SCREEN_CHANGE = QStringLiteral("screen change");

    AppScreenChangeEvent(AppScreenModel* newScreen, AppScreenModel* oldScreen = nullptr, bool disposeOld = true,
                         std::shared_ptr<AppScreenTransition> transition = nullptr)
        : _newScreen(newScreen)
        , _oldScreen(oldScreen)
        , _disposeOld(disposeOld)
        , _transition(std::move(transition))
    {
    }

    QString type() const { return SCREEN_CHANGE; }
    AppScreenModel* newScreen() const { return _newScreen; }
    AppScreenModel* oldScreen() const { return _oldScreen; }
    bool disposeOld() const { return _disposeOld; }
    const std::shared_ptr<AppScreenTransition>& transition() const { return _transition; }

private:
    // Borrowed pointers: AppModel owns both models. The old one is null on the first switch. When
    // disposeOld is true it has already been disposed and will be freed after the announcement, so
    // a listener must not keep it.
    AppScreenModel* _newScreen;
    AppScreenModel* _oldScreen;
    bool _disposeOld;
    std::shared_ptr<AppScreenTransition> _transition;
};
