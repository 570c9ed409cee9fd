/*
 * Draws a speech bubble sized to its text and can then shift it to fit between two limits.
 * populate rebuilds everything under _content, and keepWithin moves only that sprite and redraws
 * the pointer. The bubble's own y therefore stays at the level the pointer should show. Until
 * populate has run, keepWithin does nothing.
 */
#include "shopping/view/ui/RecommendationBubble.h"

#include "platform/render/DropShadow.h"
#include "platform/render/TextField.h"
#include "ui/Button.h"

#include <QBrush>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsPathItem>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

namespace {
constexpr qreal TEXT_INSET = 25;
constexpr qreal TEXT_GAP = 30;
// Room under and beside the text: the width less 60, the height plus 60.
constexpr qreal TEXT_PADDING = 60;
constexpr qreal OUTLINE = 3;
const QColor BAND_COLOR(0x6B, 0x3E, 0x99);
const QColor BODY_FILL(0xFB, 0xF8, 0xFE);

QPainterPath bodyPath(qreal height, qreal centre)
{
    using W = RecommendationBubble;
    QPainterPath body;
    body.addRoundedRect(QRectF(0, 0, W::WIDTH, height), W::CORNER_RADIUS, W::CORNER_RADIUS);
    QPainterPath pointer;
    // The pointer's base starts 3 units inside the right edge, so the shapes overlap and unite
    // into a single outline.
    pointer.moveTo(W::WIDTH - OUTLINE, centre - W::POINTER_HEIGHT / 2);
    pointer.lineTo(W::WIDTH + W::POINTER_DEPTH, centre);
    pointer.lineTo(W::WIDTH - OUTLINE, centre + W::POINTER_HEIGHT / 2);
    pointer.closeSubpath();
    return body.united(pointer);
}

// The top of the body with its two upper corners rounded.
QPainterPath bandPath()
{
    using W = RecommendationBubble;
    const qreal r = W::CORNER_RADIUS;
    QPainterPath band;
    band.moveTo(0, W::TITLE_HEIGHT);
    band.lineTo(0, r);
    // Qt counts angles counter-clockwise from three o'clock, so this runs clockwise from the left
    // side (180) to the top (90).
    band.arcTo(QRectF(0, 0, 2 * r, 2 * r), 180, -90);
    band.lineTo(W::WIDTH - r, 0);
    band.arcTo(QRectF(W::WIDTH - 2 * r, 0, 2 * r, 2 * r), 90, -90);
    band.lineTo(W::WIDTH, W::TITLE_HEIGHT);
    band.closeSubpath();
    return band;
}
}

RecommendationBubble::RecommendationBubble(QGraphicsItem* parent)
    : Sprite(parent)
{
}

void RecommendationBubble::populate(const QString& bubbleText, qreal yPos)
{
    // Deleting the sprite deletes its children, so the old _text and _body go with it and are
    // assigned anew below.
    delete _content;
    _content = new Sprite(this);

    _text = new TextField(_content);
    // The text is created before the body and the band, so it needs a higher z value to show above
    // them.
    _text->setZValue(1);
    _text->setFont(QStringLiteral("HelveticaNeue"), 35);
    _text->setColor(Qt::black);
    _text->setWidth(WIDTH - TEXT_PADDING);
    _text->setWordWrap(true);
    _text->setMultiline(true);
    _text->setText(bubbleText);
    _text->setPos(TEXT_INSET, TITLE_HEIGHT + TEXT_GAP);
    // A text 80 units high gives 206 (80 + 66 + 60), with the pointer at 103.
    _bubbleHeight = _text->textHeight() + TITLE_HEIGHT + TEXT_PADDING;
    _pointerCentre = _bubbleHeight / 2;

    _body = new QGraphicsPathItem(bodyPath(_bubbleHeight, _pointerCentre), _content);
    _body->setPen(QPen(BAND_COLOR, OUTLINE, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    _body->setBrush(BODY_FILL);
    const qreal k = Button::effectScale();
    _body->setGraphicsEffect(DropShadow::create(4 * k, 0.33, 10 * k, 45));
    auto* band = new QGraphicsPathItem(bandPath(), _content);
    band->setPen(Qt::NoPen);
    band->setBrush(BAND_COLOR);

    auto* title = new TextField(_content);
    title->setFont(QStringLiteral("BurbankSmall"), 40);
    title->setColor(Qt::white);
    title->setWidth(WIDTH);
    title->setAlign(TextField::Align::Center);
    title->setText(TITLE);
    title->setY((TITLE_HEIGHT - title->textHeight()) / 2);

    _content->setY(-_bubbleHeight / 2);
    setY(yPos);
}

void RecommendationBubble::keepWithin(qreal top, qreal bottom)
{
    if (!_content) {
        return;
    }
    // With a height of 206, y 120 and top 50, the body's top moves from -103 to -70. The pointer's
    // centre becomes 70, still level with y 120.
    const qreal bodyTop = std::max(std::min(-_bubbleHeight / 2, bottom - y() - _bubbleHeight), top - y());
    _content->setY(bodyTop);
    // Past the rounded corners the pointer would stand off the body.
    const qreal reach = CORNER_RADIUS + POINTER_HEIGHT / 2;
    // std::clamp requires an upper bound no smaller than the lower one, which the inner max
    // ensures.
    _pointerCentre = std::clamp(-bodyTop, reach, std::max(reach, _bubbleHeight - reach));
    _body->setPath(bodyPath(_bubbleHeight, _pointerCentre));
}

QRectF RecommendationBubble::bodyRect() const
{
    return _content ? QRectF(0, _content->y(), WIDTH, _bubbleHeight) : QRectF();
}

QString RecommendationBubble::text() const
{
    return _text ? _text->text() : QString();
}
