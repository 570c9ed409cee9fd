/*
 * Gives the shared title bar its fixed text once, when it is built.
 */
#include "more/MoreTitleView.h"

#include "app/constants/AppTitleName.h"

MoreTitleView::MoreTitleView(QGraphicsItem* parent)
    : TitleBar(parent)
{
    setText(QStringLiteral("More Plumleaf"));
}

QString MoreTitleView::titleName() const
{
    return AppTitleName::MORE;
}
