/*
 * Holds one callback that runs at most once, since ending or moving a handle empties it.
 */
#include "platform/Subscription.h"

#include <utility>

Subscription::Subscription(std::function<void()> end)
    : _end(std::move(end))
{
}

Subscription::~Subscription()
{
    reset();
}

Subscription::Subscription(Subscription&& other) noexcept
    : _end(std::exchange(other._end, nullptr))
{
}

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other) {
        reset();
        _end = std::exchange(other._end, nullptr);
    }
    return *this;
}

void Subscription::reset()
{
    // Emptied before the call, so a reset() made from inside end() finds nothing to run.
    if (std::function<void()> end = std::exchange(_end, nullptr)) {
        end();
    }
}
