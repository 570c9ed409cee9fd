#pragma once

#include "app/view/AppScreenView.h"

#include <QList>

class DragVerticalUtils;
class KitchenStaplesScreenModel;
class KitchenStaplesTitleView;
class StapleRow;

// "Kitchen Staples": every ingredient the recipes use, grouped by store category,
// each with a toggle that keeps it off new shopping lists. The list scrolls; Back
// returns to More.
class KitchenStaplesScreenView : public AppScreenView
{
    Q_OBJECT
public:
    static constexpr qreal LIST_TOP = 108;
    static constexpr qreal HEADER_HEIGHT = 61;

    KitchenStaplesScreenView();

    // Reacts only to "back".
    void passEvent(const QString& event) override;
    QString screenName() const override;

protected:
    void doInit() override;
    void doDispose() override;

private:
    void toggle(const QString& ingredientID);

    KitchenStaplesScreenModel* _model;
    Sprite* _list;
    QList<StapleRow*> _rows;
    KitchenStaplesTitleView* _title;
    DragVerticalUtils* _scroller = nullptr;
};
