// Random taps, drags, a second finger, the back key, backgrounding, scene changes by every index
// of the scene table and host answers nobody asked for: the game survives them (the sanitizers
// watch in CI), and the floor can be reached again by the player's own moves.
#include <gtest/gtest.h>

#include <string>

#include "engine/TempFolder.h"
#include "proofs/SoakRun.h"

namespace proofs {
namespace {

class RandomPlayTest : public ::testing::TestWithParam<int> {};

TEST_P(RandomPlayTest, SurvivesAndFindsTheFloorAgain) {
    const int seed = GetParam();
    // A million inputs over the long run's seeds.
    const long long inputs = longRun() ? 125000 : 400;
    testutil::TempFolder folder;
    SoakLaunch launch;
    // Half the seeds play from the opening and the tutorial, half a finished tutorial.
    launch.args = {"--data-dir", folder.path(),          "--seed", std::to_string(seed),
                   "--step",     seed % 2 ? "16" : "-1", "--lang", seed % 3 ? "en" : "ja"};
    launch.deadlineSeconds = longRun() ? 7200 : 240;
    int starts = 0;
    const SoakRun run = playOn(launch, inputs, &starts);
    ASSERT_TRUE(run.clean()) << run.describe();
    EXPECT_EQ(run.last("floor"), "reached") << run.describe();
    std::printf("seed %d: %lld inputs in %d starts of the game\n", seed, inputs, starts);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, ::testing::Range(1, longRun() ? 9 : 5));

}  // namespace
}  // namespace proofs
