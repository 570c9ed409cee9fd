#pragma once

#include "shopping/view/ui/ToggleIcon.h"

// The recommendation icon of a shopping list row. While off it takes taps over an
// enlarged area; while on only the icon itself takes them.
class RecommendationButton : public ToggleIcon
{
    Q_OBJECT
public:
    static inline const QString OFF_ICON = QStringLiteral("RecommendationIconOff_spr");
    static inline const QString ON_ICON = QStringLiteral("RecommendationIconOn_spr");
    // The enlarged touch area relative to the icon's origin.
    static inline const QRectF TOUCH_AREA{-40, -56, 90, 110};

    explicit RecommendationButton(QGraphicsItem* parent = nullptr);

    // Shows the on icon and drops the enlarged touch area.
    void activate();
    // Shows the off icon and restores the enlarged touch area.
    void deactivate();
};
