#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/action/Action.h"
#include "engine/action/IntervalAction.h"
#include "engine/action/RelativeStart.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace eng {
namespace {

constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;
constexpr float kOpaque = 255;
constexpr float kFullPercent = 100;

// Scales to a size, or by a factor of the size at the start.
class Scale final : public IntervalAction {
public:
    bool init(float duration, bool by, Vec2 aim) {
        m_by = by;
        m_aim = aim;
        return IntervalAction::init(duration);
    }
    Action* clone() const override { return create<Scale>(duration(), m_by, m_aim); }

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        m_from = {target->scaleX(), target->scaleY()};
        m_to = m_by ? Vec2(m_from.x * m_aim.x, m_from.y * m_aim.y) : m_aim;
    }
    void update(float t) override {
        m_target->setScaleX(lerp(m_from.x, m_to.x, t));
        m_target->setScaleY(lerp(m_from.y, m_to.y, t));
    }

private:
    bool m_by = false;
    Vec2 m_aim, m_from, m_to;
};

// Turns to an angle the shorter way round, ending exactly at the angle asked for.
class RotateTo final : public IntervalAction {
public:
    bool init(float duration, float degrees) {
        m_goal = degrees;
        return IntervalAction::init(duration);
    }
    Action* clone() const override { return create<RotateTo>(duration(), m_goal); }

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        m_from = target->rotation();
        m_turn = std::fmod(m_goal - m_from, kFullTurn);
        if (m_turn > kHalfTurn) m_turn -= kFullTurn;
        if (m_turn < -kHalfTurn) m_turn += kFullTurn;
    }
    void update(float t) override { m_target->setRotation(t == 1 ? m_goal : m_from + m_turn * t); }

private:
    float m_goal = 0, m_from = 0, m_turn = 0;
};

class RotateBy final : public IntervalAction {
public:
    bool init(float duration, float degrees) {
        m_turn = degrees;
        return IntervalAction::init(duration);
    }
    Action* clone() const override { return create<RotateBy>(duration(), m_turn); }

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        m_from.begin(target->rotation());
    }
    void update(float t) override {
        m_target->setRotation(m_from.next(m_target->rotation(), m_turn * t));
    }

private:
    float m_turn = 0;
    RelativeStart<float> m_from;
};

// Skews to angles, or by angles added to whatever the skew is.
class Skew final : public IntervalAction {
public:
    bool init(float duration, bool by, Vec2 aim) {
        m_by = by;
        m_aim = aim;
        return IntervalAction::init(duration);
    }
    Action* clone() const override { return create<Skew>(duration(), m_by, m_aim); }

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        m_from.begin(skewOf(*target));
    }
    void update(float t) override {
        Vec2 skew = m_by ? m_from.next(skewOf(*m_target), m_aim * t) : lerp(m_from.start, m_aim, t);
        m_target->setSkewX(skew.x);
        m_target->setSkewY(skew.y);
    }

private:
    static Vec2 skewOf(const Node& node) { return {node.skewX(), node.skewY()}; }

    bool m_by = false;
    Vec2 m_aim;
    RelativeStart<Vec2> m_from;
};

// Fades between two opacities; without a given start it starts from the present opacity.
class Fade final : public IntervalAction {
public:
    bool init(float duration, std::optional<float> from, float to) {
        m_givenFrom = from;
        m_to = to;
        return IntervalAction::init(duration);
    }
    Action* clone() const override { return create<Fade>(duration(), m_givenFrom, m_to); }

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        m_from = m_givenFrom.value_or(target->opacity());
    }
    void update(float t) override {
        // Easings may overshoot; opacity stays a byte.
        float value = std::clamp(std::round(lerp(m_from, m_to, t)), 0.0f, kOpaque);
        m_target->setOpacity(static_cast<std::uint8_t>(value));
    }

private:
    std::optional<float> m_givenFrom;
    float m_from = 0, m_to = 0;
};

// Drives the percentage of a Progressable target; on any other node it does nothing.
class Progress final : public IntervalAction {
public:
    bool init(float duration, std::optional<float> from, float to) {
        m_givenFrom = from;
        m_to = to;
        return IntervalAction::init(duration);
    }
    Action* clone() const override { return create<Progress>(duration(), m_givenFrom, m_to); }

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        m_progressable = dynamic_cast<Progressable*>(target);
        if (m_progressable == nullptr) {
            log("progress action on a node without a percentage: ignored");
            return;
        }
        m_from = m_givenFrom.value_or(m_progressable->percentage());
    }
    void update(float t) override {
        if (m_progressable) m_progressable->setPercentage(lerp(m_from, m_to, t));
    }

private:
    std::optional<float> m_givenFrom;
    float m_from = 0, m_to = kFullPercent;
    Progressable* m_progressable = nullptr;
};

class Delay final : public IntervalAction {
public:
    Action* clone() const override { return create<Delay>(duration()); }
    void update(float) override {}
};

}  // namespace

Action* scaleTo(float duration, float scale) { return scaleTo(duration, scale, scale); }
Action* scaleTo(float duration, float sx, float sy) {
    return create<Scale>(duration, false, Vec2(sx, sy));
}
Action* scaleBy(float duration, float scale) { return scaleBy(duration, scale, scale); }
Action* scaleBy(float duration, float sx, float sy) {
    return create<Scale>(duration, true, Vec2(sx, sy));
}

Action* rotateTo(float duration, float degrees) { return create<RotateTo>(duration, degrees); }
Action* rotateBy(float duration, float degrees) { return create<RotateBy>(duration, degrees); }

Action* skewTo(float duration, float sx, float sy) {
    return create<Skew>(duration, false, Vec2(sx, sy));
}
Action* skewBy(float duration, float sx, float sy) {
    return create<Skew>(duration, true, Vec2(sx, sy));
}

Action* fadeIn(float duration) { return create<Fade>(duration, 0.0f, kOpaque); }
Action* fadeOut(float duration) { return create<Fade>(duration, kOpaque, 0.0f); }
Action* fadeTo(float duration, std::uint8_t opacity) {
    return create<Fade>(duration, std::nullopt, static_cast<float>(opacity));
}

Action* progressTo(float duration, float percent) {
    return create<Progress>(duration, std::nullopt, percent);
}
Action* progressFromTo(float duration, float from, float to) {
    return create<Progress>(duration, from, to);
}

Action* delay(float duration) { return create<Delay>(duration); }

}  // namespace eng
