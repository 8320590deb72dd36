#include <cmath>
#include <numbers>

#include "engine/action/Action.h"
#include "engine/action/IntervalAction.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// How far back easings pull back before they go on (a tenth of the way, for back out).
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;

// Curves from progress to eased progress, for t strictly between 0 and 1.
using Curve = float (*)(float t, float rate);

float powerIn(float t, float rate) { return std::pow(t, rate); }
float powerOut(float t, float rate) { return 1 - std::pow(1 - t, rate); }
float powerInOut(float t, float rate) {
    t *= 2;
    return t < 1 ? std::pow(t, rate) / 2 : 1 - std::pow(2 - t, rate) / 2;
}

float sineInCurve(float t, float) { return 1 - std::cos(t * kPi / 2); }
float sineOutCurve(float t, float) { return std::sin(t * kPi / 2); }
float sineInOutCurve(float t, float) { return (1 - std::cos(t * kPi)) / 2; }

float backOutCurve(float t, float) {
    constexpr float s = kBackOvershoot;
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}
float backInOutCurve(float t, float) {
    constexpr float s = kBackInOutOvershoot;
    t *= 2;
    if (t < 1) return t * t * ((s + 1) * t - s) / 2;
    t -= 2;
    return t * t * ((s + 1) * t + s) / 2 + 1;
}

// Four falls of shrinking height: the ball lands at 1/2.75, 2/2.75, 2.5/2.75 and 1.
float bounceOutCurve(float t, float) {
    constexpr float k = 7.5625f, w = 2.75f;
    if (t < 1 / w) return k * t * t;
    if (t < 2 / w) {
        t -= 1.5f / w;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / w) {
        t -= 2.25f / w;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / w;
    return k * t * t + 0.984375f;
}
float bounceInCurve(float t, float rate) { return 1 - bounceOutCurve(1 - t, rate); }

// Wraps a finite action and hands it eased progress. The ends are exact: eased 0 is 0 and
// eased 1 is 1, so an eased "to" action still ends where it was told.
class Ease final : public IntervalAction {
public:
    bool init(Action* inner, Curve curve, float rate) {
        m_inner = inner;
        m_curve = curve;
        m_rate = rate;
        return IntervalAction::init(inner->duration());
    }
    Action* clone() const override { return create<Ease>(m_inner->clone(), m_curve, m_rate); }

    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        m_inner->startWithTarget(target);
    }
    void stop() override {
        m_inner->stop();
        IntervalAction::stop();
    }
    void update(float t) override { m_inner->update(t <= 0 ? 0 : t >= 1 ? 1 : m_curve(t, m_rate)); }

private:
    Ref<Action> m_inner;
    Curve m_curve = powerIn;
    float m_rate = 1;
};

Action* ease(Action* action, Curve curve, float rate = 1) {
    if (action == nullptr) return nullptr;
    if (!std::isfinite(action->duration())) {
        log("an endless action can't be eased; it runs as it is");
        return action;
    }
    return create<Ease>(action, curve, rate);
}

}  // namespace

Action* easeIn(Action* action, float rate) { return ease(action, powerIn, rate); }
Action* easeOut(Action* action, float rate) { return ease(action, powerOut, rate); }
Action* easeInOut(Action* action, float rate) { return ease(action, powerInOut, rate); }
Action* sineIn(Action* action) { return ease(action, sineInCurve); }
Action* sineOut(Action* action) { return ease(action, sineOutCurve); }
Action* sineInOut(Action* action) { return ease(action, sineInOutCurve); }
Action* backOut(Action* action) { return ease(action, backOutCurve); }
Action* backInOut(Action* action) { return ease(action, backInOutCurve); }
Action* bounceIn(Action* action) { return ease(action, bounceInCurve); }
Action* bounceOut(Action* action) { return ease(action, bounceOutCurve); }

}  // namespace eng
