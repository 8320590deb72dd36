#pragma once

#include "engine/action/Action.h"

namespace eng {

// An action of a fixed length that sets its target from its progress t (0 to 1). Subclasses
// give update(t), and capture start values in startWithTarget after calling this one's. A
// zero length applies t = 1 on the first step; the time a step overshoots the end is handed
// back by advance.
class IntervalAction : public Action {
public:
    bool init(float duration);

    void startWithTarget(Node* target) override;
    void step(float dt) override { advance(dt); }
    double advance(double dt) override;
    bool isDone() const override { return m_done; }
    float duration() const override { return m_duration; }

protected:
    // Seconds since start, at most the length.
    double elapsed() const { return m_elapsed; }

private:
    float m_duration = 0;
    double m_elapsed = 0;
    bool m_done = false;
};

// An action that happens at one moment: run() is called once each time it is reached.
class InstantAction : public IntervalAction {
public:
    bool init() { return IntervalAction::init(0); }

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    virtual void run() = 0;

private:
    bool m_ran = false;
};

}  // namespace eng
