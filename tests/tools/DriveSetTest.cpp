// The driver's `set step`: the game it leaves is the one the tutorial's steps would have left.
#include <gtest/gtest.h>

#include "engine/system/Clock.h"
#include "engine/system/Settings.h"
#include "framework/WritableFolder.h"
#include "model/game/MyGameManager.h"
#include "tools/drive/DriveSession.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace {

class DriveSetStep : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Clock::install(&clock);
        struct : MyGameManagerLoadingEventListener {
            void onLoading(MyGameManager*, float, const char*) override {}
        } loading;
        ASSERT_TRUE(game().initialize(&loading));
    }
    void TearDown() override { eng::Clock::install(nullptr); }

    static MyGameManager& game() { return *MyGameManager::sharedManager(); }
    static bool found(MyFoodstuffItem::StuffId id) {
        return game().getFoodstuffContainer()->getItem(id)->isDiscoverd();
    }
    static void setStep(int step) {
        std::string error;
        ASSERT_TRUE(drive::DriveSession::set({"step", step}, error)) << error;
        EXPECT_EQ(MyTutorialStep::current(), step);
    }

    WritableFolder folder;
    eng::VirtualClock clock;
};

// The farm's starting plots: a tree, the windmill, the hens, a vegetable bed and the sea.
constexpr MyFoodstuffItem::StuffId kStartingFoodstuffs[] = {57, 2, 1, 42, 22};

TEST_F(DriveSetStep, BeforeTheFarmsMissionNothingIsFound) {
    setStep(MyTutorialStep::kMissionFarmStart);
    for (MyFoodstuffItem::StuffId id : kStartingFoodstuffs) EXPECT_FALSE(found(id)) << id;
}

TEST_F(DriveSetStep, FromTheFarmsMissionOnTheStartingPlotsFoodstuffsAreFound) {
    for (int step : {MyTutorialStep::kMissionFarmEnd, MyTutorialStep::kSelectFoodstuff,
                     MyTutorialStep::kAllFinish}) {
        setStep(step);
        for (MyFoodstuffItem::StuffId id : kStartingFoodstuffs) EXPECT_TRUE(found(id)) << id;
        // Only what the farm gave: the shop's wares are still to be found.
        EXPECT_FALSE(found(3)) << step;
    }
    // Found for the game, so that the save keeps it.
    EXPECT_TRUE(game().getFoodstuffContainer()->getItem(1)->isChanged());
}

}  // namespace
