#pragma once

#include <algorithm>
#include <vector>

// Listeners kept in registration order under ids. Delivery is safe against
// listeners that add or remove listeners while they run.
template <class Listener>
class ListenerList
{
public:
    // Adds a listener; returns its id.
    int add(Listener listener)
    {
        const int id = _nextId++;
        _entries.push_back(Entry{id, std::move(listener)});
        return id;
    }

    void remove(int id)
    {
        removeIf([id](int entryId, const Listener&) { return entryId == id; });
    }

    // Removes every listener for which drop(id, listener) holds.
    template <class Predicate>
    void removeIf(Predicate drop)
    {
        _entries.erase(std::remove_if(_entries.begin(), _entries.end(),
                                      [&drop](const Entry& entry) { return drop(entry.id, entry.listener); }),
                       _entries.end());
    }

    void clear() { _entries.clear(); }

    // Calls visit(listener) for every listener, in registration order (inspection only).
    template <class Visit>
    void forEach(Visit visit) const
    {
        for (const Entry& entry : _entries) {
            visit(entry.listener);
        }
    }

    // Whether any listener satisfies test(listener).
    template <class Test>
    bool any(Test test) const
    {
        return std::any_of(_entries.begin(), _entries.end(), [&test](const Entry& entry) { return test(entry.listener); });
    }

    // Calls deliver(listener) for the listeners that match when delivery starts and are
    // still registered when their turn comes; stops early when deliver returns false.
    template <class Predicate, class Deliver>
    void deliver(Predicate matches, Deliver deliver)
    {
        std::vector<int> ids;
        for (const Entry& entry : _entries) {
            if (matches(entry.listener)) {
                ids.push_back(entry.id);
            }
        }
        for (int id : ids) {
            auto found = std::find_if(_entries.begin(), _entries.end(), [id](const Entry& entry) { return entry.id == id; });
            if (found == _entries.end()) {
                continue;
            }
            // A copy: the listener may remove itself while it runs.
            Listener listener = found->listener;
            if (!deliver(listener)) {
                return;
            }
        }
    }

private:
    struct Entry
    {
        int id;
        Listener listener;
    };
    std::vector<Entry> _entries;
    int _nextId = 1;
};
