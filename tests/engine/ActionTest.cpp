/*
 * Checks what actions do to a node by moving time forward by hand and reading the node back. One
 * table pairs a factory for an action with a reader for the property it drives and the values
 * expected at chosen times; a second does the same for easings, wrapped around a one second move.
 * Separate tests cover start-up, clamping, the direction of a turn and progress. Starting an
 * action changes nothing by itself, so even its first value needs a step, if only of zero seconds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ActionFixture.h"

namespace {

using namespace eng;

// The readers share one signature so that a table row can hold any of them; a property with a
// single number leaves y at 0.
Vec2 positionOf(const Node& n) { return n.position(); }
Vec2 scaleOf(const Node& n) { return {n.scaleX(), n.scaleY()}; }
Vec2 rotationOf(const Node& n) { return {n.rotation(), 0}; }
Vec2 skewOf(const Node& n) { return {n.skewX(), n.skewY()}; }
Vec2 opacityOf(const Node& n) { return {static_cast<float>(n.opacity()), 0}; }
Vec2 visibleOf(const Node& n) { return {n.isVisible() ? 1.0f : 0.0f, 0}; }

// Times count from the start of the action and must not decrease within a row, because the test
// steps by the difference to the sample before.
struct Sample {
    float time;  // seconds since start
    Vec2 value;
};

// The row keeps a factory rather than an action, so the action is made when the test reaches the
// row and not while the static table is being built.
struct Row {
    const char* name;
    Action* (*make)();
    Vec2 (*read)(const Node&);
    std::vector<Sample> samples;
};

// The node starts at (10, 20), scale 1, no rotation or skew, opacity 100, visible.
const Row kRows[] = {
    {"moveTo",
     [] {
         return moveTo(2, {110, 40});
     },
     positionOf,
     {{0, {10, 20}}, {1, {60, 30}}, {2, {110, 40}}, {5, {110, 40}}}},
    {"moveBy",
     [] {
         // At 0.5 s a quarter of the way is done: (10 + 25, 20 - 5) = (35, 15).
         return moveBy(2, {100, -20});
     },
     positionOf,
     {{0.5f, {35, 15}}, {2, {110, 0}}, {3, {110, 0}}}},
    // Two hops: the top of the first at a quarter, the ground between them at a half.
    {"jumpBy",
     [] {
         return jumpBy(2, {100, 0}, 50, 2);
     },
     positionOf,
     {{0.5f, {35, 70}}, {1, {60, 20}}, {1.5f, {85, 70}}, {2, {110, 20}}}},
    {"jumpTo",
     [] {
         return jumpTo(2, {110, 20}, 50, 1);
     },
     positionOf,
     {{1, {60, 70}}, {2, {110, 20}}}},
    {"bezierBy",
     [] {
         // The points are offsets from the start. Halfway the cubic weighs them 3/8, 3/8 and 1/8,
         // giving (50, 75), so the node is at (60, 95). The bezierTo row is the same curve in
         // absolute points.
         return bezierBy(2, {{0, 100}, {100, 100}, {100, 0}});
     },
     positionOf,
     {{1, {60, 95}}, {2, {110, 20}}}},
    {"bezierTo",
     [] {
         return bezierTo(2, {{10, 120}, {110, 120}, {110, 20}});
     },
     positionOf,
     {{1, {60, 95}}, {2, {110, 20}}}},
    {"scaleTo", [] { return scaleTo(2, 3); }, scaleOf, {{1, {2, 2}}, {2, {3, 3}}}},
    {"scaleBy", [] { return scaleBy(2, 3, 5); }, scaleOf, {{1, {2, 3}}, {2, {3, 5}}}},
    {"rotateTo", [] { return rotateTo(2, 90); }, rotationOf, {{1, {45, 0}}, {2, {90, 0}}}},
    {"rotateBy", [] { return rotateBy(2, 720); }, rotationOf, {{1, {360, 0}}, {2, {720, 0}}}},
    {"skewTo", [] { return skewTo(2, 30, -10); }, skewOf, {{1, {15, -5}}, {2, {30, -10}}}},
    {"skewBy", [] { return skewBy(2, 30, -10); }, skewOf, {{1, {15, -5}}, {2, {30, -10}}}},
    {"fadeTo", [] { return fadeTo(2, 200); }, opacityOf, {{1, {150, 0}}, {2, {200, 0}}}},
    {"fadeIn", [] { return fadeIn(2); }, opacityOf, {{0, {0, 0}}, {1, {128, 0}}, {2, {255, 0}}}},
    {"fadeOut", [] { return fadeOut(2); }, opacityOf, {{0, {255, 0}}, {1, {128, 0}}, {2, {0, 0}}}},
    {"delay", [] { return delay(2); }, positionOf, {{1, {10, 20}}, {3, {10, 20}}}},
    {"hide", [] { return hide(); }, visibleOf, {{0, {0, 0}}}},
    {"show after hide",
     [] {
         // The show takes no time of its own: it must happen in the very step that ends the delay.
         return sequence({hide(), delay(1), show()});
     },
     visibleOf,
     {{0.5f, {0, 0}}, {1, {1, 0}}}},
};

class ActionValues : public ActionFixture {
protected:
    ActionValues() {
        node->setPosition(10, 20);
        node->setOpacity(100);
    }
};

TEST_F(ActionValues, TableOfActionsAtChosenTimes) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        // A fresh node for each row keeps one action's result from becoming the next one's start.
        // It belongs to no scene, so the test hands it the manager and enters it by hand.
        Ref<Node> n = Node::create();
        n->setActionManager(manager);
        n->onEnter();
        n->setPosition(10, 20);
        n->setOpacity(100);
        n->runAction(row.make());
        float now = 0;
        for (const Sample& s : row.samples) {
            // Samples at 0, 1, 2 and 5 become steps of 0, 1, 1 and 3 seconds.
            manager->update(s.time - now);
            now = s.time;
            Vec2 got = row.read(*n);
            EXPECT_NEAR(got.x, s.value.x, 1e-3) << "at " << s.time;
            EXPECT_NEAR(got.y, s.value.y, 1e-3) << "at " << s.time;
        }
        // This needs the last sample of a row to lie at or after the end of its action.
        EXPECT_EQ(n->runningActionCount(), 0u);
        n->stopAllActions();
    }
}

TEST_F(ActionValues, StartingRunsNothingUntilTheNextStepAndAZeroStepAppliesOnce) {
    run(fadeIn(1));
    run(moveTo(0, {50, 60}));
    EXPECT_EQ(node->opacity(), 100);
    EXPECT_EQ(node->position(), Vec2(10, 20));
    step(0);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_EQ(node->position(), Vec2(50, 60));
    EXPECT_EQ(node->runningActionCount(), 1u);  // the fade; the instant move is done
}

TEST_F(ActionValues, FadeInAndOutIgnoreThePresentOpacity) {
    for (int start : {0, 100, 255}) {
        SCOPED_TRACE(start);
        node->setOpacity(static_cast<std::uint8_t>(start));
        run(fadeIn(1));
        step(0.25f);
        // Opacity is a whole number, rounded to the nearest: 255 * 0.25 = 63.75 gives 64, and the
        // fade out below has 191.25, giving 191.
        EXPECT_EQ(node->opacity(), 64);
        step(1);
        EXPECT_EQ(node->opacity(), 255);

        node->setOpacity(static_cast<std::uint8_t>(start));
        run(fadeOut(1));
        step(0.25f);
        EXPECT_EQ(node->opacity(), 191);
        step(1);
        EXPECT_EQ(node->opacity(), 0);
    }
}

TEST_F(ActionValues, OpacityIsClampedWhenAnEasingOvershoots) {
    // Back out passes 1.08 at 0.7, which takes 50 towards 0 on to -4 and 200 towards 255 past it.
    node->setOpacity(50);
    run(backOut(fadeTo(1, 0)));
    step(0.7f);
    EXPECT_EQ(node->opacity(), 0);
    node->setOpacity(200);
    // The first fade still has 0.3 s to go, so both act on the opacity in the next step; 255 is
    // reached because the later one has the last word.
    run(backOut(fadeTo(1, 255)));
    step(0.7f);
    EXPECT_EQ(node->opacity(), 255);
}

TEST_F(ActionValues, RotateToTakesTheShorterWayAndEndsAtTheAngleAsked) {
    struct Case {
        float from, to, halfway;
    };
    // From 90 to -91 is -181 degrees, so the turn goes +179 instead and is at 179.5 halfway. From
    // 0 to 720 there is nothing to turn, hence 0 halfway.
    constexpr Case kCases[] = {
        {350, 10, 360}, {10, 350, 0},      {-170, 170, -180},
        {0, 720, 0},    {90, -91, 179.5f}, {0, 100, 50},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        node->setRotation(c.from);
        run(rotateTo(1, c.to));
        step(0.5f);
        // Compared modulo a full turn, so 360 and 0 count as the same direction.
        EXPECT_NEAR(std::remainder(node->rotation() - c.halfway, 360.0f), 0, 1e-3);
        step(0.5f);
        // At the end the number itself must match: 720 stays 720 and isn't reduced to 0.
        EXPECT_EQ(node->rotation(), c.to);
    }
}

// A node with a percentage, like the radial timer.
struct Gauge : Node, Progressable {
    bool init() override { return true; }
    void setPercentage(float p) override { percent = p; }
    float percentage() const override { return percent; }
    float percent = 40;
};

TEST_F(ActionValues, ProgressDrivesAPercentageAndLeavesOtherNodesAlone) {
    Ref<Gauge> gauge = create<Gauge>();
    gauge->setActionManager(manager);
    gauge->onEnter();
    // The step of 1.5 s ends the first action at 1 s and passes the rest on: the second is then 1
    // s into its 2 s, at 25.
    gauge->runAction(sequence({progressTo(1, 100), progressFromTo(2, 0, 50)}));
    step(0.5f);
    EXPECT_FLOAT_EQ(gauge->percent, 70);
    step(1.5f);
    EXPECT_FLOAT_EQ(gauge->percent, 25);
    step(1);
    EXPECT_FLOAT_EQ(gauge->percent, 50);

    run(progressTo(1, 100));  // a plain node: nothing to drive, nothing breaks
    step(2);
    EXPECT_EQ(node->runningActionCount(), 0u);
    gauge->stopAllActions();
}

// The move lasts one second, so `at` is both a time and a fraction of the way.
struct Curve {
    const char* name;
    Action* (*wrap)(Action*);
    float at;
    float expected;  // eased progress at `at`
};

// The easeOut row tells two common formulas apart: 1 - (1 - t)^2 gives the 0.75 expected here,
// while a square root would give 0.707. The back rows leave the range 0 to 1 on purpose.
const Curve kCurves[] = {
    {"easeIn 2", [](Action* a) { return easeIn(a, 2); }, 0.5f, 0.25f},
    {"easeIn 3", [](Action* a) { return easeIn(a, 3); }, 0.5f, 0.125f},
    {"easeOut 2", [](Action* a) { return easeOut(a, 2); }, 0.5f, 0.75f},
    {"easeInOut 2", [](Action* a) { return easeInOut(a, 2); }, 0.25f, 0.125f},
    {"easeInOut 2, late", [](Action* a) { return easeInOut(a); }, 0.75f, 0.875f},
    {"sineIn", sineIn, 0.5f, 0.29289f},
    {"sineOut", sineOut, 0.5f, 0.70711f},
    {"sineInOut", sineInOut, 0.25f, 0.14645f},
    {"backOut", backOut, 0.7f, 1.08020f},
    {"backInOut", backInOut, 0.25f, -0.09968f},
    {"bounceOut", bounceOut, 0.5f, 0.765625f},
    {"bounceIn", bounceIn, 0.5f, 0.234375f},
};

TEST_F(ActionValues, EasingsKeepTheirEndsExactAndHaveTheirShape) {
    for (const Curve& c : kCurves) {
        SCOPED_TRACE(c.name);
        // The curve before left the node at 100; from 0, x reads directly as a hundred times the
        // eased progress.
        node->setPosition(0, 0);
        run(c.wrap(moveTo(1, {100, 0})));
        step(0);
        EXPECT_EQ(node->position().x, 0);
        step(c.at);
        EXPECT_NEAR(node->position().x, 100 * c.expected, 1e-3);
        step(1 - c.at);
        EXPECT_EQ(node->position().x, 100);
        EXPECT_EQ(node->runningActionCount(), 0u);
    }
}

}  // namespace
