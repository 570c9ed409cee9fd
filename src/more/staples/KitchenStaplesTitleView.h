#pragma once

#include "ui/TitleBar.h"

// The Kitchen Staples screen's title bar: "Kitchen Staples" and the back button.
class KitchenStaplesTitleView : public TitleBar
{
    Q_OBJECT
public:
    static inline const QString TITLE = QStringLiteral("Kitchen Staples");

    explicit KitchenStaplesTitleView(QGraphicsItem* parent = nullptr);

    QString titleName() const override;
};
