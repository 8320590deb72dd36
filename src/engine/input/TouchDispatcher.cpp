/*
 * Routes fingers from their beginning to their end. touchesBegan has begin() ask the one-by-one
 * handlers, then offers what is left to the all-at-once ones, and m_touches records who holds each
 * finger; follow() sends later moves and ends to those holders alone. Callbacks may re-enter this
 * class, so loops over handlers run on copies or moved-out lists, and the shared removed flag and
 * m_blocked are checked again between callbacks.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

namespace eng {

struct TouchDispatcher::Entry {
    TouchHandler* handler;
    TouchMode mode;
    int priority;
    bool swallows;
    std::uint64_t serial;
    // Set once the entry leaves m_entries; snapshots, holders and queued cancels that still share
    // it then skip it.
    bool removed = false;
};

namespace {

// Keeps a handler that is also an engine object alive across its own callback.
Ref<Object> keepAlive(TouchHandler* handler) { return Ref<Object>(dynamic_cast<Object*>(handler)); }

template <class T>
void eraseValue(std::vector<T>& list, const T& value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

}  // namespace

TouchDispatcher::TouchDispatcher() = default;

TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::add(TouchHandler* handler, TouchMode mode, int priority, bool swallows) {
    if (handler == nullptr) return;
    // A second add replaces the first entry, and touches held through it are dropped without a
    // cancel.
    detach(handler, false);
    auto entry = std::make_shared<Entry>(Entry{handler, mode, priority, swallows, ++m_nextSerial});
    // Lower priorities first; among equals the newest first, so it goes before the others.
    auto at = std::find_if(m_entries.begin(), m_entries.end(),
                           [&](const EntryPtr& e) { return e->priority >= priority; });
    // With priorities -1, 0, 0, 5 listed, a new 0 lands at index 1, ahead of both older zeros.
    m_entries.insert(at, std::move(entry));
}

void TouchDispatcher::remove(TouchHandler* handler) { detach(handler, true); }

// Runs from the base destructor, when the derived overrides are already gone, so no cancel is
// sent.
void TouchDispatcher::handlerDestroyed(TouchHandler* handler) { detach(handler, false); }

bool TouchDispatcher::isRegistered(const TouchHandler* handler) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const EntryPtr& e) { return e->handler == handler; });
}

void TouchDispatcher::detach(TouchHandler* handler, bool notify) {
    auto found = std::find_if(m_entries.begin(), m_entries.end(),
                              [&](const EntryPtr& e) { return e->handler == handler; });
    if (found == m_entries.end()) return;
    EntryPtr entry = *found;
    m_entries.erase(found);
    entry->removed = true;
    std::erase_if(m_pendingCancels, [&](const auto& pending) { return pending.first == entry; });

    std::vector<Touch*> held;
    // Owns the touches while callbacks run, since held has only raw pointers and a callback may
    // clear m_touches.
    std::vector<Ref<Touch>> keep;
    for (auto& [id, tracked] : m_touches) {
        auto& holders = tracked.holders;
        if (std::find(holders.begin(), holders.end(), entry) == holders.end()) continue;
        eraseValue(holders, entry);
        held.push_back(tracked.touch);
        keep.push_back(tracked.touch);
    }
    // Leaving during a scene change or a pause says nothing: no callback runs then.
    if (!notify || held.empty() || m_blocked) return;
    Ref<Object> alive = keepAlive(handler);
    if (entry->mode == TouchMode::AllAtOnce) {
        handler->onTouchesCancelled(held);
    } else {
        for (Touch* touch : held) handler->onTouchCancelled(touch);
    }
}

std::vector<TouchDispatcher::EntryPtr> TouchDispatcher::snapshot(TouchMode mode) const {
    std::vector<EntryPtr> list;
    for (const EntryPtr& e : m_entries) {
        if (e->mode == mode) list.push_back(e);
    }
    return list;
}

void TouchDispatcher::setBlocked(bool blocked) {
    if (blocked == m_blocked) return;
    m_blocked = blocked;
    if (blocked) return;
    // Taken out first, so that cancels queued or erased during a callback don't disturb the list
    // being walked.
    auto pending = std::move(m_pendingCancels);
    m_pendingCancels.clear();
    for (auto& [entry, touch] : pending) {
        if (m_blocked) break;
        // detach() can't erase from the local list, so only this flag stops a cancel to a handler
        // that left during the loop.
        if (entry->removed) continue;
        if (entry->mode == TouchMode::AllAtOnce) {
            deliverGroup(entry, {touch.get()}, Phase::Cancelled);
        } else {
            deliver(entry, touch, Phase::Cancelled);
        }
    }
}

void TouchDispatcher::touchesBegan(const std::vector<TouchPoint>& points) {
    std::vector<Ref<Touch>> keep;  // the touches no one-by-one handler swallowed
    for (const TouchPoint& point : points) {
        if (Ref<Touch> touch = begin(point)) keep.push_back(touch);
    }
    if (keep.empty()) return;
    const std::vector<Touch*> left(keep.begin(), keep.end());
    for (const EntryPtr& entry : snapshot(TouchMode::AllAtOnce)) {
        if (m_blocked) break;
        if (entry->removed) continue;
        for (Touch* touch : left) {
            auto tracked = m_touches.find(touch->id());
            // Recorded before the callback, so a handler that removes itself inside onTouchesBegan
            // is found by detach() as a holder.
            if (tracked != m_touches.end()) tracked->second.holders.push_back(entry);
        }
        Ref<Object> alive = keepAlive(entry->handler);
        entry->handler->onTouchesBegan(left);
    }
}

Ref<Touch> TouchDispatcher::begin(const TouchPoint& point) {
    m_touches.erase(point.id);  // a finger the host never ended
    m_ignored.erase(point.id);
    if (m_blocked) {
        m_ignored.insert(point.id);
        return nullptr;
    }
    Ref<Touch> touch = Touch::create(point.id, point.location);
    m_touches[point.id] = Tracked{touch, {}};
    for (const EntryPtr& entry : snapshot(TouchMode::OneByOne)) {
        // Those who claimed the touch earlier stay its holders, so they still hear of its end.
        if (m_blocked) return nullptr;
        if (entry->removed) continue;
        Ref<Object> alive = keepAlive(entry->handler);
        if (!entry->handler->onTouchBegan(touch)) continue;
        // Looked up only after the callback, which may have erased the touch; a claim by a handler
        // that left meanwhile isn't recorded and swallows nothing.
        auto tracked = m_touches.find(point.id);
        if (entry->removed || tracked == m_touches.end()) continue;
        tracked->second.holders.push_back(entry);
        // If A claims without swallowing and B then claims and swallows, both hold the touch, and
        // neither later one-by-one handlers nor the groups get it.
        if (entry->swallows) return nullptr;
    }
    return m_blocked ? nullptr : touch;
}

void TouchDispatcher::touchesMoved(const std::vector<TouchPoint>& points) {
    follow(points, Phase::Moved);
}

void TouchDispatcher::touchesEnded(const std::vector<TouchPoint>& points) {
    follow(points, Phase::Ended);
}

void TouchDispatcher::touchesCancelled(const std::vector<TouchPoint>& points) {
    follow(points, Phase::Cancelled);
}

void TouchDispatcher::follow(const std::vector<TouchPoint>& points, Phase phase) {
    const bool ends = phase != Phase::Moved;
    std::vector<std::pair<EntryPtr, std::vector<Touch*>>> groups;
    std::vector<Ref<Touch>> keep;
    for (const TouchPoint& point : points) {
        if (m_ignored.count(point.id)) {
            if (ends) m_ignored.erase(point.id);
            continue;
        }
        auto found = m_touches.find(point.id);
        if (found == m_touches.end()) continue;
        // A copy, since a callback may change the holders or erase the touch while the loop runs.
        Tracked tracked = found->second;
        // Erased before delivery, so a handler that removes itself in onTouchEnded gets no cancel
        // for the same finger.
        if (ends) m_touches.erase(found);
        tracked.touch->moveTo(point.location);
        keep.push_back(tracked.touch);
        for (const EntryPtr& entry : tracked.holders) {
            if (entry->removed) continue;
            if (m_blocked) {
                // An end that comes while blocked is queued as a cancel even if the finger was
                // lifted normally; a move is just dropped.
                if (ends) m_pendingCancels.emplace_back(entry, tracked.touch);
                continue;
            }
            if (entry->mode == TouchMode::OneByOne) {
                deliver(entry, tracked.touch, phase);
                continue;
            }
            // Collects the points of this event per handler: two moving fingers held by one
            // handler make one onTouchesMoved with both.
            auto group = std::find_if(groups.begin(), groups.end(),
                                      [&](const auto& g) { return g.first == entry; });
            if (group == groups.end()) group = groups.insert(groups.end(), {entry, {}});
            group->second.push_back(tracked.touch);
        }
    }
    for (auto& [entry, touches] : groups) {
        if (entry->removed) continue;
        // A one-by-one callback in the loop above, or an earlier group, may have blocked delivery
        // since the touches were grouped.
        if (m_blocked) {
            if (ends) {
                for (Touch* touch : touches) m_pendingCancels.emplace_back(entry, touch);
            }
            continue;
        }
        deliverGroup(entry, touches, phase);
    }
}

void TouchDispatcher::deliver(const EntryPtr& entry, Touch* touch, Phase phase) {
    Ref<Object> alive = keepAlive(entry->handler);
    switch (phase) {
        case Phase::Moved:
            entry->handler->onTouchMoved(touch);
            break;
        case Phase::Ended:
            entry->handler->onTouchEnded(touch);
            break;
        case Phase::Cancelled:
            entry->handler->onTouchCancelled(touch);
            break;
    }
}

void TouchDispatcher::deliverGroup(const EntryPtr& entry, const std::vector<Touch*>& touches,
                                   Phase phase) {
    Ref<Object> alive = keepAlive(entry->handler);
    switch (phase) {
        case Phase::Moved:
            entry->handler->onTouchesMoved(touches);
            break;
        case Phase::Ended:
            entry->handler->onTouchesEnded(touches);
            break;
        case Phase::Cancelled:
            entry->handler->onTouchesCancelled(touches);
            break;
    }
}

void TouchDispatcher::clear() {
    // Flags the entries too, so that a dispatch still walking a snapshot calls none of them.
    for (const EntryPtr& e : m_entries) e->removed = true;
    m_entries.clear();
    m_touches.clear();
    m_ignored.clear();
    m_pendingCancels.clear();
    m_blocked = false;
}

}  // namespace eng
