/*
 * Keeps observers in one list, in the order they were added, and calls those of a given name
 * during each post.
 */
#include "engine/system/Notifications.h"

#include <algorithm>

namespace eng {

Notifications& Notifications::shared() {
    static Notifications notifications;
    return notifications;
}

Notifications::Id Notifications::observe(const std::string& name, std::function<void()> fn) {
    m_observers.push_back({m_nextId, name, std::move(fn)});
    // Ids aren't reused, so one held by a running post can't come to mean another observer.
    return m_nextId++;
}

void Notifications::forget(Id id) {
    std::erase_if(m_observers, [id](const Observer& o) { return o.id == id; });
}

void Notifications::post(const std::string& name) {
    // Each observer is looked up anew, so one forgotten by an earlier call isn't called.
    std::vector<Id> ids;
    for (const Observer& o : m_observers) {
        if (o.name == name) ids.push_back(o.id);
    }
    for (Id id : ids) {
        auto it = std::find_if(m_observers.begin(), m_observers.end(),
                               [id](const Observer& o) { return o.id == id; });
        if (it == m_observers.end()) continue;
        // The call works on a copy, since it may add or forget observers and so move or destroy
        // the stored function.
        std::function<void()> fn = it->fn;
        fn();
    }
}

}  // namespace eng
