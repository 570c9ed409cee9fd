/*
 * Keeps a flat registry of scrolling areas, one entry per owner, and answers which of them holds
 * or is a given scene object. Lookups hand out pointers into the list itself, so a result must be
 * used before the next add or remove.
 */
#include "platform/access/ScrollAreas.h"

ScrollAreas& ScrollAreas::instance()
{
    static ScrollAreas areas;
    return areas;
}

void ScrollAreas::add(Area area)
{
    remove(area.owner);
    _areas << std::move(area);
}

void ScrollAreas::remove(const void* owner)
{
    _areas.removeIf([owner](const Area& area) { return area.owner == owner; });
}

const ScrollAreas::Area* ScrollAreas::holding(const QGraphicsItem* item) const
{
    // The walk starts at the parent, so an area's own content item is answered with the area
    // around it, not with itself.
    for (const QGraphicsItem* step = item ? item->parentItem() : nullptr; step; step = step->parentItem()) {
        if (const Area* area = ofContent(dynamic_cast<const QGraphicsObject*>(step))) {
            return area;
        }
    }
    return nullptr;
}

const ScrollAreas::Area* ScrollAreas::ofContent(const QGraphicsObject* object) const
{
    // The content pointers turn null when their object is destroyed, so without this check a null
    // object would match such an area.
    if (!object) {
        return nullptr;
    }
    for (const Area& area : _areas) {
        if (area.content == object) {
            return &area;
        }
    }
    return nullptr;
}

bool ScrollAreas::isSurface(const QGraphicsObject* object) const
{
    return std::any_of(_areas.begin(), _areas.end(),
                       [object](const Area& area) { return area.content == object || area.pressTarget == object; });
}
