/*
 * Sets the bar's fixed text when built and supplies the name identifying this title.
 */
#include "more/staples/KitchenStaplesTitleView.h"

#include "app/constants/AppTitleName.h"

KitchenStaplesTitleView::KitchenStaplesTitleView(QGraphicsItem* parent)
    : TitleBar(parent)
{
    setText(TITLE);
}

QString KitchenStaplesTitleView::titleName() const
{
    return AppTitleName::KITCHEN_STAPLES;
}
