// The wall clock set a year ahead or back between two plays, and midnight on the days the clocks
// change: each play is sound, and the saved clock never goes back.
#include <gtest/gtest.h>

#include <string>

#include "engine/TempFolder.h"
#include "proofs/SoakRun.h"

namespace proofs {
namespace {

constexpr long long kStart = 1704067200;  // 2024-01-01
constexpr long long kYear = 365LL * 24 * 3600;

long long savedClock(const std::string& folder) {
    SaveFile save(folder + "/d.dat");
    const auto rows = save.query("SELECT time_object_time FROM time_object");
    return rows.size() == 1 ? std::stoll(rows[0]) : -1;
}

SoakRun play(const std::string& folder, long long time, int seed, const std::string& zone = "") {
    SoakLaunch launch;
    launch.args = {"--data-dir", folder, "--seed", std::to_string(seed),
                   "--step",     "16",   "--time", std::to_string(time)};
    if (!zone.empty()) launch.environment = {"TZ=" + zone};
    return playOn(launch, 60);
}

TEST(ClockTest, AYearAheadAndAYearBackPlayOnWithoutTheClockGoingBack) {
    testutil::TempFolder folder;
    const long long times[] = {kStart, kStart + kYear, kStart - kYear, kStart + 2 * kYear};
    long long previous = 0;
    int seed = 1;
    for (long long time : times) {
        const SoakRun run = play(folder.path(), time, seed++);
        ASSERT_TRUE(run.clean()) << "at " << time << ": " << run.describe();
        EXPECT_EQ(run.last("status"), "ready");
        EXPECT_EQ(run.last("floor"), "reached");
        const long long saved = savedClock(folder.path());
        EXPECT_GE(saved, previous) << "at " << time;
        EXPECT_GE(saved, time) << "a clock set ahead is followed";
        previous = saved;
    }
}

// Zones whose clocks jump at midnight itself, and ones that change later that night: each play
// starts ten seconds before the midnight.
TEST(ClockTest, MidnightOnTheDaysTheClocksChangeIsPlayedThrough) {
    struct Case {
        const char* zone;
        long long time;
    } cases[] = {
        {"America/Havana", 1772946000 - 10},    // 2026-03-08 00:00 local becomes 01:00
        {"America/Havana", 1793509200 - 10},    // 2026-11-01 01:00 local goes back to 00:00
        {"America/New_York", 1772946000 - 10},  // 2026-03-08 00:00 EST, the day 02:00 is skipped
        {"Europe/Berlin", 1792879200 - 10},     // 2026-10-25 00:00, a day of 25 hours
        {"Europe/Berlin", 1774738800 - 10},     // 2026-03-29 00:00, a day of 23 hours
    };
    int seed = 1;
    for (const Case& c : cases) {
        testutil::TempFolder folder;
        const SoakRun run = play(folder.path(), c.time, seed++, c.zone);
        ASSERT_TRUE(run.clean()) << c.zone << " " << c.time << ": " << run.describe();
        EXPECT_EQ(run.last("status"), "ready");
        EXPECT_EQ(run.last("floor"), "reached") << c.zone;
        EXPECT_GT(savedClock(folder.path()), c.time + 10) << "played past the midnight";
    }
}

}  // namespace
}  // namespace proofs
