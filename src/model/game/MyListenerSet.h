#pragma once

#include <set>

// The listeners of one subject: raw pointers in address order, null and duplicates refused. A
// notification walks a snapshot, so a listener may add or remove listeners (itself included)
// while it is told; one removed meanwhile is not told, one added meanwhile waits for the next.
template <class Listener>
class MyListenerSet {
public:
    bool add(Listener* listener) { return listener && m_listeners.insert(listener).second; }
    bool remove(Listener* listener) { return listener && m_listeners.erase(listener) > 0; }
    bool contains(Listener* listener) const { return m_listeners.count(listener) > 0; }
    bool empty() const { return m_listeners.empty(); }

    template <class Call>
    void notify(Call&& call) const {
        const std::set<Listener*> snapshot = m_listeners;
        for (Listener* listener : snapshot) {
            if (m_listeners.count(listener)) call(*listener);
        }
    }

private:
    std::set<Listener*> m_listeners;
};
