/*
 * Plays whole farm stories against a started game: which plots a new save holds, what buying more
 * costs, how produce is drawn, grown and collected, and what a reload restores. FarmStory supplies
 * the shortcuts to the game's containers, and Farm adds a game that is already running. Time is
 * virtual, so a plot ripens when a test advances the clock, and collecting it starts its next
 * growth. Two cases stay outside Farm because they need control before a game starts: the damaged
 * rows and the reload.
 */
#include <limits>

#include "ModelStory.h"
#include "model/farm/MyFarmItemKinds.h"

namespace {

using modeltest::ModelStory;
using Area = MyFarmItem::Area;

class FarmStory : public ModelStory {
protected:
    static MyFarmContainer& farm() { return *game().getFarmContainer(); }
    static std::vector<std::shared_ptr<MyFarmItem>> plots(Area area) {
        std::vector<std::shared_ptr<MyFarmItem>> out;
        farm().iterate([&](MyFarmContainer&, const std::shared_ptr<MyFarmItem>& plot) {
            if (plot->getArea() == area) out.push_back(plot);
            return true;
        });
        return out;
    }
    static MyFoodstuffItem& stuff(MyFoodstuffItem::StuffId id) {
        return *game().getFoodstuffContainer()->getItem(id);
    }
    // Adds just the points still missing from the threshold of the wanted rank, so it can climb
    // but not go back. From 0 points, rank 2 adds 5, and rank 3 after that adds 21 to reach 26.
    // The table is indexed from zero, hence rank - 1.
    static void reachRank(ShopRank rank) {
        game().addExperiencePoints(MyShopRank::kSteps[rank - 1].fromPoints -
                                   game().getTotalExperiencePoints());
    }
    // Collects a plot when it is ready, a second at a time; the produce, or -2 on a deadline.
    MyFoodstuffItem::StuffId harvest(const std::shared_ptr<MyFarmItem>& plot) {
        // The deadline's -2 stays distinct from the -1 that collecting an unripe plot returns, so
        // a failed test tells the two apart.
        if (!playUntil([&] { return plot->isSprouted(); }, 100)) return -2;
        return plot->collectFoodstuffId();
    }
};

class Farm : public FarmStory {
protected:
    // A constructor can't use ASSERT_TRUE, which returns from the function, so a failed start is
    // recorded and the test body still runs.
    Farm() {
        EXPECT_TRUE(startGame());
        game().startTime(true);
    }
};

TEST_F(Farm, ANewGameStartsWithItsPresetPlots) {
    struct Expected {
        Area area;
        int plots, bought;
        std::vector<MyFoodstuffItem::StuffId> ready;
    };
    const Expected areas[] = {
        {MyFarmItem::kAreaTree, 4, 1, {57}},    {MyFarmItem::kAreaWindmill, 4, 1, {2}},
        {MyFarmItem::kAreaField, 3, 1, {1}},    {MyFarmItem::kAreaFarm, 8, 1, {42}},
        {MyFarmItem::kAreaSea, 5, 2, {22, 24}}, {MyFarmItem::kAreaGrandpa, 1, 1, {}}};
    for (const Expected& e : areas) {
        std::vector<MyFoodstuffItem::StuffId> ready;
        int bought = 0;
        for (const auto& plot : plots(e.area)) {
            // The bool counts as 0 or 1, which makes the sum the number of owned plots.
            bought += plot->isPurchased();
            if (plot->isSprouted()) ready.push_back(plot->getFoodstuffId());
        }
        EXPECT_EQ(static_cast<int>(plots(e.area).size()), e.plots) << e.area;
        EXPECT_EQ(bought, e.bought) << e.area;
        EXPECT_EQ(ready, e.ready) << e.area;
        if (e.area != MyFarmItem::kAreaGrandpa) {
            EXPECT_EQ(farm().getPurchasedCount(e.area), e.bought);
        }
    }
    // Unowned plots have rows too: 4 + 4 + 3 + 8 + 5 + 1 = 25. The ripe ones add up to 1 + 1 + 1 +
    // 1 + 2 + 0 = 6.
    EXPECT_EQ(save().count("farm_container"), 25);
    EXPECT_EQ(save().count("farm_container WHERE farm_item_sprouted=1"), 6);
    const auto grandpa = plots(MyFarmItem::kAreaGrandpa)[0];
    EXPECT_EQ(grandpa->getEndTime() - grandpa->getStartTime(), 86400);
    EXPECT_EQ(stuff(1).getSize(), 10);
}

TEST_F(Farm, RankSetsHowManyPlotsAnAreaMayOwnAndTheNextOnesPrice) {
    EXPECT_TRUE(farm().isLimitTree());
    EXPECT_TRUE(farm().isLimitWindMill());
    EXPECT_TRUE(farm().isLimitField());
    EXPECT_FALSE(farm().isLimitFarm());
    EXPECT_TRUE(farm().isLimitSea());
    EXPECT_EQ(farm().getPriceTree(), 14000);
    EXPECT_EQ(farm().getPriceWindMill(), 7000);
    EXPECT_EQ(farm().getPriceField(), 20000);
    EXPECT_EQ(farm().getPriceFarm(), 3000);
    EXPECT_EQ(farm().getPriceSea(), 8000);
    reachRank(2);
    EXPECT_FALSE(farm().isLimitSea());
    EXPECT_FALSE(farm().isLimitWindMill());
    reachRank(9);
    // With the preset tree this makes three owned of the area's four, so the price asked next is
    // the fourth tree's. That purchase uses up the area, and a further one fails even at rank 9.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(farm().purchase(MyFarmItem::kAreaTree));
    EXPECT_EQ(farm().getPriceTree(), 18000);
    ASSERT_TRUE(farm().purchase(MyFarmItem::kAreaTree));
    EXPECT_TRUE(farm().isLimitTree());
    EXPECT_FALSE(farm().purchase(MyFarmItem::kAreaTree));
    EXPECT_FALSE(farm().purchase(MyFarmItem::kAreaGrandpa));
    // Area numbers out of range are refused with false here and with null from addItem.
    EXPECT_FALSE(farm().purchase(static_cast<Area>(6)));
    EXPECT_EQ(farm().addItem(static_cast<Area>(-1), true), nullptr);
}

TEST_F(Farm, ATreeBoughtAtRankOneGivesAnAvocadoASecondLater) {
    // Rank one already reports isLimitTree, yet this purchase goes through, so asking for the rank
    // limit is up to the caller.
    ASSERT_TRUE(farm().purchase(MyFarmItem::kAreaTree));
    // Index 0 is the preset tree, which is ripe from the start; the plot just bought follows it.
    const auto tree = plots(MyFarmItem::kAreaTree)[1];
    EXPECT_FALSE(tree->isSprouted());
    advance(1);
    ASSERT_TRUE(tree->isSprouted());
    EXPECT_EQ(tree->collectFoodstuffId(), 57);
    EXPECT_EQ(stuff(57).getSize(), 1);
    EXPECT_TRUE(stuff(57).isDiscoverd());
    // The one-second growth belongs to the purchase. Collecting starts a growth of 21 to 26
    // seconds.
    const long growth = tree->getEndTime() - tree->getStartTime();
    EXPECT_GE(growth, 21);
    EXPECT_LE(growth, 26);
    // Collecting before anything sprouted adds nothing but restarts the growth.
    EXPECT_EQ(tree->collectFoodstuffId(), -1);
    EXPECT_EQ(stuff(57).getSize(), 1);
}

TEST_F(Farm, ScarceFoodstuffsComeUpMoreOften) {
    MyProduceTable table;
    table[56] = {0, 30, &stuff(56)};
    table[57] = {0, 30, &stuff(57)};
    // Both entries start out alike; the stock of 45 is what pushes the weight of 56 down to 1,
    // while 57 with nothing in stock keeps 30.
    stuff(56).setSize(45);  // weight 1 against the avocado's 30
    std::uint32_t lowSeed = 0, highSeed = 0;
    // Zero marks a seed not found yet, so the search starts at 1. The weights total 31 and the
    // lower id takes the first share, so a draw below 1/31, about 0.032, picks 56 and a higher one
    // picks 57.
    for (std::uint32_t seed = 1; !lowSeed || !highSeed; ++seed) {
        eng::Clock::seed(seed);
        (eng::Clock::randomReal() < 1.0 / 31 ? lowSeed : highSeed) = seed;
    }
    // Seeding again replays the draw that was tested in the loop, which makes the random choice
    // predictable.
    eng::Clock::seed(lowSeed);
    EXPECT_EQ(MyFarmItem::sprout(table), 56);
    eng::Clock::seed(highSeed);
    EXPECT_EQ(MyFarmItem::sprout(table), 57);
    // The weights can be read here because sprout writes them into the table it is given.
    EXPECT_EQ(table[56].weight, 1);
    EXPECT_EQ(table[57].weight, 30);
    MyProduceTable empty;
    EXPECT_EQ(MyFarmItem::sprout(empty), -1);
}

TEST_F(Farm, TheFieldsAnimalDecidesItsProduce) {
    const auto field = plots(MyFarmItem::kAreaField)[0];
    EXPECT_EQ(field->collectFoodstuffId(), 1);                // the preset hen
    EXPECT_EQ(field->getObjectId(), MyFarmItem::kObjectHen);  // the only animal at rank 1
    EXPECT_EQ(harvest(field), 1);
    reachRank(6);
    std::set<int> animals, produce;
    for (int growth = 0; growth < 60; ++growth) {
        // The animal has to be read before the harvest, since collecting draws the next one. The
        // first pass still sees the hen that was drawn at rank 1.
        animals.insert(field->getObjectId());
        produce.insert(harvest(field));
    }
    EXPECT_EQ(animals, (std::set<int>{MyFarmItem::kObjectPig, MyFarmItem::kObjectBeefCattle,
                                      MyFarmItem::kObjectDairyAnimal, MyFarmItem::kObjectHen}));
    // Four animals give five kinds of produce, so the animal narrows the draw without always
    // fixing it. A harvest that ran out of time would put -2 in this set and fail the comparison.
    EXPECT_EQ(produce, (std::set<int>{1, 10, 28, 29, 34}));
}

TEST_F(Farm, GrandpaGivesTwentyOfTheScarcestFoodstuffs) {
    std::vector<MyFoodstuffItem::StuffId> gift;
    MyFarmItemGrandpa::getFoodstuffArrayFromGrandpa(gift);
    EXPECT_TRUE(gift.empty());  // nothing discovered has a row yet
    for (MyFoodstuffItem::StuffId id : {3, 40, 61}) stuff(id).purchase(5);
    // Foodstuff 1 is in stock from the start, so its discovery is taken back to leave just the
    // three bought kinds to choose from.
    stuff(1).setDiscoverd(false, false);
    advance(1);  // the rows are written at the end of the frame
    MyFarmItemGrandpa::getFoodstuffArrayFromGrandpa(gift);
    ASSERT_EQ(gift.size(), 20u);
    EXPECT_EQ(std::set<int>(gift.begin(), gift.end()), (std::set<int>{3, 40, 61}));

    const auto grandpa = plots(MyFarmItem::kAreaGrandpa)[0];
    // One second has passed already, so this reaches 86399 of the 86400 seconds, and the next step
    // is the exact moment of ripening.
    advance(86398);
    EXPECT_FALSE(grandpa->isSprouted());
    advance(1);
    ASSERT_TRUE(grandpa->isSprouted());
    // Even a ripe grandpa plot returns -1, unlike the other plots, as its gift is a list and not
    // one foodstuff. Later waits are 60 to 90 minutes instead of a day.
    EXPECT_EQ(grandpa->collectFoodstuffId(), -1);
    const long wait = grandpa->getEndTime() - grandpa->getStartTime();
    EXPECT_GE(wait, 3600);
    EXPECT_LE(wait, 5400);
}

// A damaged row's start time would overflow the growth's sums; a clock set back is kept.
TEST(FarmRow, AStartTimeNoClockGaveStartsThePlotAgain) {
    eng::VirtualClock clock(1704067200);
    // The clock must be in place before a Row is built, because the constructor compares the saved
    // start with the current time.
    eng::Clock::install(&clock);
    const long now = 1704067200;
    // A start of now + 3600 is kept although it lies after the plot's end at now + 60; -1 and both
    // extremes of long are replaced by now.
    const struct {
        long saved, restored;
    } cases[] = {{now - 30, now - 30},
                 {now + 3600, now + 3600},
                 {-1, now},
                 {std::numeric_limits<long>::min(), now},
                 {std::numeric_limits<long>::max(), now}};
    struct Row : MyFarmItem {
        Row(long start, long end)
            : MyFarmItem(nullptr, kAreaTree, 1, kObjectNone, 1, start, end, false, true) {}
    };
    for (const auto& c : cases) {
        Row plot(c.saved, now + 60);
        EXPECT_EQ(plot.getStartTime(), c.restored) << c.saved;
    }
    // The clock is a local, so the global pointer to it is cleared before it goes out of scope.
    eng::Clock::install(nullptr);
}

// Built on FarmStory and not Farm, whose constructor would start a game before the earlier run has
// written its save.
TEST_F(FarmStory, AProduceSproutedButNotSavedIsDrawnAgainAfterAReload) {
    ASSERT_TRUE(inEarlierRun([this] {
        ASSERT_TRUE(startGame());
        game().startTime(true);
        const auto sea = plots(MyFarmItem::kAreaSea)[0];
        sea->collectFoodstuffId();
        play(30);
        ASSERT_TRUE(sea->isSprouted());
    }));
    // The plot has ripened in memory, but its row still holds what collecting wrote: not sprouted,
    // no foodstuff.
    EXPECT_EQ(save().one("SELECT farm_item_sprouted,farm_item_foodstuff_id FROM farm_container "
                         "WHERE farm_item_area_id=4 ORDER BY farm_item_id"),
              "0|-1");
    clock.advance(31);  // a second after the earlier run ended
    ASSERT_TRUE(startGame());
    // False keeps the time since the last counted second, so the first frame delivers the whole
    // gap and ripens the plot. The draw is random, so the test just asks that something was drawn.
    game().startTime(false);
    frame();
    const auto sea = plots(MyFarmItem::kAreaSea)[0];
    ASSERT_TRUE(sea->isSprouted());
    EXPECT_NE(sea->getFoodstuffId(), -1);
}

}  // namespace
