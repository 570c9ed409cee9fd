#pragma once

#include <QGraphicsObject>
#include <QList>
#include <QPointer>
#include <QRectF>

#include <functional>

// The scrolling areas on the stage, as the scrollers register them: the content that moves,
// the object that takes its presses, the window it shows through and how to bring a part of
// it into that window. The accessibility tree shows each as a list; keyboard focus scrolls
// what it moves to into view.
class ScrollAreas
{
public:
    struct Area
    {
        const void* owner = nullptr;
        QPointer<QGraphicsObject> content;
        QPointer<QGraphicsObject> pressTarget;
        // The window, in scene units.
        std::function<QRectF()> window;
        // Scrolls the content so that the scene rectangle lies in the window, as far as it can.
        std::function<void(const QRectF&)> reveal;
    };

    static ScrollAreas& instance();

    // Registers (or replaces) the area of an owner; remove() forgets it.
    void add(Area area);
    void remove(const void* owner);

    // The innermost area whose content holds the item, or none.
    const Area* holding(const QGraphicsItem* item) const;
    // The area whose content is the object, or none.
    const Area* ofContent(const QGraphicsObject* object) const;
    // Whether the object is an area's content or press target (a surface, not a control).
    bool isSurface(const QGraphicsObject* object) const;

private:
    ScrollAreas() = default;

    QList<Area> _areas;
};
