#pragma once

#include "ui/TitleBar.h"

// The help screen's title bar: "Help" and the back button.
class HelpTitleView : public TitleBar
{
    Q_OBJECT
public:
    explicit HelpTitleView(QGraphicsItem* parent = nullptr);

    QString titleName() const override;
};
