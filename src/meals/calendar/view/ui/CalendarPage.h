#pragma once

#include "meals/calendar/event/CalendarEvent.h"
#include "platform/render/Sprite.h"
#include "platform/Subscription.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class CalendarDate;
class QGraphicsRectItem;
class Stage;

// A page of a swipeable calendar: a weekday heading over rows of date cells, a page
// index and a month label. While enabled, a finger lifted over a listening cell
// makes the page send "select_date" with that date; the screen marks the cell.
class CalendarPage : public Sprite
{
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 640;
    // Rows of cells are this much closer than a column is wide.
    static constexpr qreal ROW_OVERLAP = 9;
    // The first row starts this far below the heading, so that a selected day's circle
    // stays clear of the weekday letter above it.
    static constexpr qreal HEADING_GAP = 8;
    static const QStringList MONTH_NAMES;

    // The name of a month counted from 0 ("January" for 0).
    static QString monthName(int month);
    // Where cell i sits on the page's grid: column i mod 7, row i / 7, below the heading.
    static QPointF cellPosition(int index);

    // The page index among the screen's pages.
    int position() const { return _position; }
    // The month label of the page.
    const QString& label() const { return _label; }
    // Sets the enabled flag; a disabled page ignores releases over its dates.
    void enable(bool flag);
    bool isEnabled() const { return _enabled; }
    // Stops listening to its cells.
    virtual void dispose();

signals:
    // A finger was lifted over one of its dates while enabled.
    void calendarEvent(const CalendarEvent& event);

protected:
    explicit CalendarPage(QGraphicsItem* parent);

    void setPosition(int position) { _position = position; }
    void setLabel(const QString& label) { _label = label; }
    // The heading and the cells; subclasses place it on the page.
    Sprite* grid() const { return _grid; }
    // Puts cell i in its place on the grid.
    void placeCell(CalendarDate* cell, int index);
    // Listens for releases over the cell; while enabled, sends the event made then.
    void listenTo(CalendarDate* cell, std::function<CalendarEvent()> event);
    // Makes the whole page, down to its lowest cell, take presses (for paging).
    void coverCells();

private:
    QPointer<Stage> _stage;
    Sprite* _grid;
    QGraphicsRectItem* _background;
    std::vector<Subscription> _listeners;
    QString _label;
    int _position = -1;
    bool _enabled = true;
};
