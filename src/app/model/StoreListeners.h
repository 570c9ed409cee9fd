#pragma once

#include "platform/ListenerList.h"
#include "platform/Subscription.h"

#include <functional>
#include <memory>

// The listeners of a store, told after each change of its data (a restore included).
// A subscription may outlive the store: it then ends without effect.
class StoreListeners
{
public:
    // Calls listener after every change until the handle goes.
    Subscription subscribe(std::function<void()> listener);
    // Tells every listener.
    void changed() const;

private:
    std::shared_ptr<ListenerList<std::function<void()>>> _list = std::make_shared<ListenerList<std::function<void()>>>();
};
