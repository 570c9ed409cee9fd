#pragma once

#include <functional>

// A listener registration that ends when the handle goes (or is reset or assigned over):
// kept as a member, it ends with its owner, so nothing unlistens by hand. Move-only.
class Subscription
{
public:
    Subscription() = default;
    // end() removes the listener; it is called once, at the latest when the handle goes.
    explicit Subscription(std::function<void()> end);
    ~Subscription();
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    // Ends the subscription now.
    void reset();
    // Whether a listener is registered through this handle.
    bool active() const { return bool(_end); }

private:
    std::function<void()> _end;
};
