/*
 * Keeps the listeners in a shared list that each subscription reaches only through a weak pointer,
 * so no handle prolongs the list's life.
 */
#include "app/model/StoreListeners.h"

Subscription StoreListeners::subscribe(std::function<void()> listener)
{
    const int id = _list->add(std::move(listener));
    return Subscription([list = std::weak_ptr(_list), id] {
        if (const auto alive = list.lock()) {
            alive->remove(id);
        }
    });
}

void StoreListeners::changed() const
{
    _list->deliver([](const auto&) { return true; }, [](const std::function<void()>& listener) {
        listener();
        return true;
    });
}
