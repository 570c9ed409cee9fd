#pragma once

#include "ui/PillButton.h"

// The purple pill under the shopping calendar's month pages that builds the list.
// It darkens while pressed and returns to purple on a release anywhere.
class ViewShoppingListButton : public PillButton
{
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 575;
    static constexpr qreal HEIGHT = 84;

    explicit ViewShoppingListButton(QGraphicsItem* parent = nullptr);
};
