/*
 * Draws a full-width coloured bar with a text field on it; the bar is fixed at construction and
 * only the text changes afterwards.
 */
#include "meals/calendar/view/ui/MealsHeaderBar.h"

#include "app/constants/AppConfig.h"
#include "platform/render/TextField.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QPen>

MealsHeaderBar::MealsHeaderBar(QGraphicsItem* parent)
    : Sprite(parent)
{
    auto* bar = new QGraphicsRectItem(0, 0, AppConfig::APP_WIDTH, TITLE_HEIGHT, this);
    bar->setPen(Qt::NoPen);
    bar->setBrush(BAR_COLOR);
    _text = new TextField(this);
    _text->setFont(QStringLiteral("HelveticaNeueBold"), TEXT_SIZE, true);
    _text->setColor(Qt::black);
    _text->setX(TEXT_X);
}

void MealsHeaderBar::setText(const QString& text)
{
    _text->setText(text);
    // Centring is redone for each text because it uses the height of the text just set.
    _text->setY((TITLE_HEIGHT - _text->textHeight()) / 2);
}

QString MealsHeaderBar::text() const
{
    return _text->text();
}
