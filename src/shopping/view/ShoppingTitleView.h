#pragma once

#include "ui/EditTitleBar.h"

// The title bar "Shopping List" of the shopping calendar and the shopping list. On
// the shopping list it also has an Edit control that passes "edit_list" and
// "done_list" to the screen.
class ShoppingTitleView : public EditTitleBar
{
    Q_OBJECT
public:
    static inline const QString TITLE = QStringLiteral("Shopping List");

    explicit ShoppingTitleView(QGraphicsItem* parent = nullptr);

    QString titleName() const override;
};
