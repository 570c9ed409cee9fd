#pragma once

#include "ui/TitleBar.h"

// The More screen's title bar: "More Plumleaf" and the back button.
class MoreTitleView : public TitleBar
{
    Q_OBJECT
public:
    explicit MoreTitleView(QGraphicsItem* parent = nullptr);

    QString titleName() const override;
};
