#include "framework/action/KCallStdFunc.h"

#include "engine/scene/Node.h"

KCallStdFunc* KCallStdFunc::create(std::function<void()> fn) {
    return eng::create<KCallStdFunc>(std::move(fn));
}

bool KCallStdFunc::initWithFunction(std::function<void()> fn) {
    m_function = std::move(fn);
    return eng::InstantAction::init();
}

// The function may stop this action or remove its node: both, and the function, live until it
// returns.
void KCallStdFunc::execute() {
    if (!m_function) return;
    eng::Ref<eng::Action> self(this);
    eng::Ref<eng::Node> node(target());
    std::function<void()> fn = m_function;
    fn();
}
