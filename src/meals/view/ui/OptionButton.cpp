#include "meals/view/ui/OptionButton.h"

#include "app/model/SessionManager.h"
#include "meals/view/MealsPalette.h"
#include "platform/OneShotTimer.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "ui/Button.h"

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

OptionButton::OptionButton(QGraphicsItem* parent)
    : Sprite(parent)
    , _background(plainRect(this))
    , _topLine(plainRect(this))
    , _hitArea(plainRect(this))
    , _name(new TextField(this))
    , _highlightTimer(new OneShotTimer(HIGHLIGHT_DELAY_MS, this))
{
    _topLine->setBrush(MealsPalette::MODAL_LINE);
    _name->setFont(QStringLiteral("HelveticaNeue"), TEXT_SIZE);
    _name->setColor(MealsPalette::MODAL_BLUE);
    _name->setAlign(TextField::Align::Center);
    _name->setWidth(WIDTH - 2 * TEXT_MARGIN);
    _name->setWordWrap(true);
    _name->setX(TEXT_MARGIN);
    _hitArea->setZValue(1);
    connect(_highlightTimer, &OneShotTimer::fired, this, [this] { highlight(true); });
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
    _height = textHeight > SINGLE_LINE_LIMIT ? textHeight + WRAPPED_PADDING : HEIGHT;
    _name->setY((_height - textHeight) / 2);
    _background->setRect(0, 0, WIDTH, _height);
    _topLine->setRect(0, 0, WIDTH, LINE);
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
    if (_pressListener || !SessionManager::stage()) {
        return;
    }
    _stage = SessionManager::stage();
    _pressListener = _stage->listen(this, PointerEvent::Press, [this](PointerEvent&) { _highlightTimer->start(); });
    // A release ends the highlight but leaves a pending delay running.
    _releaseListener = _stage->listen(this, PointerEvent::Release, [this](PointerEvent&) { highlight(false); });
}

void OptionButton::disable()
{
    Stage::setMouseEnabled(this, false);
    Stage::setMouseChildren(this, false);
    if (_stage) {
        _stage->unlisten(_pressListener);
        _stage->unlisten(_releaseListener);
    }
    _pressListener = 0;
    _releaseListener = 0;
}

void OptionButton::unselect()
{
    _highlightTimer->stop();
    highlight(false);
}

void OptionButton::highlight(bool on)
{
    _selected = on;
    _background->setBrush(on ? QBrush(Button::ACCENT_COLOR) : QBrush(Qt::NoBrush));
    _name->setColor(on ? QColor(Qt::white) : MealsPalette::MODAL_BLUE);
}
