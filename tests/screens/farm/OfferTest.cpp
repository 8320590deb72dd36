/*
 * Checks Grandpa's offer to extend the farm, from the signs on the ground to the bought plot. A
 * tap on a sign opens a bubble whose first page makes the offer; a tap on the bubble turns to the
 * cost page, where the OK and cancel buttons fade in. The tests follow that order and wait about a
 * second for the fade, since earlier presses are ignored. Money, rank and language are set before
 * the farm is entered, and a test that needs another state leaves for a probe scene and enters
 * again.
 */
#include <string>
#include <vector>

#include "screens/farm/FarmTest.h"
#include "screens/farm/MyFarmSpeakLayer.h"
#include "ui/widget/MyNotificationLayer.h"

namespace {

using Area = MyFarmItem::Area;

class Offer : public farmtest::FarmTest {
protected:
    // Each sign carries its area as its tag. Without a menu the list is empty, the same as for a
    // menu with no signs.
    std::vector<int> signs() {
        std::vector<int> tags;
        if (eng::Menu* menu = layer()->getExtendMenu()) {
            for (eng::Node* sign : menu->children()) tags.push_back(sign->tag());
        }
        return tags;
    }
    // Needs the menu to exist, unlike signs(), and gives null when the area has no sign.
    eng::Node* sign(int area) {
        for (eng::Node* sign : layer()->getExtendMenu()->children()) {
            if (sign->tag() == area) return sign;
        }
        return nullptr;
    }
    MyFarmSpeakLayer* bubble() { return layer()->getSpeakLayer(); }
    // The buttons are told apart by their place in the menu: cancel is child 0 and OK is child 1.
    eng::Node* okButton() { return bubble()->getMenu()->children()[1]; }
    eng::Node* cancelButton() { return bubble()->getMenu()->children()[0]; }
    // Opens the vegetable farm's offer and turns to its cost page.
    void openCostPage() {
        tap(sign(Area::kAreaFarm));
        ASSERT_TRUE(bubble()->isVisible());
        seconds(1);
        // Only turns the page. The buttons still have to fade in, so a caller waits before it
        // presses one.
        tap(bubble());
    }
};

TEST_F(Offer, SignsFollowTheTutorialAndTheRank) {
    enterFarm(MyTutorialStep::kMissionBuyTableSetStart);
    EXPECT_TRUE(signs().empty()) << "none before the tutorial is over";
    // The farm has to be left here, so that the next enterFarm() builds a new one with signs for
    // the new state.
    manager.changeScene(4, false);
    frames(1);

    enterFarm(MyTutorialStep::kAllFinish);
    EXPECT_EQ(signs(), std::vector<int>{Area::kAreaFarm}) << "rank 1 extends the beds only";
    manager.changeScene(4, false);
    frames(1);

    reachRank(10);
    enterFarm(MyTutorialStep::kAllFinish);
    // This is the order of the signs in the menu, so a change of that order fails here too.
    EXPECT_EQ(signs(), (std::vector<int>{Area::kAreaTree, Area::kAreaFarm, Area::kAreaField,
                                         Area::kAreaWindmill, Area::kAreaSea}));
    // Each stands where the area's next plot goes; the sea has two nets already.
    EXPECT_EQ(sign(Area::kAreaSea)->position().y, 205);
    EXPECT_EQ(sign(Area::kAreaTree)->position().y, 499);
}

TEST_F(Offer, GrandpaOffersInEachLanguageAndTurnsToTheCost) {
    for (int language : {eng::Language::kEnglish, eng::Language::kJapanese}) {
        eng::Language::set(language);
        setMoney(5000);
        enterFarm(MyTutorialStep::kAllFinish);
        const bool japanese = language == eng::Language::kJapanese;
        tap(sign(Area::kAreaFarm));
        EXPECT_EQ(
            bubble()->getText()->string(),
            japanese
                ? "どうじゃ！\n農園を拡張してみるか！\n機材やら土地代やらでお金$3000かかるけどな。"
                : "What do you say?\nHow about we expand the farm?\nIt will cost $3000 "
                  "for the land and equipment.");
        EXPECT_FALSE(bubble()->getMenu()->isVisible());
        // A tap beside the bubble changes nothing; one on it turns the page at once.
        tap({40, 200});
        EXPECT_FALSE(bubble()->getMenu()->isVisible());
        tap(bubble());
        EXPECT_EQ(bubble()->getText()->string(),
                  japanese ? "所持金  :$5000\n拡張費用:$3000" : "Money:$5000\nCost :$3000");
        EXPECT_TRUE(bubble()->getMenu()->isVisible());
        // The buttons take presses only once they have faded in.
        tap(cancelButton());
        EXPECT_TRUE(bubble()->isVisible());
        // Just over the second that the fade takes; the same press that did nothing above now
        // closes the bubble.
        seconds(1.1f);
        effects();
        tap(cancelButton());
        EXPECT_FALSE(bubble()->isVisible());
        EXPECT_EQ(effects(), std::vector<std::string>{"sound/cursor33.ogg"});
        EXPECT_EQ(game().getMoney(), 5000);
        manager.changeScene(4, false);
        frames(1);
    }
}

TEST_F(Offer, WhileTheBubbleIsOpenTheFarmHarvestsNothing) {
    enterFarm(MyTutorialStep::kAllFinish);
    tap(sign(Area::kAreaFarm));
    MyDispalyFarmObject* tree = plots(Area::kAreaTree)[0];
    tap(middleOf(tree));
    // The first tree is ready in a new game, so it would have been harvested had the tap reached
    // the farm.
    EXPECT_TRUE(tree->hasItem());
}

// The money the player starts with, and whether a plot costing 3000 can be bought with it; the
// name ends the test's name.
struct PurchaseCase {
    const char* name;
    int money;
    bool buys;
};

class Purchase : public Offer, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(Purchase, OkPaysForThePlotWhenTheMoneyIsThere) {
    const PurchaseCase& c = GetParam();
    setMoney(c.money);
    enterFarm(MyTutorialStep::kAllFinish);
    MyFarmContainer& farmland = *game().getFarmContainer();
    openCostPage();
    seconds(1.1f);
    effects();
    tap(okButton());

    EXPECT_FALSE(bubble()->isVisible());
    EXPECT_EQ(farmland.getPurchasedCount(Area::kAreaFarm), c.buys ? 2 : 1);
    // 5000 leaves 2000 and 3000 leaves 0, while 2999 is refused and stays as it was.
    EXPECT_EQ(game().getMoney(), c.buys ? c.money - 3000 : c.money);
    EXPECT_EQ(effects(),
              std::vector<std::string>{c.buys ? "sound/coin06.ogg" : "sound/cursor7.ogg"});
    // At rank 1 the beds have the only sign, so once the second bed is bought no sign is left at
    // all.
    EXPECT_EQ(signs().empty(), c.buys) << "a bought plot's sign goes";
    MyNotificationLayer* toast = layer()->getNotificationLayer();
    EXPECT_EQ(toast->isVisible(), !c.buys);
    if (!c.buys) {
        EXPECT_EQ(toast->getText()->string(), "You don't have enough money.");
    }

    // The bought bed is ready a second later, and shows.
    game().startTime(true);
    seconds(2.1f);
    // The sprite of the second bed is there even when it wasn't bought, only hidden and without an
    // item, so index 1 is used in both cases.
    MyDispalyFarmObject* second = plots(Area::kAreaFarm)[1];
    EXPECT_EQ(second->isVisible(), c.buys);
    EXPECT_EQ(second->hasItem(), c.buys);
}

// 3000 and 2999 lie on either side of the price, so a comparison that is off by one fails.
INSTANTIATE_TEST_SUITE_P(Money, Purchase,
                         ::testing::Values(PurchaseCase{"Enough", 5000, true},
                                           PurchaseCase{"ExactlyEnough", 3000, true},
                                           PurchaseCase{"TooLittle", 2999, false}),
                         [](const ::testing::TestParamInfo<PurchaseCase>& info) {
                             return info.param.name;
                         });

}  // namespace
