/*
 * Builds a shopping list row out of child items and turns taps into ShoppingListEvents. populate
 * creates the parts and must run once, before check or uncheck, which use those parts without
 * testing them. The tap handlers look at _editing to choose or refuse an event. A tap on the check
 * box or the staple control only reports; the look changes when the caller calls back. The
 * recommendation icon is the exception and switches itself after its event is sent.
 */
#include "shopping/view/ui/IngredientCheckButton.h"

#include "app/constants/AppConfig.h"
#include "app/vo/RecipeIngredient.h"
#include "platform/access/AccessibleTag.h"
#include "platform/render/AssetLibrary.h"
#include "platform/Stage.h"
#include "platform/render/TextField.h"
#include "platform/Tween.h"
#include "utils/IngredientQuantity.h"
#include "shopping/view/ui/CheckButton.h"
#include "shopping/view/ui/RecommendationButton.h"
#include "shopping/view/ui/StapleButton.h"
#include "shopping/view/ui/WrappedLines.h"

#include <QBrush>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

namespace {
const QString TEXT_FONT = QStringLiteral("HelveticaNeue");
constexpr qreal TEXT_SIZE = 35;
constexpr qreal TEXT_X = 150;
// Without a recommendation the text may reach x 560 (150 + 410). With one it stops at 500 (150 +
// 350), because the icon's enlarged touch area starts at 530 (570 - 40).
constexpr qreal TEXT_WIDTH = 410;
// Room left for the recommendation icon.
constexpr qreal TEXT_WIDTH_WITH_RECOMMENDATION = 350;
constexpr qreal LINE_HEIGHT = 40;
constexpr qreal TEXT_MARGIN = 30;
constexpr qreal CHECK_X = 55;
constexpr qreal RECOMMENDATION_X = 570;
// The staple control at the right edge, just clear of the recommendation icon (which the
// bubble's pointer points at, so it keeps its place).
constexpr qreal STAPLE_X = 614;
constexpr qreal SEPARATOR_LEFT = 30;
constexpr qreal SEPARATOR_RIGHT = 610;
// Shows in the margin the row uncovers when it slides right.
const QPointF DELETE_ICON_POS(-30, 35);
const QString DELETE_ICON = QStringLiteral("DeleteIcon_spr");

const QColor TEXT_BLACK(Qt::black);
const QColor CHECKED_GREY(0x99, 0x99, 0x99);
const QColor CHECKED_BACKGROUND(0xF3, 0xF2, 0xF5);
const QColor SEPARATOR_GREY(0xC8, 0xC7, 0xCC);

// Stacking, bottom to top.
enum Layer
{
    BACKGROUND_LAYER = 0,
    LINE_LAYER,
    TEXT_LAYER,
    STRIKE_LAYER,
    DELETE_LAYER,
    CHECK_LAYER,
    RECOMMENDATION_LAYER,
    STAPLE_LAYER,
    // The blocker in edit mode: every tap on the row reaches it.
    EDIT_BLOCKER_LAYER,
};
}

IngredientCheckButton::IngredientCheckButton(QGraphicsItem* parent)
    : Sprite(parent)
{
}

void IngredientCheckButton::populate(const QString& typeID, const RecipeIngredient& ingredient, bool checked)
{
    // The other options keep their defaults, so this row has no staple control and a tap on it
    // outside edit mode sends nothing.
    populate(typeID, ingredient, checked, Options{IngredientQuantity::lineText(ingredient)});
}

void IngredientCheckButton::populate(const QString& typeID, const RecipeIngredient& ingredient, bool checked,
                                     const Options& options)
{
    _categoryID = typeID;
    _own = options.own;
    _ingredientID = ingredient.id();
    _recommendationText = ingredient.recommendation();
    const bool hasRecommendation = !_recommendationText.isEmpty();
    const qreal textWidth = hasRecommendation ? TEXT_WIDTH_WITH_RECOMMENDATION : TEXT_WIDTH;

    _text = new TextField(this);
    // Font, width and wrapping are set before the text is measured below, since they decide the
    // number of lines.
    _text->setFont(TEXT_FONT, TEXT_SIZE);
    _text->setWidth(textWidth);
    _text->setWordWrap(true);
    _text->setMultiline(true);
    _text->setText(options.text);
    // Every line takes LINE_HEIGHT, whatever the font's own line spacing.
    const qreal fontLineHeight = _text->textHeight() / std::max(1, _text->numLines());
    _text->setLeading(LINE_HEIGHT - fontLineHeight);
    Stage::setMouseEnabled(_text, false);
    // Two lines need 110 units (2 * 40 + 30) and stay at the minimum of 122; three lines need 150
    // and make the row taller. The parts created below are sized or centred by this height, so it
    // has to be known first.
    _buttonHeight = std::max(BUTTON_HEIGHT, LINE_HEIGHT * _text->numLines() + TEXT_MARGIN);
    _text->setPos(TEXT_X, (_buttonHeight - _text->textHeight()) / 2);

    const qreal width = AppConfig::APP_WIDTH;
    _line = new QGraphicsLineItem(SEPARATOR_LEFT, 0, SEPARATOR_RIGHT, 0, this);
    _line->setPen(QPen(SEPARATOR_GREY, 1));
    _checkedBackground = new QGraphicsRectItem(0, 0, width, _buttonHeight, this);
    _checkedBackground->setPen(Qt::NoPen);
    _checkedBackground->setBrush(CHECKED_BACKGROUND);

    // The row's text is the check box's name, not a text of its own.
    AccessibleTag::ignore(_text);
    _checkButton = new CheckButton(this);
    // The name and state sources read the row's members whenever they are called, so check and
    // uncheck have nothing to update here.
    AccessibleTag::describe(_checkButton, QAccessible::CheckBox)->setNameSource([this] { return text(); });
    AccessibleTag::of(_checkButton)->setStateSource([this] {
        QAccessible::State state;
        state.checkable = true;
        state.checked = _checked;
        return state;
    });
    _checkButton->setPos(CHECK_X, _buttonHeight / 2);
    connect(_checkButton, &CheckButton::tapped, this, &IngredientCheckButton::tapCheck);

    _deleteIcon = AssetLibrary::createClip(DELETE_ICON, this);
    _deleteIcon->setPos(DELETE_ICON_POS);
    _deleteIcon->setVisible(false);

    _blocker = new Sprite(this);
    // With neither pen nor brush the rectangle paints nothing, but it still has a shape that can
    // be hit, which gives the blocker its tap area.
    auto* blockerArea = new QGraphicsRectItem(0, 0, width, _buttonHeight, _blocker);
    blockerArea->setPen(Qt::NoPen);
    // The whole row is a delete target in edit mode only.
    AccessibleTag::describe(_blocker, QAccessible::Button, QStringLiteral("Delete ") + ingredient.name())
        ->setStateSource([this] {
            QAccessible::State state;
            state.invisible = !_editing;
            return state;
        });
    // Without a current stage the row is still built, but its blocker hears no taps.
    if (Stage* stage = Stage::current()) {
        stage->listen(_blocker, PointerEvent::Tap, [this](PointerEvent&) { tapBlocker(); });
    }

    // Otherwise _recommendationButton stays null, which is why the other methods test it before
    // use.
    if (hasRecommendation) {
        _recommendationButton = new RecommendationButton(this);
        AccessibleTag::describe(_recommendationButton, QAccessible::Button, QStringLiteral("Tips for ") + ingredient.name());
        _recommendationButton->setPos(RECOMMENDATION_X, _buttonHeight / 2);
        connect(_recommendationButton, &RecommendationButton::tapped, this,
                &IngredientCheckButton::tapRecommendation);
    }

    if (options.stapleControl) {
        _stapleButton = new StapleButton(this);
        _stapleButton->setPos(STAPLE_X, _buttonHeight / 2);
        _stapleButton->setOn(options.staple);
        // The badge is set only while populating; the tap itself leaves it unchanged.
        connect(_stapleButton, &StapleButton::tapped, this, [this] {
            if (!_editing) {
                send(ShoppingListEvent::TOGGLE_STAPLE);
            }
        });
    }

    // The order matters: the strike-through needs the text in its final place, stacking needs the
    // parts to exist, and check or uncheck shows or hides the strike-through.
    drawStrikeThrough(fontLineHeight);
    stackParts();
    if (checked) {
        check();
    } else {
        uncheck();
    }
}

// Draws one stroke per wrapped line, through the middle of the font's own line height. With the
// text at y 20 and a font line of 42, the first stroke lies at 41 (20 + 21) and the second at 81.
void IngredientCheckButton::drawStrikeThrough(qreal fontLineHeight)
{
    QPainterPath path;
    const QList<qreal> widths = WrappedLines::widths(_text->text(), TEXT_FONT, TEXT_SIZE, _text->width());
    for (int i = 0; i < widths.size(); ++i) {
        const qreal y = _text->y() + i * LINE_HEIGHT + fontLineHeight / 2;
        path.moveTo(_text->x(), y);
        path.lineTo(_text->x() + widths[i], y);
    }
    _strikeThrough = new QGraphicsPathItem(path, this);
    // Flat caps end each stroke exactly at the line's width; square or round ones would stick out
    // by half the pen's width.
    _strikeThrough->setPen(QPen(CHECKED_GREY, 2, Qt::SolidLine, Qt::FlatCap));
    Stage::setMouseEnabled(_strikeThrough, false);
}

QString IngredientCheckButton::text() const
{
    // Empty until populate has created the text field.
    return _text ? _text->text() : QString();
}

void IngredientCheckButton::check()
{
    // The check box's accessible state reads this flag, so it has to change together with the
    // look.
    _checked = true;
    _line->setVisible(false);
    _checkedBackground->setVisible(true);
    _checkButton->check();
    _text->setColor(CHECKED_GREY);
    _strikeThrough->setVisible(true);
}

void IngredientCheckButton::uncheck()
{
    _checked = false;
    _line->setVisible(true);
    _checkedBackground->setVisible(false);
    _checkButton->uncheck();
    _text->setColor(TEXT_BLACK);
    _strikeThrough->setVisible(false);
}

void IngredientCheckButton::setEditMode(bool flag)
{
    // Does nothing before populate, when there are no parts to move, or when the mode is
    // unchanged, so a repeated call does not restart the slide.
    if (!_text || flag == _editing) {
        return;
    }
    _editing = flag;
    // A slide still under way would compete for x, and a slide back would end by hiding the delete
    // icon.
    Tween::killTweensOf(this);
    if (flag) {
        // Switches only the icon and the flag. No HIDE_RECOMMENDATION event is sent, so listeners
        // do not learn of the change from the row.
        closeRecommendation();
        Tween::to(this, "x", EDIT_OFFSET, EDIT_SLIDE_SECONDS);
        // Still the whole screen's width while the row sits further right.
        _blocker->setX(-EDIT_OFFSET);
        // At x -30 inside the row, the icon ends up 45 units right of the row's resting position
        // (75 - 30).
        _deleteIcon->setVisible(true);
        if (_stapleButton) {
            _stapleButton->setVisible(false);
        }
    } else {
        if (_stapleButton) {
            _stapleButton->setVisible(true);
        }
        // The delete icon is hidden only when the slide ends, so it stays in view while the margin
        // closes.
        Tween::to(this, "x", 0, EDIT_SLIDE_SECONDS, Ease::QuadOut, [this] { _deleteIcon->setVisible(false); });
        _blocker->setX(0);
    }
    _blocker->setZValue(flag ? EDIT_BLOCKER_LAYER : LINE_LAYER);
    // In edit mode the row is one delete target: its own controls take no input.
    for (QGraphicsItem* control : {static_cast<QGraphicsItem*>(_checkButton), static_cast<QGraphicsItem*>(_recommendationButton)}) {
        if (control) {
            Stage::setMouseEnabled(control, !flag);
            Stage::setMouseChildren(control, !flag);
        }
    }
}

void IngredientCheckButton::openRecommendation()
{
    // A row without the icon ignores the call, and _recommendationOpen stays false.
    if (_recommendationButton) {
        _recommendationButton->activate();
        _recommendationOpen = true;
    }
}

void IngredientCheckButton::closeRecommendation()
{
    if (_recommendationButton) {
        _recommendationButton->deactivate();
    }
    _recommendationOpen = false;
}

void IngredientCheckButton::stackParts()
{
    _checkedBackground->setZValue(BACKGROUND_LAYER);
    _line->setZValue(LINE_LAYER);
    // Above the checked background but below the text and the controls, so outside edit mode it
    // gets the taps that no control takes.
    _blocker->setZValue(LINE_LAYER);
    _text->setZValue(TEXT_LAYER);
    _strikeThrough->setZValue(STRIKE_LAYER);
    _deleteIcon->setZValue(DELETE_LAYER);
    _checkButton->setZValue(CHECK_LAYER);
    if (_recommendationButton) {
        _recommendationButton->setZValue(RECOMMENDATION_LAYER);
    }
    if (_stapleButton) {
        // The staple's touch area starts at x 596 (614 - 18), while the enlarged one of the
        // recommendation icon reaches 620 (570 - 40 + 90). Where they overlap, the staple lies on
        // top.
        _stapleButton->setZValue(STAPLE_LAYER);
    }
}

void IngredientCheckButton::send(const QString& type)
{
    emit shoppingListEvent(ShoppingListEvent(type, _categoryID, _ingredientID, true));
}

void IngredientCheckButton::tapCheck()
{
    if (!_editing) {
        send(ShoppingListEvent::CHECK_INGREDIENT);
    }
}

void IngredientCheckButton::tapBlocker()
{
    // The same area serves two purposes: delete in edit mode, and edit for an own item outside it.
    // On other rows a tap outside edit mode sends nothing.
    if (_editing) {
        send(ShoppingListEvent::DELETE_INGREDIENT);
    } else if (_own) {
        send(ShoppingListEvent::EDIT_ITEM);
    }
}

void IngredientCheckButton::tapRecommendation()
{
    if (_editing) {
        return;
    }
    // The screen acts on the event before the icon changes.
    if (_recommendationOpen) {
        // During the emit, directly connected slots still see isRecommendationOpen() as true; it
        // turns false in the next call.
        send(ShoppingListEvent::HIDE_RECOMMENDATION);
        closeRecommendation();
    } else {
        send(ShoppingListEvent::SHOW_RECOMMENDATION);
        openRecommendation();
    }
}
