#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchHandler.h"

namespace eng {

// A finger as the director hands it on: its id and where it is in design space.
struct TouchPoint {
    int id = 0;
    Vec2 location;
};

// Hands the fingers on the screen to the touch handlers. One-by-one handlers are asked in
// order (priority, then the last registered first); one that claims a touch when it begins
// alone gets its moves and its end with the others that claimed it, and one that swallows
// stops the touch there. All-at-once handlers get what the one-by-one ones left. Handlers may
// be added, switched off or destroyed during dispatch: one added during a touch doesn't get it,
// one switched off while it holds a touch gets a cancel. While blocked (a scene change or a
// pause) nothing is delivered; touches that end meanwhile are cancelled once it lifts.
class TouchDispatcher {
public:
    TouchDispatcher();
    ~TouchDispatcher();

    void add(TouchHandler* handler, TouchMode mode, int priority, bool swallows);
    void remove(TouchHandler* handler);
    bool isRegistered(const TouchHandler* handler) const;

    void setBlocked(bool blocked);
    bool isBlocked() const { return m_blocked; }

    void touchesBegan(const std::vector<TouchPoint>& points);
    void touchesMoved(const std::vector<TouchPoint>& points);
    void touchesEnded(const std::vector<TouchPoint>& points);
    void touchesCancelled(const std::vector<TouchPoint>& points);

    // Forgets every handler and touch, calling nobody (for tests that start over).
    void clear();

private:
    friend class TouchHandler;
    struct Entry;
    using EntryPtr = std::shared_ptr<Entry>;
    struct Tracked {
        Ref<Touch> touch;
        std::vector<EntryPtr> holders;  // in the order they got its beginning
    };
    enum class Phase { Moved, Ended, Cancelled };

    void handlerDestroyed(TouchHandler* handler);
    void detach(TouchHandler* handler, bool notify);
    // Asks the one-by-one handlers; answers the touch unless one swallowed it.
    Ref<Touch> begin(const TouchPoint& point);
    void follow(const std::vector<TouchPoint>& points, Phase phase);
    void deliver(const EntryPtr& entry, Touch* touch, Phase phase);
    void deliverGroup(const EntryPtr& entry, const std::vector<Touch*>& touches, Phase phase);
    std::vector<EntryPtr> snapshot(TouchMode mode) const;

    std::vector<EntryPtr> m_entries;  // in asking order
    std::uint64_t m_nextSerial = 0;
    std::map<int, Tracked> m_touches;
    std::set<int> m_ignored;  // begun while blocked: ignored to their end
    std::vector<std::pair<EntryPtr, Ref<Touch>>> m_pendingCancels;
    bool m_blocked = false;
};

}  // namespace eng
