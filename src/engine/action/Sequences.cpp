/*
 * Plays a list of child actions in order or side by side, as one action with a combined duration.
 * A composite can be driven in two ways: advance() feeds it elapsed time and hands back what the
 * children did not use, while update() sets it to a fraction of its whole length, as an easing
 * does. Both need startWithTarget() first and stop() at the end. Children may run code that stops
 * or restarts the composite, so the loops take m_run beforehand and ask interrupted() after a
 * child's call.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/Composite.h"

namespace eng {
namespace {

// Runs its actions one after the other; the time one leaves over goes to the next.
class Sequence final : public Composite {
public:
    bool init(const std::vector<Action*>& actions) {
        for (Action* action : actions) {
            if (action == nullptr) continue;
            // The start is noted before the duration grows: children of 2, 3 and 1 seconds start
            // at 0, 2 and 5, and the total is 6. Nulls are skipped in both lists, so they share
            // one index.
            m_starts.push_back(m_duration);
            m_children.emplace_back(action);
            m_duration += action->duration();
        }
        return true;
    }
    // The copy goes through init() again, so it works out its own starts and carries over no
    // position from a run in progress.
    Action* clone() const override { return create<Sequence>(clones(m_children)); }

    void startWithTarget(Node* target) override {
        Composite::startWithTarget(target);
        m_index = 0;
        // Must be cleared before startCurrent(), which does nothing while a child counts as
        // running.
        m_running = false;
        startCurrent();
    }
    void stop() override {
        stopCurrent();
        Composite::stop();
    }

    double advance(double dt) override {
        // A finished action gives back all of dt, so an enclosing sequence can spend it on its
        // next child.
        if (m_done || m_target == nullptr) return dt;
        unsigned run = m_run;
        while (m_index < m_children.size()) {
            startCurrent();
            Action& child = *m_children[m_index];
            // With children of 1 and 2 seconds, advance(1.5) ends the first, which leaves 0.5 for
            // the second. An empty sequence is done at once and returns dt whole.
            dt = child.advance(dt);
            if (interrupted(run) || !child.isDone()) return 0;
            // Stop comes before the increment because stopCurrent() finds the child through
            // m_index.
            stopCurrent();
            ++m_index;
        }
        m_done = true;
        return dt;
    }

    // Driven by an easing: finishes the children before time t*length and sets the one at it.
    void update(float t) override {
        if (m_target == nullptr || m_children.empty()) return;
        unsigned run = m_run;
        // With children of 2 and 3 seconds, t = 0.6 gives at = 3: the first child is finished with
        // update(1), and the second gets (3 - 2) / 3, about 0.33.
        double at = t * m_duration;
        while (m_index < m_children.size()) {
            startCurrent();
            Action& child = *m_children[m_index];
            double length = child.duration();
            double local = length > 0 ? (at - m_starts[m_index]) / length : 1;
            // The last child takes an overshoot as it comes.
            if (local < 1 || m_index + 1 == m_children.size()) {
                // m_index does not go back, so an easing that dips behind the current child's
                // start holds that child at 0. The last child stays running until stop().
                child.update(static_cast<float>(std::max(local, 0.0)));
                return;
            }
            child.update(1);
            if (interrupted(run)) return;
            stopCurrent();
            ++m_index;
        }
    }

private:
    void startCurrent() {
        if (m_running || m_index >= m_children.size()) return;
        m_running = true;
        m_children[m_index]->startWithTarget(m_target);
    }
    void stopCurrent() {
        if (!m_running) return;
        // Cleared before the call, so a stop() that comes back in from the child does not stop it
        // twice.
        m_running = false;
        m_children[m_index]->stop();
    }

    std::vector<Ref<Action>> m_children;
    std::vector<double> m_starts;
    std::size_t m_index = 0;
    bool m_running = false;
};

// Runs its actions together; done when the longest is.
class Spawn final : public Composite {
public:
    bool init(const std::vector<Action*>& actions) {
        for (Action* action : actions) {
            if (action == nullptr) continue;
            m_children.emplace_back(action);
            m_duration = std::max(m_duration, static_cast<double>(action->duration()));
        }
        return true;
    }
    Action* clone() const override { return create<Spawn>(clones(m_children)); }

    void startWithTarget(Node* target) override {
        Composite::startWithTarget(target);
        // Sized before any child starts, since the other methods index it by child.
        m_finished.assign(m_children.size(), false);
        for (Ref<Action>& child : m_children) child->startWithTarget(target);
    }
    void stop() override {
        for (std::size_t i = 0; i < m_children.size(); ++i) {
            if (!m_finished[i]) m_children[i]->stop();
        }
        // Marking all as finished makes a second stop() pass over the children.
        m_finished.assign(m_children.size(), true);
        Composite::stop();
    }

    double advance(double dt) override {
        if (m_done || m_target == nullptr) return dt;
        unsigned run = m_run;
        double left = dt;
        bool allDone = true;
        for (std::size_t i = 0; i < m_children.size(); ++i) {
            if (m_finished[i]) continue;
            Action& child = *m_children[i];
            // Each unfinished child gets the full dt, and the smallest remainder counts: children
            // of 1 and 2 seconds given 2.5 leave 1.5 and 0.5, so 0.5 is returned.
            double childLeft = child.advance(dt);
            if (interrupted(run)) return 0;
            if (!child.isDone()) {
                allDone = false;
                continue;
            }
            // Set before stop(), so that a nested stop() of the whole group skips this child.
            m_finished[i] = true;
            child.stop();
            left = std::min(left, childLeft);
        }
        if (!allDone) return 0;
        m_done = true;
        return left;
    }

    void update(float t) override {
        unsigned run = m_run;
        double at = t * m_duration;
        for (std::size_t i = 0; i < m_children.size() && !interrupted(run); ++i) {
            if (m_finished[i]) continue;
            double length = m_children[i]->duration();
            double local = length > 0 ? at / length : 1;
            // Only the longest children take an overshoot; the others have ended by then.
            if (length < m_duration) local = std::min(local, 1.0);
            m_children[i]->update(static_cast<float>(local));
        }
    }

private:
    std::vector<Ref<Action>> m_children;
    std::vector<bool> m_finished;
};

}  // namespace

Action* sequence(std::initializer_list<Action*> actions) {
    return sequence(std::vector<Action*>(actions));
}
// The result belongs to the release pool, so a caller that keeps it past the frame must retain it.
Action* sequence(const std::vector<Action*>& actions) { return create<Sequence>(actions); }
Action* spawn(std::initializer_list<Action*> actions) {
    return spawn(std::vector<Action*>(actions));
}
Action* spawn(const std::vector<Action*>& actions) { return create<Spawn>(actions); }

}  // namespace eng
