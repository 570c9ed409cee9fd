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
    // Whether the view's own drawing hides everything behind it on the visible area, so the
    // app's background need not be drawn there. By default: an opaque shape inside covers it.
    virtual bool coversBackground() const;

protected:
    // Whether the item's bounds take in the whole visible area.
    bool coversVisibleArea(const QGraphicsItem* item) const;
};
