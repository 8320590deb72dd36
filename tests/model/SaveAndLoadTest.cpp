/*
 * Checks that loading restores the model's state, by comparing text descriptions of it. A forked
 * earlier run plays, writes describeModel() to a file in the shared folder and exits; the test
 * then starts the game itself from the save and compares. The file is needed because a child's
 * memory is lost to its parent.
 */
#include <fstream>
#include <iterator>

#include "ModelSnapshot.h"
#include "ModelStory.h"

namespace {

using modeltest::describeModel;
using modeltest::ModelStory;

class SaveAndLoad : public ModelStory {
protected:
    void writeSnapshot() const {
        std::ofstream(folder.file("snapshot").string()) << describeModel();
    }
    std::string readSnapshot() const {
        std::ifstream in(folder.file("snapshot").string());
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(SaveAndLoad, AGameComesBackInTheStateItWasLeft) {
    constexpr long kPlayed = 1800;
    ASSERT_TRUE(inEarlierRun([this] {
        ASSERT_TRUE(startGame());
        game().getVisittorContainer()->initTime();
        game().startTime(true);
        game().setFinishTutorial(true);
        game().addMoney(500'000);
        game().addExperiencePoints(5);  // rank 2 brings a visitor
        game().addExperiencePoints(25);
        game().getFloorContainer()->addTable();
        game().getShowcaseContainer()->addShowcase();
        game().getShowcaseContainer()->showcases()[1]->updateNextGrade();
        game().getReceipeContainer()->getRecipeItem(2)->purchase();
        game().getCookwareContainer()->getItem(1)->purchase();
        game().getFarmContainer()->purchase(MyFarmItem::kAreaFarm);
        game().getFoodstuffContainer()->getItem(44)->purchase(7);
        for (long second = 0; second < kPlayed; ++second) {
            if (second % 60 == 0) {
                // Three batches a minute for half an hour; a full counter refuses a batch, and
                // that result is ignored here.
                for (MenuId dish : {1, 3, 52}) cook(dish);
            }
            if (second == 300) {
                game().getFarmContainer()->iterate([](MyFarmContainer&, auto plot) {
                    if (plot->isSprouted()) plot->collectFoodstuffId();
                    return true;
                });
            }
            advance(1);
        }
        // Without money in the bank the comparison would say nothing about restoring it.
        EXPECT_GT(game().getEarningsBank()->getMoney(), 0);
        writeSnapshot();
    }));
    // The child moved only its own copy of the clock. Starting at a later second would let time
    // pass since the save, which could change the state before it is compared.
    clock.setWall(eng::VirtualClock::kDefaultWall + kPlayed);  // the second the game was left
    ASSERT_TRUE(startGame());
    EXPECT_EQ(describeModel(), readSnapshot());
}

TEST_F(SaveAndLoad, AGameLeftAtOnceKeepsItsReadyFarm) {
    ASSERT_TRUE(inEarlierRun([this] {
        ASSERT_TRUE(startGame());
        writeSnapshot();
    }));
    // count() pastes its argument after FROM, so a WHERE clause can follow the table name.
    EXPECT_EQ(save().count("farm_container WHERE farm_item_sprouted=1"), 6);
    ASSERT_TRUE(startGame());
    EXPECT_EQ(describeModel(), readSnapshot());
    int ready = 0;
    game().getFarmContainer()->iterate(
        [&](MyFarmContainer&, const std::shared_ptr<MyFarmItem>& plot) {
            ready += plot->isSprouted();
            return true;
        });
    EXPECT_EQ(ready, 6);
}

}  // namespace
