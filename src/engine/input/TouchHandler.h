#pragma once

#include <climits>
#include <vector>

namespace eng {

class Touch;

enum class TouchMode {
    OneByOne,   // claims single touches as they begin and alone gets what follows of them
    AllAtOnce,  // gets every touch that no one-by-one handler swallowed, in groups
};

// Something that takes touches: the callbacks, and the switches that say how it registers.
// Layers have it; any other node (a button, a list) mixes it in and calls touchStageEntered and
// touchStageExited from its onEnter and onExit. It is registered while it is on stage and
// switched on, and anew each time it is switched on; among equal priorities (lower is asked
// first) the last registered is asked first.
class TouchHandler {
public:
    // Menus are asked before every other handler.
    static constexpr int kMenuPriority = INT_MIN;

    TouchHandler() = default;
    TouchHandler(const TouchHandler&) = delete;
    TouchHandler& operator=(const TouchHandler&) = delete;
    virtual ~TouchHandler();

    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return m_enabled; }
    void setTouchMode(TouchMode mode);
    TouchMode touchMode() const { return m_mode; }
    // A one-by-one handler that swallows keeps the touches it claims from everyone else.
    void setSwallowsTouches(bool on);
    bool swallowsTouches() const { return m_swallows; }
    void setTouchPriority(int priority);
    int touchPriority() const { return m_priority; }

    // One by one: answer true to claim the touch.
    virtual bool onTouchBegan(Touch* touch) { return false; }
    virtual void onTouchMoved(Touch* touch) {}
    virtual void onTouchEnded(Touch* touch) {}
    virtual void onTouchCancelled(Touch* touch) {}
    // All at once.
    virtual void onTouchesBegan(const std::vector<Touch*>& touches) {}
    virtual void onTouchesMoved(const std::vector<Touch*>& touches) {}
    virtual void onTouchesEnded(const std::vector<Touch*>& touches) {}
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches) {}

protected:
    void touchStageEntered();
    void touchStageExited();

private:
    void updateRegistration();
    void reregister();

    bool m_enabled = false;
    bool m_onStage = false;
    bool m_registered = false;
    TouchMode m_mode = TouchMode::OneByOne;
    bool m_swallows = true;
    int m_priority = 0;
};

}  // namespace eng
