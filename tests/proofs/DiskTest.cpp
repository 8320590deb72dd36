// A disk that fails for a while: the game goes on, and what changed while it failed is in the
// file once writing works again.
#include <gtest/gtest.h>

#include "engine/TempFolder.h"
#include "proofs/SoakRun.h"

namespace proofs {
namespace {

TEST(DiskTest, TheGameGoesOnWhileWritesFailAndSavesWhatChangedOnceTheyWork) {
    for (int seed : {1, 2}) {
        testutil::TempFolder folder;
        SoakLaunch launch;
        launch.args = {"--data-dir", folder.path(), "--seed",      std::to_string(seed),
                       "--step",     "16",          "--disk-trial"};
        const SoakRun run = runSoak(launch);
        ASSERT_TRUE(run.clean()) << run.describe();
        EXPECT_EQ(run.last("status"), "ready") << run.describe();
        const std::string money = run.last("money");
        ASSERT_FALSE(money.empty()) << run.describe();

        SaveFile save(folder.file("d.dat"));
        EXPECT_EQ(save.query("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
        EXPECT_EQ(save.query("SELECT game_manager_money FROM game_manager"),
                  std::vector<std::string>{money});
    }
}

}  // namespace
}  // namespace proofs
