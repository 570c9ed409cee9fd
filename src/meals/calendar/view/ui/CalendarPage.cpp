/*
 * Lays out date cells under a weekday heading and turns a release over a cell into a
 * calendarEvent. A subclass places its cells, registers them with listenTo() and calls
 * coverCells() last, since that measures what the grid holds by then.
 */
#include "meals/calendar/view/ui/CalendarPage.h"

#include "meals/calendar/view/ui/CalendarDate.h"
#include "meals/calendar/view/ui/MealsCalendarWeekHeading.h"
#include "platform/Stage.h"

#include <QGraphicsRectItem>
#include <QPen>

const QStringList CalendarPage::MONTH_NAMES = {"January", "February", "March",     "April",   "May",      "June",
                                               "July",    "August",   "September", "October", "November", "December"};

CalendarPage::CalendarPage(QGraphicsItem* parent)
    : Sprite(parent)
    , _stage(Stage::current())
{
    _background = new QGraphicsRectItem(this);
    _background->setPen(Qt::NoPen);
    _background->setBrush(Qt::NoBrush);
    _grid = new Sprite(this);
    new MealsCalendarWeekHeading(_grid);
}

QString CalendarPage::monthName(int month)
{
    // An index outside 0 to 11 gives an empty string.
    return MONTH_NAMES.value(month);
}

QPointF CalendarPage::cellPosition(int index)
{
    // Cell 8 is column 1, row 1: x is about 91.4 and y about 91.4 - 9 + 40 + 8 = 130.4.
    return QPointF((index % 7) * CalendarDate::WIDTH,
                   (index / 7) * (CalendarDate::WIDTH - ROW_OVERLAP) + MealsCalendarWeekHeading::HEIGHT + HEADING_GAP);
}

void CalendarPage::enable(bool flag)
{
    _enabled = flag;
}

void CalendarPage::dispose()
{
    _listeners.clear();
}

void CalendarPage::placeCell(CalendarDate* cell, int index)
{
    cell->setParentItem(_grid);
    cell->setPos(cellPosition(index));
}

void CalendarPage::listenTo(CalendarDate* cell, std::function<CalendarEvent()> event)
{
    if (!_stage) {
        return;
    }
    // The flag is read and the event built at release time, so enable() works without subscribing
    // again.
    _listeners.push_back(_stage->subscribe(cell, PointerEvent::Release, [this, event = std::move(event)](PointerEvent&) {
        if (_enabled) {
            emit calendarEvent(event());
        }
    }));
}

void CalendarPage::coverCells()
{
    const QRectF cells = _grid->mapRectToParent(_grid->childrenBoundingRect());
    _background->setRect(QRectF(0, 0, WIDTH, cells.bottom()));
}
