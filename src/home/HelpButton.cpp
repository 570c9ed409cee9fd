/*
 * Stacks a badge and a question mark between a pill-shaped face and the label. The constructor
 * gives the layers their first colours; after that, setText and showFace keep the face and the
 * mark in the same colour.
 */
#include "home/HelpButton.h"

#include "home/MoreButton.h"
#include "platform/render/TextField.h"

#include <QBrush>
#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QPainterPath>
#include <QPen>

namespace {
constexpr qreal LABEL_Y = 10;

QPainterPath faceShape()
{
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, HelpButton::WIDTH, HelpButton::HEIGHT), 25, 20);
    shape.addEllipse(QPointF(0, HelpButton::HEIGHT / 2), HelpButton::END_RADIUS, HelpButton::END_RADIUS);
    // Merges the two outlines, so no edge shows where they overlap. The circle has its centre at
    // (0, 20) and radius 27, so that end spans y from -7 to 47.
    return shape.simplified();
}
}

HelpButton::HelpButton(QGraphicsItem* parent)
    : FaceButton(new QGraphicsPathItem(faceShape()), MoreButton::pillLook(WIDTH), parent)
{
    // The badge and the "?" lie between the face and the label.
    auto* badge = new QGraphicsEllipseItem(-BADGE_RADIUS, HEIGHT / 2 - BADGE_RADIUS, 2 * BADGE_RADIUS,
                                           2 * BADGE_RADIUS, this);
    badge->setPen(Qt::NoPen);
    badge->setBrush(BADGE_COLOR);
    badge->stackBefore(label());

    _mark = new TextField(this);
    _mark->setFont(QStringLiteral("HelveticaNeue"), 40);
    _mark->setText(QStringLiteral("?"));
    _mark->setPos(-_mark->width() / 2, (HEIGHT - _mark->textHeight()) / 2);
    _mark->stackBefore(label());

    label()->setY(LABEL_Y);
    // A base constructor cannot reach this class's override, so the mark gets its first colour
    // here.
    showFace(MoreButton::NORMAL_COLOR);
}

void HelpButton::setText(const QString& buttonText)
{
    label()->setText(buttonText);
    showFace(MoreButton::NORMAL_COLOR);
}

void HelpButton::showFace(const QColor& color)
{
    FaceButton::showFace(color);
    _mark->setColor(color);
}
