/*
 * Fixes the bar's caption at construction and reports its name constant.
 */
#include "help/HelpTitleView.h"

#include "app/constants/AppTitleName.h"

HelpTitleView::HelpTitleView(QGraphicsItem* parent)
    : TitleBar(parent)
{
    setText(QStringLiteral("Help"));
}

QString HelpTitleView::titleName() const
{
    return AppTitleName::HELP;
}
