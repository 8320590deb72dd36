#include <functional>
#include <utility>

#include "engine/action/Action.h"
#include "engine/action/IntervalAction.h"
#include "engine/scene/Node.h"

namespace eng {
namespace {

class SetVisible final : public InstantAction {
public:
    bool init(bool visible) {
        m_visible = visible;
        return InstantAction::init();
    }
    Action* clone() const override { return create<SetVisible>(m_visible); }

private:
    void run() override { m_target->setVisible(m_visible); }

    bool m_visible = true;
};

// Calls a function. The function may stop this action, start others, or remove the node, so
// the node, this action and a copy of the function are all held until it returns.
class Call final : public InstantAction {
public:
    bool init(std::function<void()> fn) {
        m_fn = std::move(fn);
        return InstantAction::init();
    }
    Action* clone() const override { return create<Call>(m_fn); }

private:
    void run() override {
        if (!m_fn) return;
        Ref<Action> self = keepAlive<Action>(this);
        Ref<Node> node = keepAlive(m_target);
        std::function<void()> fn = m_fn;
        fn();
    }

    std::function<void()> m_fn;
};

}  // namespace

Action* show() { return create<SetVisible>(true); }
Action* hide() { return create<SetVisible>(false); }
Action* call(std::function<void()> fn) { return create<Call>(std::move(fn)); }

}  // namespace eng
