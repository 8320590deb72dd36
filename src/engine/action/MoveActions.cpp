#include <algorithm>
#include <cmath>

#include "engine/action/Action.h"
#include "engine/action/IntervalAction.h"
#include "engine/action/RelativeStart.h"
#include "engine/scene/Node.h"

namespace eng {
namespace {

// Moves the target along a path given as an offset from its start. A relative path is added to
// wherever the target is, so it composes with other movers; an absolute one places the target
// and ends exactly at its aim, so of two absolute moves the later one wins.
class Mover : public IntervalAction {
public:
    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        Vec2 here = target->position();
        m_from.begin(here);
        m_delta = m_relative ? m_aim : m_aim - here;
        aimed(here);
    }

    void update(float t) override {
        if (m_relative) {
            m_target->setPosition(m_from.next(m_target->position(), offset(t)));
        } else {
            m_target->setPosition(t == 1 ? m_aim : m_from.start + offset(t));
        }
    }

protected:
    bool initMover(float duration, bool relative, Vec2 aim) {
        m_relative = relative;
        m_aim = aim;
        return IntervalAction::init(duration);
    }
    // The offset from the start at progress t; m_delta is the whole displacement.
    virtual Vec2 offset(float t) const = 0;
    virtual void aimed(Vec2 start) {}

    bool m_relative = true;
    Vec2 m_aim;  // the displacement when relative, the end point when absolute
    Vec2 m_delta;

private:
    RelativeStart<Vec2> m_from;
};

class Move final : public Mover {
public:
    bool init(float duration, bool relative, Vec2 aim) {
        return initMover(duration, relative, aim);
    }
    Action* clone() const override { return create<Move>(duration(), m_relative, m_aim); }

private:
    Vec2 offset(float t) const override { return m_delta * t; }
};

// A straight move with parabolic hops of the given height on top.
class Jump final : public Mover {
public:
    bool init(float duration, bool relative, Vec2 aim, float height, int jumps) {
        m_height = height;
        m_jumps = std::max(jumps, 0);
        return initMover(duration, relative, aim);
    }
    Action* clone() const override {
        return create<Jump>(duration(), m_relative, m_aim, m_height, m_jumps);
    }

private:
    Vec2 offset(float t) const override {
        float hop = std::fmod(t * static_cast<float>(m_jumps), 1.0f);
        return m_delta * t + Vec2(0, 4 * m_height * hop * (1 - hop));
    }

    float m_height = 0;
    int m_jumps = 1;
};

// A cubic curve from the start through two control points to the end.
class BezierMove final : public Mover {
public:
    bool init(float duration, bool relative, const Bezier& curve) {
        m_curve = curve;
        return initMover(duration, relative, curve.end);
    }
    Action* clone() const override { return create<BezierMove>(duration(), m_relative, m_curve); }

private:
    void aimed(Vec2 start) override {
        Vec2 origin = m_relative ? Vec2() : start;
        m_control1 = m_curve.control1 - origin;
        m_control2 = m_curve.control2 - origin;
    }
    Vec2 offset(float t) const override {
        float u = 1 - t;
        return m_control1 * (3 * u * u * t) + m_control2 * (3 * u * t * t) + m_delta * (t * t * t);
    }

    Bezier m_curve;
    Vec2 m_control1, m_control2;
};

}  // namespace

Action* moveTo(float duration, Vec2 position) { return create<Move>(duration, false, position); }
Action* moveBy(float duration, Vec2 delta) { return create<Move>(duration, true, delta); }

Action* jumpTo(float duration, Vec2 position, float height, int jumps) {
    return create<Jump>(duration, false, position, height, jumps);
}
Action* jumpBy(float duration, Vec2 delta, float height, int jumps) {
    return create<Jump>(duration, true, delta, height, jumps);
}

Action* bezierTo(float duration, const Bezier& curve) {
    return create<BezierMove>(duration, false, curve);
}
Action* bezierBy(float duration, const Bezier& curve) {
    return create<BezierMove>(duration, true, curve);
}

}  // namespace eng
