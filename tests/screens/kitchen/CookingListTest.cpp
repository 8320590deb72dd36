#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/kitchen/CookingTest.h"
#include "screens/kitchen/MyCookingSounds.h"
#include "ui/system/MySounds.h"

namespace {

using kitchentest::CookingTest;

constexpr const char* kLowOnFoodstuffs = "You're low on foodstuffs.\nPlease harvest at the farm!";
constexpr const char* kNoFreePlace = "You will not be able to be added to the showcase anymore.";

class CookingListTest : public CookingTest {
protected:
    // The egg dish (foodstuff 1) and the natto kimchi bowl (5, 3, 1 and 44) share the egg.
    void SetUp() override {
        CookingTest::SetUp();
        discover(1);
        discover(5);
        stock(1, 1);
        for (int id : {3, 5, 44}) stock(id, 5);
    }
    // The stock labels a row's cell shows, in place order.
    std::vector<std::string> stockLabels(std::size_t idx) {
        std::vector<std::string> labels;
        const MyCookingScrollViewCell* shown = cell(0, idx);
        for (int slot = 0; slot < 4; ++slot) {
            if (shown->getStockLabel(slot)->isVisible()) {
                labels.push_back(shown->getStockLabel(slot)->string());
            }
        }
        return labels;
    }
    std::string toast(SceneCooking* scene) { return scene->getToast()->getText()->string(); }
};

TEST_F(CookingListTest, TwoDishesCompeteForTheLastEgg) {
    SceneCooking* scene = cooking();
    ASSERT_EQ(order(0), (std::vector<MenuId>{1, 5}));
    EXPECT_EQ(tab->getCounterLabel()->string(), "4 / 4");
    EXPECT_EQ(stockLabels(0), std::vector<std::string>{"1"});

    plus(0, 0);
    EXPECT_EQ(effects(), std::vector<std::string>{MyCookingSounds::kRefused}) << "the egg used up";
    EXPECT_EQ(row(0, 0).getCount(), 1);
    EXPECT_EQ(cell(0, 0)->getCountLabel()->string(), "1");
    EXPECT_EQ(tab->getCounterLabel()->string(), "3 / 4");
    EXPECT_EQ(tab->getBadge(0)->getNumber(), 1);
    EXPECT_EQ(stockLabels(0), std::vector<std::string>{"0"});
    // The other row was redrawn from the shared copy.
    const std::vector<std::string> other = stockLabels(1);
    EXPECT_NE(std::find(other.begin(), other.end(), "0"), other.end());
    for (std::size_t idx : {0u, 1u}) {
        EXPECT_EQ(cell(0, idx)->getPlusButton()->opacity(), MyCookingScrollViewCell::kDimmed);
    }
    EXPECT_EQ(cell(0, 0)->getMinusButton()->opacity(), 255);
    EXPECT_EQ(cell(0, 1)->getMinusButton()->opacity(), MyCookingScrollViewCell::kDimmed);
    EXPECT_EQ(cell(0, 1)->getNameLabel()->color(), MyCookingScrollViewCell::kUsedUpName);
    EXPECT_EQ(cell(0, 0)->getNameLabel()->color(), MyDishCardCell::kInk);

    plus(0, 1);
    EXPECT_EQ(effects(), std::vector<std::string>{MyCookingSounds::kRefused});
    EXPECT_EQ(row(0, 1).getCount(), 0);
    EXPECT_EQ(toast(scene), kLowOnFoodstuffs);
    minus(0, 1);
    EXPECT_EQ(effects(), std::vector<std::string>{MyCookingSounds::kRefused})
        << "nothing to take back";

    minus(0, 0);
    EXPECT_EQ(effects(), std::vector<std::string>{MyCookingSounds::kStep});
    EXPECT_EQ(stockLabels(0), std::vector<std::string>{"1"});
    EXPECT_EQ(tab->getCounterLabel()->string(), "4 / 4");
    EXPECT_EQ(tab->getBadge(0)->getNumber(), 0);
    for (std::size_t idx : {0u, 1u}) {
        EXPECT_EQ(cell(0, idx)->getPlusButton()->opacity(), 255);
        EXPECT_EQ(cell(0, idx)->getMinusButton()->opacity(), 255);
        EXPECT_EQ(cell(0, idx)->getNameLabel()->color(), MyDishCardCell::kInk);
    }
    plus(0, 1);
    EXPECT_EQ(row(0, 1).getCount(), 1);
    EXPECT_EQ(game().getFoodstuffContainer()->getItem(1)->getSize(), 1) << "the stock waits";
}

TEST_F(CookingListTest, OkTakesTheStockAndFillsTheShowcasesAtOnce) {
    stock(1, 5);
    SceneCooking* scene = cooking();
    const int freeBefore = game().getShowcaseContainer()->getEmptySize();
    plus(0, 0);
    plus(0, 0);
    plus(0, 1);
    effects();
    scene->onMenuOk(nullptr);
    EXPECT_EQ(effects(), std::vector<std::string>{MyCookingSounds::kCook});
    EXPECT_EQ(realStock(1), 2);
    EXPECT_EQ(realStock(3), 4);
    EXPECT_EQ(realStock(44), 4);
    EXPECT_EQ(game().getShowcaseContainer()->getEmptySize(), freeBefore - 3);
    EXPECT_TRUE(tab->isStartCooking());
    EXPECT_EQ(tab->startCooking(), 0) << "once";
    plus(0, 0);
    EXPECT_EQ(row(0, 0).getCount(), 2) << "the rows wait for the scene to go";
    frames(30);
    EXPECT_EQ(manager.getCurrentIndex(), kSceneMain);
}

TEST_F(CookingListTest, OkWithNothingChosenOnlyGoesBack) {
    SceneCooking* scene = cooking(kSceneFarm);
    const int freeBefore = game().getShowcaseContainer()->getEmptySize();
    scene->onMenuOk(nullptr);
    EXPECT_FALSE(tab->isStartCooking());
    EXPECT_EQ(game().getShowcaseContainer()->getEmptySize(), freeBefore);
    EXPECT_EQ(realStock(1), 1);
    frames(30);
    EXPECT_EQ(manager.getCurrentIndex(), kSceneFarm) << "back where it came from";
}

TEST_F(CookingListTest, PortionsStopAtTheFreePlaces) {
    stock(1, 50);
    MyShowCaseContainer* showcases = game().getShowcaseContainer();
    while (showcases->getEmptySize() > 2) showcases->addItem(game().getMenu()->getItem(1));
    SceneCooking* scene = cooking();
    plus(0, 0);
    plus(0, 0);
    EXPECT_EQ(tab->getCounterLabel()->string(), "0 / 2");
    effects();
    plus(0, 0);
    EXPECT_EQ(effects(), std::vector<std::string>{MyCookingSounds::kRefused});
    EXPECT_EQ(toast(scene), kNoFreePlace);
    EXPECT_EQ(row(0, 0).getCount(), 2);

    while (showcases->getEmptySize() > 0) showcases->addItem(game().getMenu()->getItem(1));
    cooking();
    EXPECT_EQ(tab->getCounterLabel()->string(), "0 / 0");
    plus(0, 0);
    EXPECT_EQ(row(0, 0).getCount(), 0);
}

// A cell reused for a row that has portions and a used-up foodstuff keeps neither the red name
// nor the dimmed minus of a row that could take none.
TEST_F(CookingListTest, AReusedCellTakesBothButtonsAndTheNameFromItsNewRow) {
    cooking();
    MyCookingFoodstuffSizeItem usedUp(1, 0);
    MyCookingScrollViewCell* reused = MyCookingScrollViewCell::create();
    ASSERT_TRUE(reused);
    reused->setFoodstuffSprite({&usedUp}, true, 0, false);
    EXPECT_EQ(reused->getNameLabel()->color(), MyCookingScrollViewCell::kUsedUpName);
    EXPECT_EQ(reused->getMinusButton()->opacity(), MyCookingScrollViewCell::kDimmed);
    reused->initialize();
    reused->setFoodstuffSprite({&usedUp}, true, 2, false);
    EXPECT_EQ(reused->getNameLabel()->color(), MyDishCardCell::kInk);
    EXPECT_EQ(reused->getMinusButton()->opacity(), 255);
    EXPECT_EQ(reused->getPlusButton()->opacity(), MyCookingScrollViewCell::kDimmed);
}

// A list that outlives its tab layer has let go of its rows, which listened to the working
// stock that went with the layer.
TEST_F(CookingListTest, TheRowsGoBeforeTheStockTheyListenTo) {
    cooking();
    eng::Ref<MyCookingScrollView> kept = list(0);
    ASSERT_EQ(kept->getRows().size(), 2u);
    manager.changeScene(kSceneMain, false);
    frames(60);
    tab = nullptr;
    ASSERT_EQ(kept->refCount(), 1u) << "only the test holds it";
    EXPECT_TRUE(kept->getRows().empty());
}

TEST_F(CookingListTest, FiveTabsEachWithTheirBadgeAndTheirNewMark) {
    discover(12);
    discover(52);
    game().getMenu()->getItem(1)->setNew(false, true);
    game().getMenu()->getItem(5)->setNew(false, true);
    stock(1, 5);
    for (int id : {57, 24, 25, 6, 4, 26}) stock(id, 3);
    cooking();
    for (MenuKind kind = 0; kind < 5; ++kind) {
        tap(tab->getTab(kind));
        for (MenuKind other = 0; other < 5; ++other) {
            EXPECT_EQ(list(other)->isVisible(), other == kind) << kind << " " << other;
            EXPECT_EQ(tab->getTab(other)->isOn(), other == kind);
        }
    }
    const bool newMarks[] = {false, true, false, false, true};
    const std::size_t rows[] = {2, 1, 0, 0, 1};
    for (MenuKind kind = 0; kind < 5; ++kind) {
        EXPECT_EQ(tab->getNewMark(kind)->isVisible(), newMarks[kind]) << kind;
        EXPECT_EQ(list(kind)->getRows().size(), rows[kind]);
        EXPECT_EQ(list(kind)->getEmptyLabel()->isVisible(), rows[kind] == 0);
    }
    EXPECT_EQ(list(2)->getEmptyLabel()->string(), "There is not menus that can be cooked yet.");
    tap(tab->getTab(1));
    EXPECT_TRUE(cell(1, 0)->getNewMark()->isVisible());
    plus(1, 0);
    tap(tab->getTab(4));
    plus(4, 0);
    tap(tab->getTab(0));
    plus(0, 0);
    EXPECT_EQ(tab->getBadge(0)->getNumber(), 1);
    EXPECT_EQ(tab->getBadge(1)->getNumber(), 1);
    EXPECT_EQ(tab->getBadge(4)->getNumber(), 1);
    EXPECT_FALSE(tab->getBadge(2)->isVisible());
    EXPECT_EQ(tab->getCounterLabel()->string(), "1 / 4");

    // Leaving clears NEW for the rows that were drawn.
    manager.changeScene(kSceneMain, false);
    frames(60);
    EXPECT_FALSE(game().getMenu()->getItem(12)->isNew());
    EXPECT_FALSE(game().getMenu()->getItem(52)->isNew());
}

TEST_F(CookingListTest, AScrolledListKeepsEveryRowsPortionsInItsReusedCells) {
    for (MenuId id = 38; id <= 51; ++id) discover(id);
    for (int id = 0; id <= 73; ++id) {
        if (game().getFoodstuffContainer()->getItem(id)) stock(id, 20);
    }
    MyShowCaseContainer* showcases = game().getShowcaseContainer();
    ASSERT_GE(showcases->getEmptySize(), 3);
    cooking();
    tap(tab->getTab(3));
    plus(3, 0);
    plus(3, 1);
    plus(3, 1);
    MyCookingScrollView* meat = list(3);
    const eng::Vec2 inList = meat->convertToWorldSpace({270, 200});
    std::size_t checked = 0;
    for (int page = 0; page < 14; ++page) {
        for (std::size_t idx = 0; idx < 14; ++idx) {
            const MyCookingScrollViewCell* shown = cell(3, idx);
            if (shown == nullptr) continue;
            EXPECT_EQ(shown->getNoLabel()->string(), "No." + std::to_string(38 + idx));
            EXPECT_EQ(shown->getCountLabel()->string(), std::to_string(row(3, idx).getCount()));
            ++checked;
        }
        drag(inList, page < 7 ? 250 : -250);
    }
    EXPECT_GT(checked, 20u);
    EXPECT_NE(cell(3, 0), nullptr) << "back at the top";
    EXPECT_EQ(cell(3, 1)->getCountLabel()->string(), "2");
}

}  // namespace
