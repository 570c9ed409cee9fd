#pragma once

#include "app/event/AppScreenChangeEvent.h"
#include "platform/Singleton.h"

#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class AppScreenModel;
class AppScreenTransition;

// Owns the screen models and decides every screen switch.
class AppModel : public QObject, public Singleton<AppModel>
{
    Q_OBJECT
public:
    AppModel();
    ~AppModel() override;

    // Switches to the named screen: pauses or disposes the current model, resumes a kept
    // one or creates and initialises a new one, then announces the change.
    void setScreen(const QString& name, bool disposeOld = true,
                   std::shared_ptr<AppScreenTransition> transition = nullptr);
    // The screen left by the last switch ("home" until there has been one).
    QString getPreviousScreenName();
    AppScreenModel* currentScreen() const { return _currentScreen; }
    // Whether a model for the name is alive (current or kept).
    bool hasScreen(const QString& name) const { return _screens.count(name) != 0; }
    // The live model of the named screen, or null.
    AppScreenModel* screen(const QString& name) const;
    // While held, models disposed by a switch are kept, not freed: views built on them may
    // still be on display. Releasing frees them (after the events already queued).
    void holdDisposedModels() { _holdingDisposed = true; }
    void releaseDisposedModels();

signals:
    void screenChange(const AppScreenChangeEvent& event);

private:
    QString _previousScreenName;
    AppScreenModel* _currentScreen = nullptr;
    std::map<QString, std::unique_ptr<AppScreenModel>> _screens;
    std::vector<std::unique_ptr<AppScreenModel>> _disposed;
    bool _holdingDisposed = false;
};
