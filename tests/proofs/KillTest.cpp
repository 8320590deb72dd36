// Killed at any moment, the creation of a new game included: the save is whole, loads, has lost
// at most the frame that was being drawn, and plays on.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <string>

#include "engine/TempFolder.h"
#include "proofs/SoakRun.h"

namespace proofs {
namespace {

constexpr long long kDefaultWall = 1704067200;

// Checks the save after a kill; the next start plays on from it.
void expectWholeSave(const std::string& folder, const SoakRun& killed, long long& clock) {
    const std::string file = folder + "/d.dat";
    if (!std::filesystem::exists(file)) {
        // Killed before the game made its file.
        EXPECT_EQ(killed.lastClock(), -1) << killed.describe();
        return;
    }
    SaveFile save(file);
    ASSERT_TRUE(save.isOpen()) << save.error();
    const auto tables = save.query("SELECT count(*) FROM sqlite_master WHERE type = 'table'");
    ASSERT_EQ(tables.size(), 1u) << save.error();
    if (tables[0] == "0") {
        // Killed before the new game was committed: nothing was ready to be lost.
        EXPECT_EQ(killed.lastClock(), -1) << killed.describe();
        return;
    }
    EXPECT_EQ(save.query("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    const auto saved = save.query("SELECT time_object_time FROM time_object");
    ASSERT_EQ(saved.size(), 1u) << save.error();
    // Every frame that was drawn to its end is in the file.
    EXPECT_GE(std::stoll(saved[0]), killed.lastClock()) << killed.describe();
    clock = std::stoll(saved[0]);
}

TEST(KillTest, TheSaveSurvivesKillsAtRandomMomentsOfPlay) {
    const int kills = longRun() ? 1000 : 6;
    std::mt19937 random(20261229);
    testutil::TempFolder root;
    int folderNo = 0, killedWhileReady = 0;
    std::string folder;
    long long clock = kDefaultWall;
    for (int i = 0; i < kills; ++i) {
        // A few kills in a row on one save, then a new game.
        if (i % 4 == 0) {
            folder = root.file("save" + std::to_string(folderNo++));
            clock = kDefaultWall;
        }
        SoakLaunch launch;
        launch.args = {"--data-dir",
                       folder,
                       "--seed",
                       std::to_string(i),
                       "--clock",
                       "--inputs",
                       "1000000",
                       "--step",
                       i % 2 ? "16" : "-1",
                       "--time",
                       std::to_string(clock + 1)};
        // Early kills fall on the start and the creation, late ones on play.
        launch.killAfterSeconds =
            std::uniform_real_distribution<double>(0, i % 2 ? 0.8 : 4)(random);
        const SoakRun killed = runSoak(launch);
        // A player may quit by the game's own exit before the kill comes.
        ASSERT_TRUE(killed.signal == SIGKILL || killed.clean()) << killed.describe();
        if (killed.lastClock() >= 0) ++killedWhileReady;
        ASSERT_NO_FATAL_FAILURE(expectWholeSave(folder, killed, clock)) << "kill " << i;
        if (::testing::Test::HasFailure()) return;
    }
    RecordProperty("kills", kills);
    RecordProperty("killed while the save was ready", killedWhileReady);
    std::printf("%d kills, %d while the save was ready\n", kills, killedWhileReady);

    // The last save still plays on.
    SoakLaunch after;
    after.args = {"--data-dir", folder, "--seed", "7",
                  "--step",     "16",   "--time", std::to_string(clock + 60)};
    const SoakRun run = playOn(after, 40);
    EXPECT_TRUE(run.clean()) << run.describe();
    EXPECT_EQ(run.last("status"), "ready") << run.describe();
}

}  // namespace
}  // namespace proofs
