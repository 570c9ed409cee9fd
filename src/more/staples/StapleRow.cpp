/*
 * Builds one list row and reports taps on it without changing anything itself. The badge changes
 * only when the owner answers the signal through setStaple, and isStaple reads the badge directly,
 * so the row has no second copy of the state.
 */
#include "more/staples/StapleRow.h"

#include "app/constants/AppConfig.h"
#include "platform/Stage.h"
#include "platform/render/TextField.h"
#include "shopping/view/ui/StapleButton.h"

#include <QBrush>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QPen>

namespace {
constexpr qreal TEXT_X = 40;
constexpr qreal TEXT_WIDTH = 480;
constexpr qreal BUTTON_X = 590;
const QColor SEPARATOR_GREY(0xC8, 0xC7, 0xCC);
}

StapleRow::StapleRow(const QString& ingredientID, const QString& name, bool staple, QGraphicsItem* parent)
    : Sprite(parent)
    , _ingredientID(ingredientID)
{
    auto* area = new QGraphicsRectItem(0, 0, AppConfig::APP_WIDTH, HEIGHT, this);
    area->setPen(Qt::NoPen);
    area->setBrush(Qt::white);
    // At y 87, the last unit inside the row, so it isn't covered by the row below.
    auto* line = new QGraphicsLineItem(30, HEIGHT - 1, AppConfig::APP_WIDTH - 30, HEIGHT - 1, this);
    line->setPen(QPen(SEPARATOR_GREY, 1));

    _name = new TextField(this);
    _name->setFont(QStringLiteral("HelveticaNeue"), 32);
    _name->setColor(Qt::black);
    _name->setWidth(TEXT_WIDTH);
    _name->setElide(true);
    _name->setText(name.trimmed());
    // Centring needs the measured height, so the font, width and text are set first.
    _name->setPos(TEXT_X, (HEIGHT - _name->textHeight()) / 2);
    Stage::setMouseEnabled(_name, false);

    _button = new StapleButton(this);
    _button->setPos(BUTTON_X, HEIGHT / 2);
    _button->setOn(staple);
    // Without a current stage the row still draws but never emits tapped.
    if (Stage* stage = Stage::current()) {
        stage->listen(this, PointerEvent::Tap, [this](PointerEvent&) { emit tapped(_ingredientID); });
    }
}

void StapleRow::setStaple(bool staple)
{
    _button->setOn(staple);
}

bool StapleRow::isStaple() const
{
    return _button->isOn();
}

QString StapleRow::text() const
{
    return _name->text();
}
