#pragma once

#include "platform/render/Sprite.h"

// The option selector's close control: the close image centred on the
// button's origin, with a generous square hit area around it.
class CloseXButton : public Sprite
{
    Q_OBJECT
public:
    explicit CloseXButton(QGraphicsItem* parent = nullptr);
};
