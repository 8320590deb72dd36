/*
 * Drives a time object with the virtual clock and compares the ticks its listener receives. The
 * fixture creates the object stopped and registers the log at the farm's priority; each test then
 * starts it and moves the clock. A tick carries the seconds since the last counted one, so the
 * logs show how gaps, stops and a clock set back are counted.
 */
#include <utility>
#include <vector>

#include "ModelStory.h"
#include "model/game/MyTimeObject.h"

namespace {

using modeltest::ModelStory;

// Writes down every tick it is told of.
class TickLog : public MyTimeObjectUpdateEventListener {
public:
    struct Tick {
        long delta, now, previous;
        // Lets whole tick lists be compared with EXPECT_EQ.
        bool operator==(const Tick&) const = default;
    };
    std::vector<Tick> ticks;
    void onUpdate(long delta, long now, long previous) override {
        ticks.push_back({delta, now, previous});
    }
};

class GameClock : public ModelStory {
protected:
    GameClock() : timeObject(MyTimeObject::create()) {
        timeObject->initialize(false);
        timeObject->addEventListener(MyTimeObject::kPriorityFarm, &log);
    }
    long now() const { return static_cast<long>(eng::Clock::now()); }

    eng::Ref<MyTimeObject> timeObject;
    TickLog log;
};

TEST_F(GameClock, TicksOncePerNewSecondAndOnlyWhileRunning) {
    advance(5);
    EXPECT_TRUE(log.ticks.empty());
    const long start = now();
    timeObject->start(false);
    // False keeps the 5 seconds that passed before the start. The frames fall at 5.4, 5.8 and 6.2
    // seconds, so the first ticks 5, the second nothing and the third 1.
    advance(0.4);  // the gap since creation arrives at once
    advance(0.4);  // still the same second
    advance(0.4);
    EXPECT_EQ(log.ticks,
              (std::vector<TickLog::Tick>{{5, start, start - 5}, {1, start + 1, start}}));
    timeObject->stop();
    advance(10);
    EXPECT_EQ(log.ticks.size(), 2u);
    // 5 + 1 seconds were counted; the 10 after the stop don't add to it.
    EXPECT_EQ(timeObject->getElapsedTime(), 6);
}

TEST_F(GameClock, ALongAbsenceArrivesAsOneTick) {
    timeObject->start(true);
    advance(3 * 3600);
    ASSERT_EQ(log.ticks.size(), 1u);
    EXPECT_EQ(log.ticks[0].delta, 10800);
    // A reset start forgets the time since the last counted second.
    timeObject->stop();
    advance(500);
    timeObject->start(true);
    advance(1);
    EXPECT_EQ(log.ticks.back().delta, 1);
}

TEST_F(GameClock, AWallClockSetBackTicksNothingUntilItCatchesUp) {
    timeObject->start(true);
    const long start = now();
    clock.setWall(start - 3600);
    // This ends at start - 1. The second after that was counted before the clock went back, so
    // start + 1 is the first new one, and its delta is 1, not an hour.
    play(3599);
    EXPECT_TRUE(log.ticks.empty());
    play(2);
    ASSERT_EQ(log.ticks.size(), 1u);
    EXPECT_EQ(log.ticks[0], (TickLog::Tick{1, start + 1, start}));
}

TEST_F(GameClock, EachPriorityTakesOneListener) {
    TickLog other;
    // A taken priority refuses a second listener, and also the same one again, which would
    // otherwise hear each tick twice.
    EXPECT_FALSE(timeObject->addEventListener(MyTimeObject::kPriorityFarm, &other));
    EXPECT_FALSE(timeObject->addEventListener(MyTimeObject::kPriorityFarm, &log));
    EXPECT_FALSE(timeObject->addEventListener(MyTimeObject::kPriorityVisitors, nullptr));
    EXPECT_TRUE(timeObject->addEventListener(MyTimeObject::kPriorityVisitors, &other));
    timeObject->start(true);
    advance(1);
    EXPECT_EQ(other.ticks.size(), 1u);
    EXPECT_EQ(log.ticks.size(), 1u);
}

}  // namespace
