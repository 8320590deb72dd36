#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Types.h"

namespace eng {

class Node;

// Something that changes a node over time. An action runs on one node at a time; to run the
// same motion elsewhere, run a clone. Every action has a length; an endless one answers
// infinity and is never done.
class Action : public Object {
public:
    static constexpr int kNoTag = -1;

    virtual Action* clone() const = 0;
    virtual void startWithTarget(Node* target) { m_target = target; }
    virtual void stop() { m_target = nullptr; }
    // Advances by dt seconds of the target's clock.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    virtual float duration() const = 0;
    // Advances like step and answers the part of dt left over once the action is done, so that
    // what follows it in a sequence or a repeat loses no time.
    virtual double advance(double dt) {
        step(static_cast<float>(dt));
        return 0;
    }
    // Sets the state at progress t of the whole length (0 to 1; an easing may overshoot). Easings
    // drive the action they wrap through this instead of advance.
    virtual void update(float t) {}

    Node* target() const { return m_target; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Node* m_target = nullptr;
    int m_tag = kNoTag;
};

// A node whose percentage a progress action drives (the radial timer).
class Progressable {
public:
    virtual ~Progressable() = default;
    virtual void setPercentage(float percent) = 0;
    virtual float percentage() const = 0;
};

struct Bezier {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};

// The vocabulary of motion. Each returns a new action in the release pool, ready for
// Node::runAction, so a choreography reads as it plays:
//     panel->runAction(sequence({easeInOut(moveTo(0.6f, centre), 2), delay(2), call(leave)}));
Action* moveTo(float duration, Vec2 position);
Action* moveBy(float duration, Vec2 delta);
Action* jumpTo(float duration, Vec2 position, float height, int jumps);
Action* jumpBy(float duration, Vec2 delta, float height, int jumps);
Action* bezierTo(float duration, const Bezier& curve);
Action* bezierBy(float duration, const Bezier& curve);
Action* scaleTo(float duration, float scale);
Action* scaleTo(float duration, float sx, float sy);
Action* scaleBy(float duration, float scale);
Action* scaleBy(float duration, float sx, float sy);
Action* rotateTo(float duration, float degrees);
Action* rotateBy(float duration, float degrees);
Action* skewTo(float duration, float sx, float sy);
Action* skewBy(float duration, float sx, float sy);
Action* fadeIn(float duration);
Action* fadeOut(float duration);
Action* fadeTo(float duration, std::uint8_t opacity);
Action* progressTo(float duration, float percent);
Action* progressFromTo(float duration, float from, float to);
Action* delay(float duration);
Action* show();
Action* hide();
Action* call(std::function<void()> fn);

// An endless repeat may end a sequence or stand in a spawn, which then never ends.
Action* sequence(std::initializer_list<Action*> actions);
Action* sequence(const std::vector<Action*>& actions);
Action* spawn(std::initializer_list<Action*> actions);
Action* spawn(const std::vector<Action*>& actions);
// Up to 4294967295 times.
Action* repeat(Action* action, std::uint32_t times);
Action* repeatForever(Action* action);

// Easings wrap a finite action.
Action* easeIn(Action* action, float rate);
Action* easeOut(Action* action, float rate);
Action* easeInOut(Action* action, float rate = 2);
Action* sineIn(Action* action);
Action* sineOut(Action* action);
Action* sineInOut(Action* action);
Action* backOut(Action* action);
Action* backInOut(Action* action);
Action* bounceIn(Action* action);
Action* bounceOut(Action* action);

}  // namespace eng
