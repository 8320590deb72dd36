/*
 * Checks how actions made of other actions share out time. Each test starts one or more on the
 * fixture's node and advances them by steps that may be far longer than the parts inside. Final
 * positions and call counts then show whether leftover time was passed on and whether a loop or
 * callback was lost or run twice.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/ActionFixture.h"

namespace {

using namespace eng;

using Composites = ActionFixture;

TEST_F(Composites, ALongFrameCarriesLeftoverTimeThroughASequence) {
    run(sequence({moveTo(1, {100, 0}), moveBy(1, {0, 100}), moveBy(1, {-50, 0})}));
    // The first move uses 1 s and leaves 0.5 s for the second, which gets halfway: (100, 50).
    step(1.5f);
    EXPECT_EQ(node->position(), Vec2(100, 50));
    // One frame far past the end still moves every delta whole.
    step(60);
    EXPECT_EQ(node->position(), Vec2(50, 100));
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(Composites, ASpawnHandsOnWhatItsLongestActionLeftOver) {
    run(sequence({spawn({moveBy(1, {10, 0}), delay(2)}), moveBy(1, {0, 10})}));
    step(1.5f);
    EXPECT_EQ(node->position(), Vec2(10, 0));
    // The spawn lasts 2 s, as long as its delay, although its move ended after 1 s. Of the 2.5 s
    // stepped so far 0.5 s is left over, half of the next move.
    step(1);
    EXPECT_EQ(node->position(), Vec2(10, 5));
}

TEST_F(Composites, RepeatCountsEveryLoopThatALongStepSpans) {
    int calls = 0;
    run(repeat(sequence({moveBy(0.5f, {1, 0}), call([&] { ++calls; })}), 1000));
    step(0.75f, 666);  // 499.5 s: 999 loops
    EXPECT_EQ(calls, 999);
    EXPECT_EQ(node->runningActionCount(), 1u);
    // Only one loop of 0.5 s is left, so this step overshoots, and the count must still stop at
    // 1000.
    step(0.75f);
    EXPECT_EQ(calls, 1000);
    EXPECT_EQ(node->position().x, 1000);
    EXPECT_EQ(node->runningActionCount(), 0u);

    calls = 0;
    node->setPosition(0, 0);
    run(repeat(sequence({moveBy(0.5f, {1, 0}), call([&] { ++calls; })}), 1000));
    step(10000);
    EXPECT_EQ(calls, 1000);
    EXPECT_EQ(node->position().x, 1000);
}

TEST_F(Composites, TheLongestRepeatCountsLoopsWithoutDrift) {
    std::uint64_t calls = 0;
    Action* loop = run(repeat(sequence({delay(0.25f), call([&] { ++calls; })}), 4294967295u));
    EXPECT_FLOAT_EQ(loop->duration(), 4294967295.0f * 0.25f);
    // Far enough that a loop count taken from float time would be off by thousands.
    constexpr int kSteps = 1'000'000;
    // Four loops of 0.25 s fit in each step, so a million steps must give exactly 4,000,000 calls.
    step(1, kSteps);
    EXPECT_EQ(calls, 4u * kSteps);
    EXPECT_FALSE(loop->isDone());
}

TEST_F(Composites, ZeroRepeatsDoNothingAndInstantLoopsRunAtOnce) {
    int calls = 0;
    run(repeat(call([&] { ++calls; }), 0));
    run(repeat(call([&] { calls += 10; }), 3));
    // No time passes, yet three instant loops add 30 and both repeats finish.
    step(0);
    EXPECT_EQ(calls, 30);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(Composites, AnEndlessRepeatMayEndASequenceOrStandInASpawn) {
    int started = 0, beats = 0;
    run(sequence(
        {call([&] { ++started; }), repeatForever(sequence({delay(1), call([&] { ++beats; })}))}));
    run(spawn({moveBy(1, {10, 0}), repeatForever(rotateBy(1, 90))}));
    step(1, 3);
    step(0.5f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(beats, 3);
    EXPECT_EQ(node->position(), Vec2(10, 0));
    // 3.5 s at 90 degrees a second. The spawn's move ended long ago, but the endless part keeps
    // the whole spawn running.
    EXPECT_FLOAT_EQ(node->rotation(), 315);
    EXPECT_EQ(node->runningActionCount(), 2u);
}

// A loop without length never uses up the time of a step, so running it until the time is gone
// would never return. It runs once per step instead.
TEST_F(Composites, AnEndlessInstantLoopRunsOnceAStep) {
    int calls = 0;
    run(repeatForever(call([&] { ++calls; })));
    step(0.1f, 5);
    EXPECT_EQ(calls, 5);
}

TEST_F(Composites, AnEasedSequencePassesItsCallOnce) {
    int calls = 0;
    run(easeInOut(sequence({moveBy(1, {10, 0}), call([&] { ++calls; }), moveBy(1, {0, 10})})));
    step(0.5f);
    EXPECT_NEAR(node->position().x, 2.5f, 1e-4);  // eased 0.25 of the sequence's 2 s
    // Halfway eases to halfway, so the time now stands exactly on the call, 1 s into the sequence.
    // It must run here and not again in the steps that follow.
    step(0.5f);
    EXPECT_EQ(calls, 1);
    step(0.5f);
    step(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->position(), Vec2(10, 10));
}

TEST_F(Composites, AnEasedRepeatRunsEveryLoop) {
    int calls = 0;
    run(easeIn(repeat(sequence({moveBy(1, {1, 0}), call([&] { ++calls; })}), 4), 2));
    step(2);  // half the time, eased to a quarter: the first loop of four
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->position().x, 1);
    // The second half of the time covers the other three loops in one step, and each must still
    // make its call.
    step(2);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(node->position().x, 4);
}

TEST_F(Composites, AClonePlaysTheSameMotionFromItsOwnStart) {
    int calls = 0;
    Action* original = run(sequence({moveBy(1, {10, 0}), fadeTo(1, 0), call([&] { ++calls; })}));
    step(1.5f);
    Ref<Node> other = Node::create();
    other->setActionManager(manager);
    other->onEnter();
    other->setPosition(100, 100);
    // The clone is taken 1.5 s into the original but starts from the beginning, and its relative
    // move begins at the other node's x of 100. Both copies call the same function, so the counter
    // reaches 2.
    other->runAction(original->clone());
    step(2);
    EXPECT_EQ(node->position(), Vec2(10, 0));
    EXPECT_EQ(other->position(), Vec2(110, 100));
    EXPECT_EQ(other->opacity(), 0);
    EXPECT_EQ(calls, 2);
}

}  // namespace
