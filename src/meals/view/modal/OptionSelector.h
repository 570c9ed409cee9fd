#pragma once

#include "app/vo/RecipeOption.h"
#include "meals/event/MealOptionEvent.h"
#include "platform/render/Sprite.h"
#include "platform/Subscription.h"

#include <QList>
#include <QPointer>

#include <vector>

class CloseXButton;
class DragEvent;
class DragVerticalUtils;
class ModalButton;
class OptionButton;
class QGraphicsPathItem;
class Stage;

// The modal panel that asks for one option of one choice step. Step 1 offers a
// close control; later steps offer Back and Cancel. A panel taller than the
// screen allows can be dragged up and down.
class OptionSelector : public Sprite
{
    Q_OBJECT
public:
    static constexpr qreal MODAL_WIDTH = 540;
    // The panel's top: 35 units below the title bar.
    static constexpr qreal PANEL_TOP = 143;

    explicit OptionSelector(QGraphicsItem* parent = nullptr);
    ~OptionSelector() override;

    // Sets the step shown (1 to n).
    void init(int optionSetNumber = 1);
    // Builds the panel from the step's options.
    void populate(const QList<RecipeOption>& options);

    int optionSetStep() const { return _optionSetStep; }
    // The panel (the part that scrolls), its option buttons and its scroller, for placing and
    // inspection (the panel is a plain sprite, the scroller not in the scene).
    Sprite* panel() const { return _panel; }
    qreal panelHeight() const { return _panelHeight; }
    const QList<OptionButton*>& optionButtons() const { return _optionButtons; }
    DragVerticalUtils* dragUtil() const { return _scroller; }

signals:
    // "selected" (with the step and the option's id), "back" or "cancel" (with the step).
    void mealOption(const MealOptionEvent& event);

private:
    void makeScrollable();
    void handleDrag(const DragEvent& event);

    int _optionSetStep = 1;
    qreal _panelHeight = 0;
    Sprite* _panel;
    QGraphicsPathItem* _face;
    QList<OptionButton*> _optionButtons;
    CloseXButton* _closeButton = nullptr;
    ModalButton* _backButton = nullptr;
    ModalButton* _cancelButton = nullptr;
    DragVerticalUtils* _scroller = nullptr;
    QPointer<Stage> _stage;
    std::vector<Subscription> _listeners;
};
