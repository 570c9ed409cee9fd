/*
 * Lays out seven letter fields once, at construction, using the date cell's width as the column
 * step so that each letter lines up with the cells of its column.
 */
#include "meals/calendar/view/ui/MealsCalendarWeekHeading.h"

#include "meals/calendar/view/ui/CalendarDate.h"
#include "platform/Stage.h"
#include "platform/render/TextField.h"

#include <QStringList>

namespace {
const QStringList LETTERS = {"S", "M", "T", "W", "T", "F", "S"};
}

MealsCalendarWeekHeading::MealsCalendarWeekHeading(QGraphicsItem* parent)
    : Sprite(parent)
{
    for (int column = 0; column < LETTERS.size(); ++column) {
        auto* field = new TextField(this);
        field->setFont(QStringLiteral("HelveticaNeue"), TEXT_SIZE);
        field->setWidth(CalendarDate::WIDTH);
        field->setAlign(TextField::Align::Center);
        field->setText(LETTERS.at(column));
        // The height is read after font and text are set, since it depends on them.
        field->setPos(column * CalendarDate::WIDTH, (HEIGHT - field->textHeight()) / 2);
        Stage::setMouseEnabled(field, false);
    }
}
