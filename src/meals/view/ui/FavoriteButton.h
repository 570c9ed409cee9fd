#pragma once

#include "platform/render/Sprite.h"

// The detail screen's favourite toggle, drawn centred on its origin. It only
// shows a state; the screen decides it.
class FavoriteButton : public Sprite
{
    Q_OBJECT
public:
    static constexpr qreal HIT_SIZE = 64;

    explicit FavoriteButton(QGraphicsItem* parent = nullptr);

    // Shows the on image / the off image.
    void activate();
    void deactivate();
    // The image's size.
    QSizeF imageSize() const;

private:
    QGraphicsObject* _on;
    QGraphicsObject* _off;
    bool _active = false;
};
