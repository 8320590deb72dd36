#pragma once

#include <functional>
#include <type_traits>

#include "engine/input/TouchHandler.h"
#include "engine/scene/Node.h"

class KUIBaseButton;

// What a button calls: a member function of a target, bound by makeButtonHandler. The target is
// not held; an empty handler calls nothing.
using KButtonHandler = std::function<void(KUIBaseButton*)>;

template <class T, class U>
KButtonHandler makeButtonHandler(T* target, void (U::*handler)(KUIBaseButton*)) {
    static_assert(std::is_base_of_v<U, T>, "the handler must be a member of the target");
    if (target == nullptr || handler == nullptr) return {};
    return [target, handler](KUIBaseButton* button) { (target->*handler)(button); };
}

// A node that takes touches itself, without a menu: registered with the touch dispatcher while
// it is on stage and its touch is switched on.
class KUIBaseButton : public eng::Node, public eng::TouchHandler {
public:
    bool init() override { return true; }

    void onEnter() override;
    void onExit() override;
    // Takes part in touch dispatch while the button is on stage and its touch is on; one by
    // one it swallows the touches it claims.
    void registerWithTouchDispatcher();
};
