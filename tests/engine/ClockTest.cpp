/*
 * Tests the time and random source that the game draws on. A virtual clock, once installed,
 * answers for both wall and monotonic time and moves when told to; its destructor hands back to
 * the system clock. The random draws are checked against the standard Mersenne Twister, so a seed
 * fixes the whole sequence.
 */
#include "engine/system/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

using eng::Clock;
using eng::VirtualClock;

TEST(Clock, VirtualClockOwnsWallAndMonotonicTime) {
    VirtualClock clock(1000.75);
    Clock::install(&clock);
    EXPECT_EQ(Clock::now(), 1000);
    EXPECT_DOUBLE_EQ(Clock::nowReal(), 1000.75);
    double start = Clock::monotonic();

    clock.advance(3600 * 5 + 0.5);
    // 1000.75 + 18000.5 = 19001.25, of which whole seconds remain: 19001.
    EXPECT_EQ(Clock::now(), 1000 + 3600 * 5 + 1);
    EXPECT_DOUBLE_EQ(Clock::monotonic() - start, 3600 * 5 + 0.5);

    // The player sets the device's date back: the wall clock jumps, the monotonic one doesn't.
    clock.setWall(-1.5);
    // Whole seconds are rounded down, not towards zero, so -1.5 becomes -2.
    EXPECT_EQ(Clock::now(), -2);
    EXPECT_DOUBLE_EQ(Clock::monotonic() - start, 3600 * 5 + 0.5);
}

TEST(Clock, DestroyedVirtualClockGivesBackTheSystemClock) {
    {
        VirtualClock clock(5);
        Clock::install(&clock);
        EXPECT_EQ(Clock::now(), 5);
    }
    EXPECT_EQ(Clock::installed(), nullptr);
    EXPECT_NEAR(static_cast<double>(Clock::now()), static_cast<double>(std::time(nullptr)), 2);
    double a = Clock::monotonic();
    EXPECT_GE(Clock::monotonic(), a);
}

TEST(Clock, LocalTimeHonoursTimeZone) {
    constexpr std::int64_t kLastSecondOf2023Utc = 1704067199;
    setenv("TZ", "UTC0", 1);
    eng::LocalTime utc = Clock::localTime(kLastSecondOf2023Utc);
    EXPECT_EQ(utc.year, 2023);
    EXPECT_EQ(utc.month, 12);
    EXPECT_EQ(utc.day, 31);
    EXPECT_EQ(utc.hour, 23);
    EXPECT_EQ(utc.second, 59);

    // In this notation the sign is reversed: -9 means nine hours ahead of UTC.
    setenv("TZ", "JST-9", 1);
    eng::LocalTime tokyo = Clock::localTime(kLastSecondOf2023Utc);
    EXPECT_EQ(tokyo.year, 2024);
    EXPECT_EQ(tokyo.month, 1);
    EXPECT_EQ(tokyo.day, 1);
    EXPECT_EQ(tokyo.hour, 8);
    EXPECT_EQ(tokyo.weekday, 1);  // a Monday
    EXPECT_FALSE(utc.sameDay(tokyo));
    // It is 08:59:59 in Tokyo. Eight hours earlier is 00:59:59 on the same day, nine hours earlier
    // falls on the day before.
    EXPECT_TRUE(tokyo.sameDay(Clock::localTime(kLastSecondOf2023Utc - 8 * 3600)));
    EXPECT_FALSE(tokyo.sameDay(Clock::localTime(kLastSecondOf2023Utc - 9 * 3600)));
}

TEST(Clock, DrawsFollowThePublishedGenerator) {
    // The first output of the Mersenne Twister seeded with 5489 is 3499211612.
    constexpr std::uint32_t kFirst = 3499211612u;
    Clock::seed(5489);
    EXPECT_EQ(Clock::random()(), kFirst);
    Clock::seed(5489);
    // The lowest bit is dropped before the remainder is taken: 1749605806 gives 806.
    EXPECT_EQ(Clock::randomInt(1000), static_cast<int>((kFirst >> 1) % 1000));
    Clock::seed(5489);
    // Dividing by the largest output means that 1.0 itself can come up, so callers can't count on
    // a value below 1.
    EXPECT_DOUBLE_EQ(Clock::randomReal(), kFirst / 4294967295.0);
    // A count of nothing draws nothing.
    Clock::seed(5489);
    EXPECT_EQ(Clock::randomInt(0), 0);
    // The generator is still at its first output, so the empty draw used up nothing.
    EXPECT_EQ(Clock::random()(), kFirst);
}

TEST(Clock, SameSeedRepeatsTheGameExactly) {
    auto play = [](std::uint32_t seed) {
        Clock::seed(seed);
        std::vector<double> draws;
        for (int i = 0; i < 200; ++i) {
            // Whole numbers land on even indexes and reals on odd ones, which the range checks
            // below rely on.
            draws.push_back(Clock::randomInt(7));
            draws.push_back(Clock::randomReal());
        }
        return draws;
    };
    std::vector<double> first = play(42);
    EXPECT_EQ(play(42), first);
    EXPECT_NE(play(43), first);
    for (std::size_t i = 0; i < first.size(); i += 2) {
        EXPECT_GE(first[i], 0);
        EXPECT_LT(first[i], 7);
        EXPECT_GE(first[i + 1], 0.0);
        EXPECT_LE(first[i + 1], 1.0);
    }
}

TEST(Clock, UnseededGeneratorStartsFromTheWallClock) {
    VirtualClock clock(123456);
    Clock::install(&clock);
    std::uint32_t first = Clock::random()();
    std::mt19937 expected(123456);
    EXPECT_EQ(first, expected());
}

}  // namespace
