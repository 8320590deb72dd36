#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Scheduler.h"

namespace {

using eng::Scheduler;

struct SchedulerTest : ::testing::Test {
    eng::Ref<Scheduler> scheduler = Scheduler::create();
    std::vector<std::string> calls;
    int a = 0, b = 0, c = 0;  // targets

    auto recorder(std::string name) {
        return [this, name = std::move(name)](float dt) {
            calls.push_back(name + ":" + std::to_string(dt));
        };
    }
};

TEST_F(SchedulerTest, LongFramesCarryOverAndRespectRepeatCounts) {
    int fired = 0;
    float total = 0;
    scheduler->schedule(
        &a, "tick", [&](float dt) { ++fired, total += dt; }, 1.0f, 2, 0, false);
    scheduler->update(0.6f);
    EXPECT_EQ(fired, 0);
    scheduler->update(0.6f);  // 1.2: fires, 0.2 carries over
    EXPECT_EQ(fired, 1);
    scheduler->update(0.8f);  // 1.0 since the last call
    EXPECT_EQ(fired, 2);
    scheduler->update(10);  // one interval missed is one call, but only repeat + 1 in all
    EXPECT_EQ(fired, 3);
    EXPECT_FLOAT_EQ(total, 3.0f);
    EXPECT_FALSE(scheduler->isScheduled(&a, "tick"));
}

TEST_F(SchedulerTest, DelayComesFirstThenIntervalsWithCarry) {
    std::vector<float> at;
    float now = 0;
    scheduler->schedule(
        &a, "t", [&](float) { at.push_back(now); }, 0.5f, Scheduler::kRepeatForever, 2.0f, false);
    for (float dt : {1.0f, 1.2f, 0.3f, 1.0f}) {
        now += dt;
        scheduler->update(dt);
    }
    // Delay ends at 2.0 (seen at 2.2, 0.2 left); then 2.5 (seen at 2.5), 3.0 and 3.5 (seen at 3.5).
    EXPECT_EQ(at, (std::vector<float>{2.2f, 2.5f, 3.5f, 3.5f}));
}

TEST_F(SchedulerTest, OnceAfterDelayAndEveryFrame) {
    int once = 0, every = 0;
    scheduler->schedule(
        &a, "once", [&](float) { ++once; }, 0, 0, 0.5f, false);
    scheduler->schedule(
        &b, "every", [&](float dt) { ++every; }, 0, Scheduler::kRepeatForever, 0, false);
    for (int i = 0; i < 10; ++i) scheduler->update(0.1f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(every, 10);
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenArrivalBeforeTimers) {
    scheduler->schedule(&a, "timer", recorder("timer"), 0, Scheduler::kRepeatForever, 0, false);
    scheduler->scheduleUpdate(&a, recorder("a"), 5, false);
    scheduler->scheduleUpdate(&b, recorder("b"), -1, false);
    scheduler->scheduleUpdate(&c, recorder("c"), 5, false);
    scheduler->setTimeScale(3);
    scheduler->update(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:1.500000", "a:1.500000", "c:1.500000",
                                               "timer:1.500000"}));
}

TEST_F(SchedulerTest, PausedTargetsWait) {
    int fired = 0;
    scheduler->schedule(
        &a, "t", [&](float) { ++fired; }, 1.0f, Scheduler::kRepeatForever, 0, true);
    scheduler->scheduleUpdate(
        &a, [&](float) { ++fired; }, 0, true);
    scheduler->update(5);
    EXPECT_EQ(fired, 0);
    scheduler->resumeTarget(&a);
    scheduler->update(1);
    EXPECT_EQ(fired, 2);
}

TEST_F(SchedulerTest, CallsMayChangeTheSchedulerSafely) {
    int replaced = 0, added = 0, selfRemoved = 0;
    scheduler->schedule(
        &a, "self",
        [&](float) {
            ++selfRemoved;
            scheduler->unschedule(&a, "self");
            scheduler->unscheduleUpdate(&b);  // later in this frame: must not run
        },
        0, Scheduler::kRepeatForever, 0, false);
    scheduler->schedule(
        &a, "swap",
        [&](float) {
            // Replacing itself from inside: the new one starts next frame.
            scheduler->schedule(
                &a, "swap", [&](float) { ++replaced; }, 0, Scheduler::kRepeatForever, 0, false);
            scheduler->scheduleUpdate(
                &c, [&](float) { ++added; }, 0, false);
        },
        0, Scheduler::kRepeatForever, 0, false);
    int bRan = 0;
    scheduler->scheduleUpdate(
        &b, [&](float) { ++bRan; }, 0, false);
    scheduler->update(0.1f);  // b runs before the timers remove it
    scheduler->update(0.1f);
    scheduler->update(0.1f);
    EXPECT_EQ(selfRemoved, 1);
    EXPECT_EQ(bRan, 1);
    EXPECT_EQ(replaced, 2);
    EXPECT_EQ(added, 2);
}

// What a call changes holds at once for the rest of the frame: a target paused is passed by,
// an update scheduled and dropped again never runs, a timer scheduled by an update runs in the
// same frame's timers, and a timer scheduled by a timer is scheduled at once and runs next frame.
TEST_F(SchedulerTest, ChangesMadeDuringAFrameHoldAtOnce) {
    int d = 0;
    scheduler->scheduleUpdate(
        &a,
        [&](float) {
            calls.push_back("a");
            scheduler->pauseTarget(&b);
            scheduler->scheduleUpdate(&c, recorder("c"), 0, false);
            scheduler->unscheduleUpdate(&c);
            scheduler->schedule(
                &a, "later",
                [&](float) {
                    calls.push_back("later");
                    scheduler->schedule(&d, "next", recorder("next"), 0, 0, 0, false);
                    EXPECT_TRUE(scheduler->isScheduled(&d, "next"));
                },
                0, 0, 0, false);
        },
        0, false);
    scheduler->scheduleUpdate(&b, recorder("b"), 1, false);
    scheduler->update(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "later"}));
    calls.clear();
    scheduler->unscheduleUpdate(&a);
    scheduler->update(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"next:1.000000"}));
    EXPECT_TRUE(scheduler->isTargetPaused(&b));
}

TEST_F(SchedulerTest, UnscheduleAllForTargetDropsOnlyThatTarget) {
    int fired = 0;
    scheduler->schedule(
        &a, "x", [&](float) { ++fired; }, 0, Scheduler::kRepeatForever, 0, false);
    scheduler->scheduleUpdate(
        &a, [&](float) { ++fired; }, 0, false);
    scheduler->schedule(
        &b, "x", [&](float) { fired += 10; }, 0, Scheduler::kRepeatForever, 0, false);
    scheduler->unscheduleAllForTarget(&a);
    scheduler->update(1);
    EXPECT_EQ(fired, 10);
}

}  // namespace
