#pragma once

#include "meals/event/MealListEvent.h"
#include "ui/ModalFrame.h"

class ModalButton;

// The modal that refuses an empty favourites filter: a modal frame whose box
// explains how to mark a favourite, with an OK button.
class NoFavorites : public ModalFrame
{
    Q_OBJECT
public:
    static constexpr qreal MODAL_WIDTH = 540;

    explicit NoFavorites(QGraphicsItem* parent = nullptr);

signals:
    // "cancel": OK was tapped.
    void cancel(const MealListEvent& event);

private:
    ModalButton* _okButton;
};
