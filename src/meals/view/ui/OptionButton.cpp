/*
 * Shows one option's name in a full-width row whose height follows the text. populate() stores the
 * id and sizes every part from the measured text. Press handling is left to DelayedHighlight,
 * which calls back into showLook() to swap the colours; enable() and disable() switch it together
 * with mouse input.
 */
#include "meals/view/ui/OptionButton.h"

#include "meals/view/MealsPalette.h"
#include "platform/Stage.h"
#include "platform/render/TextField.h"
#include "ui/Button.h"
#include "ui/DelayedHighlight.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QPen>

namespace {
constexpr qreal TEXT_MARGIN = 10;
constexpr qreal TEXT_SIZE = 35;
// A name taller than this wraps; the button then grows to fit it.
constexpr qreal SINGLE_LINE_LIMIT = 50;
constexpr qreal WRAPPED_PADDING = 45;
constexpr qreal LINE = 2;
constexpr qint64 HIGHLIGHT_DELAY_MS = 50;

QGraphicsRectItem* plainRect(QGraphicsItem* parent)
{
    auto* item = new QGraphicsRectItem(parent);
    item->setPen(Qt::NoPen);
    item->setBrush(Qt::NoBrush);
    return item;
}
}

// The members are initialised in their declared order, so the background and name that showLook()
// paints exist before the highlight that calls it.
OptionButton::OptionButton(QGraphicsItem* parent)
    : Sprite(parent)
    , _background(plainRect(this))
    , _topLine(plainRect(this))
    , _hitArea(plainRect(this))
    , _name(new TextField(this))
    , _highlight(new DelayedHighlight(this, HIGHLIGHT_DELAY_MS, [this](bool on) { showLook(on); }))
{
    _topLine->setBrush(MealsPalette::MODAL_LINE);
    _name->setFont(QStringLiteral("HelveticaNeue"), TEXT_SIZE);
    _name->setColor(MealsPalette::MODAL_BLUE);
    _name->setAlign(TextField::Align::Center);
    _name->setWidth(WIDTH - 2 * TEXT_MARGIN);
    _name->setWordWrap(true);
    _name->setX(TEXT_MARGIN);
    // Raises the hit area above the name, which would otherwise lie on top as the later sibling.
    _hitArea->setZValue(1);
    enable();
}

OptionButton::~OptionButton()
{
    disable();
}

void OptionButton::populate(const RecipeOption& option)
{
    _optionID = option.id();
    _name->setText(option.name());
    const qreal textHeight = _name->textHeight();
    // A text 42 high keeps the standard 90 and sits at y = 24; a wrapped one 84 high gives 84 + 45
    // = 129 and y = 22.5. A text of exactly 50 still counts as a single line.
    _height = textHeight > SINGLE_LINE_LIMIT ? textHeight + WRAPPED_PADDING : HEIGHT;
    _name->setY((_height - textHeight) / 2);
    _background->setRect(0, 0, WIDTH, _height);
    _topLine->setRect(0, 0, WIDTH, LINE);
    // Until populate() runs the hit area is an empty rectangle, although buttonHeight() already
    // gives 90.
    _hitArea->setRect(0, 0, WIDTH, _height);
}

QString OptionButton::text() const
{
    return _name->text();
}

void OptionButton::enable()
{
    Stage::setMouseEnabled(this, true);
    Stage::setMouseChildren(this, true);
    _highlight->enable();
}

void OptionButton::disable()
{
    Stage::setMouseEnabled(this, false);
    Stage::setMouseChildren(this, false);
    _highlight->disable();
}

void OptionButton::unselect()
{
    _highlight->unselect();
}

bool OptionButton::selected() const
{
    return _highlight->selected();
}

void OptionButton::showLook(bool highlighted)
{
    _background->setBrush(highlighted ? QBrush(Button::ACCENT_COLOR) : QBrush(Qt::NoBrush));
    _name->setColor(highlighted ? QColor(Qt::white) : MealsPalette::MODAL_BLUE);
}
