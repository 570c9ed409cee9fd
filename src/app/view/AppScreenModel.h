#pragma once

#include <QObject>
#include <QString>

// A screen's state and its talk with the stores; owned by AppModel.
class AppScreenModel : public QObject
{
    Q_OBJECT
public:
    ~AppScreenModel() override = default;
    virtual void init() {}
    virtual void pause() {}
    // Must be harmless on a running screen.
    virtual void resume() {}
    virtual void dispose() {}
    virtual QString screenName() const = 0;
};
