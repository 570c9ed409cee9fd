#pragma once

#include "shopping/view/ui/ToggleIcon.h"

// The check mark of a shopping list row, with a 100 × 100 touch area for a thumb.
class CheckButton : public ToggleIcon
{
    Q_OBJECT
public:
    static inline const QString OFF_ICON = QStringLiteral("ShoppingListCheckOff_spr");
    static inline const QString ON_ICON = QStringLiteral("ShoppingListCheckOn_spr");
    // The touch area relative to the icon's origin.
    static inline const QRectF TOUCH_AREA{-44, -54, 100, 100};

    explicit CheckButton(QGraphicsItem* parent = nullptr);

    // Shows the on icon.
    void check();
    // Shows the off icon.
    void uncheck();
};
