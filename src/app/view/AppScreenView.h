#pragma once

#include "platform/Sprite.h"

#include <QString>

// A screen's display and input; owned by AppView.
class AppScreenView : public Sprite
{
    Q_OBJECT
public:
    explicit AppScreenView(QGraphicsItem* parent = nullptr)
        : Sprite(parent)
    {
    }
    ~AppScreenView() override = default;

    virtual void init() {}
    virtual void pause() {}
    // Must be harmless on a running screen.
    virtual void resume() {}
    virtual void dispose() {}
    // An event from outside the screen ("LOAD_SPONSOR", "back", "click" ...); unknown texts are ignored.
    virtual void passEvent(const QString& event) { Q_UNUSED(event); }
    virtual QString screenName() const = 0;
};
