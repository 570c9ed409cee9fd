#pragma once

#include "platform/render/Sprite.h"

#include <QString>

class AppScreenView;

// A title bar owned by its screen view, which takes it through its life cycle (setTitleBar).
class AppTitleView : public Sprite
{
    Q_OBJECT
public:
    explicit AppTitleView(QGraphicsItem* parent = nullptr)
        : Sprite(parent)
    {
    }
    ~AppTitleView() override = default;

    virtual void init() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void dispose() = 0;
    // Remembers the owning screen view.
    virtual void setScreen(AppScreenView* screen) = 0;
    virtual QString titleName() const = 0;
};
