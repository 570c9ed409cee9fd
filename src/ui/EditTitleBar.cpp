/*
 * Lays an Edit and a Done text over each other at the right end of a title bar and shows at most
 * one of them. setScreen() decides whether the control appears, and a tap on the area above the
 * texts flips the mode and passes the matching event to the screen. The accessible name and state
 * are taken from the same visible text, so they follow the mode.
 */
#include "ui/EditTitleBar.h"

#include "app/view/AppScreenView.h"
#include "platform/access/AccessibleTag.h"
#include "platform/render/GlowEffect.h"
#include "platform/Stage.h"
#include "platform/render/TextField.h"
#include "utils/ResizeUtils.h"

#include <QGraphicsRectItem>
#include <QPen>

namespace {
// The control's text ends this far from the bar's visible right end.
constexpr qreal EDIT_TEXT_MARGIN = 15;
// The least space between the title and the control's text.
constexpr qreal TITLE_GAP = 10;

// The field is 150 - 15 = 135 wide and right-aligned, so its text ends 15 short of the bar's end.
// It starts hidden and lets input through, because _editArea takes the taps.
TextField* controlText(const QString& text, qreal x, QGraphicsItem* parent)
{
    auto* field = new TextField(parent);
    field->setFont(QStringLiteral("BurbankSmall"), EditTitleBar::EDIT_TEXT_SIZE);
    field->setColor(Qt::white);
    field->setWidth(EditTitleBar::EDIT_AREA_WIDTH - EDIT_TEXT_MARGIN);
    field->setAlign(TextField::Align::Right);
    field->setText(text);
    field->setPos(x, (TitleBar::HEIGHT - field->textHeight()) / 2);
    field->setGraphicsEffect(new GlowEffect(QColor(0x36, 0x0E, 0x60), 0.75, 11));
    field->setVisible(false);
    Stage::setMouseEnabled(field, false);
    return field;
}
}

EditTitleBar::EditTitleBar(const QString& titleText, const QString& editableScreen, const QString& editEvent,
                           const QString& doneEvent, QGraphicsItem* parent)
    : TitleBar(parent)
    , _editableScreen(editableScreen)
    , _editEvent(editEvent)
    , _doneEvent(doneEvent)
    , _stage(Stage::current())
{
    // At the visible right end of the bar.
    const qreal right = ResizeUtils::visibleWidth();
    const qreal x = right - EDIT_AREA_WIDTH;
    _edit = controlText(QStringLiteral("Edit"), x, this);
    _done = controlText(QStringLiteral("Done"), x, this);
    // The title, centred on the visible width, ends clear of the control's text.
    const qreal textLeft = right - EDIT_TEXT_MARGIN - qMax(_edit->textWidth(), _done->textWidth());
    // A centred title grows equally both ways, so its limit is twice the room right of the centre.
    // With a visible width of 640 and a control text 60 wide, textLeft is 565 and the limit 2 *
    // (565 - 10 - 320) = 470.
    setTitleMaxWidth(2 * (textLeft - TITLE_GAP - right / 2));
    setText(titleText);
    _editArea = new Sprite(this);
    AccessibleTag* tag = AccessibleTag::describe(_editArea, QAccessible::Button);
    tag->setNameSource([this] { return editText(); });
    // Screens that are not editable show no control there.
    tag->setStateSource([this] {
        QAccessible::State state;
        state.invisible = editText().isEmpty();
        return state;
    });
    _editArea->setX(x);
    auto* area = new QGraphicsRectItem(0, 0, EDIT_AREA_WIDTH, HEIGHT, _editArea);
    area->setPen(Qt::NoPen);
    // Above everything else on the bar.
    _editArea->setZValue(1);
}

// Each call starts out of edit mode without passing the done event. A null screen or one with
// another name hides the control and leaves it without a tap listener.
void EditTitleBar::setScreen(AppScreenView* screen)
{
    TitleBar::setScreen(screen);
    _editListener.reset();
    _editing = false;
    _done->setVisible(false);
    const bool editable = screen && screen->screenName() == _editableScreen;
    _edit->setVisible(editable);
    if (editable && _stage) {
        _editListener = _stage->subscribe(_editArea, PointerEvent::Tap, [this](PointerEvent&) { toggleEditing(); });
    }
}

void EditTitleBar::dispose()
{
    TitleBar::dispose();
    _editListener.reset();
}

QString EditTitleBar::editText() const
{
    if (_done->isVisible()) {
        return _done->text();
    }
    return _edit->isVisible() ? _edit->text() : QString();
}

void EditTitleBar::startEditing()
{
    // Calling this while already editing changes nothing, where a bare toggle would leave edit
    // mode. Without a visible Edit text there is nothing to enter.
    if (!_editing && _edit->isVisible()) {
        toggleEditing();
    }
}

void EditTitleBar::toggleEditing()
{
    // The flag and both texts change before the event goes out, so a screen that asks isEditing()
    // while handling it gets the new mode.
    _editing = !_editing;
    _edit->setVisible(!_editing);
    _done->setVisible(_editing);
    if (AppScreenView* owner = screen()) {
        owner->passEvent(_editing ? _editEvent : _doneEvent);
    }
}
