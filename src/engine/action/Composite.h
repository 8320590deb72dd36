#pragma once

#include <vector>

#include "engine/action/Action.h"

namespace eng {

// An action made of others. A child's step may run a callback that stops or restarts this
// action; after every child a composite checks for that and then touches nothing more.
class Composite : public Action {
public:
    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        ++m_run;
        m_done = false;
    }
    void stop() override {
        ++m_run;
        Action::stop();
    }
    void step(float dt) override { advance(dt); }
    bool isDone() const override { return m_done; }
    float duration() const override { return static_cast<float>(m_duration); }

protected:
    bool interrupted(unsigned run) const { return run != m_run; }
    static std::vector<Action*> clones(const std::vector<Ref<Action>>& actions) {
        std::vector<Action*> copies;
        copies.reserve(actions.size());
        for (const Ref<Action>& action : actions) copies.push_back(action->clone());
        return copies;
    }

    double m_duration = 0;
    bool m_done = false;
    unsigned m_run = 0;
};

}  // namespace eng
