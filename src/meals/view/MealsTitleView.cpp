/*
 * A title bar whose text is fixed at construction and whose name comes from AppTitleName.
 */
#include "meals/view/MealsTitleView.h"

#include "app/constants/AppTitleName.h"

MealsTitleView::MealsTitleView(QGraphicsItem* parent)
    : TitleBar(parent)
{
    setText(QStringLiteral("Meals & Snacks"));
}

QString MealsTitleView::titleName() const
{
    return AppTitleName::MEALS;
}
