#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Director.h"

namespace eng {

// Something that takes the phone's back and menu keys (keypad-enabled layers).
class KeyHandler {
public:
    KeyHandler() = default;
    KeyHandler(const KeyHandler&) = delete;
    KeyHandler& operator=(const KeyHandler&) = delete;
    virtual ~KeyHandler();

    virtual void onBackKey() {}
    virtual void onMenuKey() {}
};

// Hands the back and menu keys to every registered handler, the last registered first. While
// blocked (a scene change or a pause) keys are dropped.
class KeyDispatcher {
public:
    void add(KeyHandler* handler);
    void remove(KeyHandler* handler);
    bool isRegistered(const KeyHandler* handler) const;
    void setBlocked(bool blocked) { m_blocked = blocked; }
    bool isBlocked() const { return m_blocked; }
    void dispatch(Key key);
    void clear();

private:
    struct Entry {
        KeyHandler* handler;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> m_entries;  // the last registered first
    bool m_blocked = false;
};

}  // namespace eng
