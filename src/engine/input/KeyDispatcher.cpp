/*
 * Keeps the registered key handlers newest first and passes a back or menu key down the list.
 * Entries are shared pointers, so the copy that dispatch walks and the live list see the same
 * removed flag; remove and clear set it, which lets a callback drop handlers in the middle of a
 * key.
 */
#include "engine/input/KeyDispatcher.h"

#include <algorithm>

namespace eng {

KeyHandler::~KeyHandler() { Director::shared().keyDispatcher().remove(this); }

void KeyDispatcher::add(KeyHandler* handler) {
    if (handler == nullptr) return;
    remove(handler);
    m_entries.insert(m_entries.begin(), std::make_shared<Entry>(Entry{handler}));
}

void KeyDispatcher::remove(KeyHandler* handler) {
    std::erase_if(m_entries, [&](const auto& entry) {
        if (entry->handler != handler) return false;
        entry->removed = true;
        return true;
    });
}

bool KeyDispatcher::isRegistered(const KeyHandler* handler) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const auto& entry) { return entry->handler == handler; });
}

void KeyDispatcher::dispatch(Key key) {
    const auto entries = m_entries;
    for (const auto& entry : entries) {
        // A handler may start a scene change: the others then hear nothing.
        if (m_blocked) return;
        if (entry->removed) continue;
        // Holds a handler that is also an Object, so that it outlives its own callback.
        Ref<Object> alive(dynamic_cast<Object*>(entry->handler));
        if (key == Key::Back) {
            entry->handler->onBackKey();
        } else {
            entry->handler->onMenuKey();
        }
    }
}

void KeyDispatcher::clear() {
    for (const auto& entry : m_entries) entry->removed = true;
    m_entries.clear();
    m_blocked = false;
}

}  // namespace eng
