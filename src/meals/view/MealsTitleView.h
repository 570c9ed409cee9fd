#pragma once

#include "ui/TitleBar.h"

// The title bar of the meals list and meal detail screens: "Meals & Snacks" with a back button.
class MealsTitleView : public TitleBar
{
    Q_OBJECT
public:
    explicit MealsTitleView(QGraphicsItem* parent = nullptr);

    QString titleName() const override;
};
