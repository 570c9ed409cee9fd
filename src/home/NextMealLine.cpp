/*
 * Draws a pill with one line of text centred in it, cut short when too long, and reports a tap as
 * a signal. What the tap leads to is left to the owner.
 */
#include "home/NextMealLine.h"

#include "platform/Stage.h"
#include "platform/render/TextField.h"

#include <QBrush>
#include <QGraphicsPathItem>
#include <QPainterPath>
#include <QPen>

namespace {
constexpr qreal SIDE_MARGIN = 34;
const QColor FACE(0xFF, 0xFF, 0xFF, 0xE0);
const QColor TEXT(0x46, 0x20, 0x6C);
}

NextMealLine::NextMealLine(const QString& text, qreal width, QGraphicsItem* parent)
    : Sprite(parent)
{
    QPainterPath pill;
    pill.addRoundedRect(QRectF(SIDE_MARGIN, 0, width - 2 * SIDE_MARGIN, HEIGHT), HEIGHT / 2, HEIGHT / 2);
    auto* face = new QGraphicsPathItem(pill, this);
    face->setPen(QPen(QColor(0x6F, 0x94, 0x1D), 3));
    face->setBrush(FACE);

    _text = new TextField(this);
    _text->setFont(QStringLiteral("BurbankSmall"), 24);
    _text->setColor(TEXT);
    // At width 640 the face runs from 34 to 606 and the text from 54 to 586, 20 units inside each
    // end.
    _text->setWidth(width - 2 * SIDE_MARGIN - 40);
    _text->setElide(true);
    _text->setAlign(TextField::Align::Center);
    _text->setText(text);
    _text->setPos(SIDE_MARGIN + 20, (HEIGHT - _text->textHeight()) / 2);
    // The line itself listens for the tap, so its text takes no pointer events.
    Stage::setMouseEnabled(_text, false);
    if (Stage* stage = Stage::current()) {
        stage->listen(this, PointerEvent::Tap, [this](PointerEvent&) { emit tapped(); });
    }
}

QString NextMealLine::text() const
{
    return _text->text();
}
