#include <cstdint>
#include <limits>

#include "engine/action/Action.h"
#include "engine/action/Composite.h"

namespace eng {
namespace {

// Runs an action a number of times, or for ever. Loops are counted in integers rather than
// derived from the elapsed time, so billions of them lose nothing, and a long step runs every
// loop it spans.
class Repeat final : public Composite {
public:
    bool init(Action* inner, std::uint32_t times, bool forever) {
        m_inner = inner;
        m_times = times;
        m_forever = forever;
        if (forever) {
            m_duration = std::numeric_limits<double>::infinity();
        } else if (times > 0) {
            m_duration = static_cast<double>(inner->duration()) * times;
        }
        return true;
    }
    Action* clone() const override { return create<Repeat>(m_inner->clone(), m_times, m_forever); }

    void startWithTarget(Node* target) override {
        Composite::startWithTarget(target);
        m_loops = 0;
        m_running = false;
        if (m_forever || m_times > 0) startLoop();
    }
    void stop() override {
        if (m_running) m_inner->stop();
        m_running = false;
        Composite::stop();
    }

    double advance(double dt) override {
        if (m_done || m_target == nullptr) return dt;
        if (!m_running) {  // no loops at all
            m_done = true;
            return dt;
        }
        unsigned run = m_run;
        // Endless loops of no length run once a step, not without end inside one.
        bool instant = !(m_inner->duration() > 0);
        while (true) {
            dt = m_inner->advance(dt);
            if (interrupted(run) || !m_inner->isDone()) return 0;
            m_inner->stop();
            m_running = false;
            if (!m_forever && ++m_loops == m_times) {
                m_done = true;
                return dt;
            }
            startLoop();
            if (instant ? m_forever : dt <= 0) return 0;
        }
    }

    // Driven by an easing (finite repeats only): finishes the loops before t and sets the
    // one at it.
    void update(float t) override {
        if (m_forever || !m_running || m_target == nullptr) return;
        unsigned run = m_run;
        double at = static_cast<double>(t) * m_times;
        std::uint32_t loop = at <= 0         ? 0
                             : at >= m_times ? m_times - 1
                                             : static_cast<std::uint32_t>(at);
        while (m_loops < loop) {
            m_inner->update(1);
            if (interrupted(run)) return;
            m_inner->stop();
            ++m_loops;
            startLoop();
        }
        m_inner->update(static_cast<float>(at - m_loops));
    }

private:
    void startLoop() {
        m_running = true;
        m_inner->startWithTarget(m_target);
    }

    Ref<Action> m_inner;
    std::uint32_t m_times = 0;
    std::uint32_t m_loops = 0;
    bool m_forever = false;
    bool m_running = false;
};

}  // namespace

Action* repeat(Action* action, std::uint32_t times) {
    return action ? create<Repeat>(action, times, false) : nullptr;
}
Action* repeatForever(Action* action) {
    return action ? create<Repeat>(action, 0u, true) : nullptr;
}

}  // namespace eng
