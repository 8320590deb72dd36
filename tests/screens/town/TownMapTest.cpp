/*
 * Plays the town map on a new game and checks which buildings are open, what a press or the back
 * key leads to, how the tutorial's talks hand the map back to the player, and when the music
 * stops. openMap sets step and rank first, then changes to the scene and drops what was noted so
 * far, so a test sees only what it caused itself. From there a test taps pictures and lets game
 * time pass with seconds or frames, then reads the scene index, the tutorial step or the host's
 * recorded calls. asked, take and effects hand over what came since they were last read, so the
 * order of these reads matters.
 */
#include <array>
#include <string>

#include "screens/town/MyShoppingLayer.h"
#include "screens/town/TownTest.h"
#include "ui/menu/MySceneMenu.h"
#include "ui/system/AudioEngineManager.h"

namespace {

using towntest::TownTest;

struct Building {
    const char* frame;
    const char* label;
    int scene;
};
// The order is shared with Case::open below, which is matched to this array by index: a building
// added or moved here needs its column changed in every case.
constexpr std::array<Building, 5> kBuildings = {{
    {"map_button_my_shop.png", "map_label_my_shop.png", kSceneReport},
    {"map_button_furniture.png", "map_label_funiture.png", kSceneShoppingFurniture},
    {"map_button_foodstore.png", "map_label_foodstore.png", kSceneShoppingFoodstuff},
    {"map_button_bookstore.png", "map_label_bookstore.png", kSceneShoppingRecipe},
    {"map_button_cookware.png", "map_label_cookware.png", kSceneShoppingCookware},
}};

class TownMapTest : public TownTest {
protected:
    SceneShopping* openMap(int step, int rank = 1) {
        setStep(step);
        setRank(rank);
        SceneShopping* map = open<SceneShopping>(kSceneShopping);
        // ASSERT_TRUE works only in functions that return void, so a scene of the wrong type is
        // noted here and the null still goes back to the caller.
        EXPECT_TRUE(map);
        // Dropping these lines lets a later take() be compared with an exact list, without the
        // opening of the map itself in it.
        take();
        return map;
    }
    // A building counts as open when its visible picture sits directly in a menu item and its
    // label shows as well. The null check has to come first, since onScreen gives null for a
    // hidden picture and parent() is called on the result.
    bool isOpen(const Building& building) const {
        const eng::Node* picture = onScreen(building.frame);
        return picture && dynamic_cast<const eng::MenuItem*>(picture->parent()) &&
               onScreen(building.label);
    }
    // Taps the talk's bubble until the talk closes.
    void talkThrough(SceneShopping* map) {
        // The 40 rounds are a bound of 32 seconds of game time, so a talk that never closes fails
        // at the check below instead of hanging the test. The layer's position is read anew for
        // each tap.
        for (int i = 0; i < 40 && map->getTutorialLayer()->isVisible(); ++i) {
            tap({360, map->getTutorialLayer()->position().y + 150});
            seconds(0.8f);
        }
        // A failed ASSERT leaves only this helper; the test that called it goes on with its next
        // line.
        ASSERT_FALSE(map->getTutorialLayer()->isVisible());
    }
};

// Rank and step both count: at step 16, rank 1 opens only the first two buildings, rank 2 adds the
// bookstore and the cookware shop, and rank 3 the food store. At step 14 my shop is closed even at
// rank 10. The cases share one game, so their ranks go upwards.
TEST_F(TownMapTest, EachRankAndStepOpensItsBuildings) {
    struct Case {
        int rank;
        int step;
        std::array<bool, 5> open;
    };
    for (const Case& c :
         {Case{1, 16, {true, true, false, false, false}},
          Case{2, 16, {true, true, false, true, true}}, Case{3, 16, {true, true, true, true, true}},
          Case{10, 14, {false, true, true, true, true}}}) {
        SCOPED_TRACE("rank " + std::to_string(c.rank) + " step " + std::to_string(c.step));
        openMap(c.step, c.rank);
        for (std::size_t i = 0; i < kBuildings.size(); ++i) {
            SCOPED_TRACE(kBuildings[i].frame);
            EXPECT_EQ(isOpen(kBuildings[i]), c.open[i]);
            // A closed building still stands on the map.
            EXPECT_TRUE(onScreen(kBuildings[i].frame));
        }
    }
}

TEST_F(TownMapTest, OnlyTheFirstPressLeavesAndClosedShopsDoNothing) {
    openMap(MyTutorialStep::kAllFinish, 1);
    // Empties the list of sounds, so that the check after the tap on the closed shop sees that tap
    // alone.
    effects();
    tapPicture("map_button_foodstore.png");
    seconds(0.5f);
    EXPECT_EQ(currentIndex(), kSceneShopping);
    EXPECT_TRUE(effects().empty());

    // Both nodes are looked up before the first tap, so the second tap follows at once, with no
    // game time in between for the scene to change.
    const eng::Node* furniture = onScreen("map_button_furniture.png");
    const eng::Node* myShop = onScreen("map_label_my_shop.png");
    tap(furniture);
    tap(myShop);
    // One sound for two taps shows that the second press was ignored; half a second later the
    // first one's shop is the current scene.
    EXPECT_EQ(effects(), std::vector<std::string>{"sound/cursor33.ogg"});
    seconds(0.5f);
    EXPECT_EQ(currentIndex(), kSceneShoppingFurniture);
    EXPECT_EQ(take(), (fwtest::Lines{"create 14", "install 14 from 11"}));
}

TEST_F(TownMapTest, TalkThirteenSendsThePlayerToTheFurnitureShop) {
    SceneShopping* map = openMap(MyTutorialStep::kMissionBuyTableSetStart);
    // The layer and the arrow are used through plain pointers from here on, so the test has to end
    // if either is missing.
    ASSERT_TRUE(map->getTutorialLayer());
    ASSERT_TRUE(map->getArrow());
    EXPECT_FALSE(map->getArrow()->isVisible());
    back();
    EXPECT_TRUE(asked("onRequestExit").empty());
    // The map doesn't answer while the talk runs.
    tapPicture("map_button_furniture.png");
    EXPECT_EQ(currentIndex(), kSceneShopping);

    talkThrough(map);
    EXPECT_EQ(MyTutorialStep::current(), MyTutorialStep::kGoingFuniture);
    EXPECT_TRUE(map->getArrow()->isVisible());
    // The expected line has the recorder's form, with texts in quotes and the number bare, and is
    // compared letter for letter.
    EXPECT_EQ(asked("sendGAEvent"),
              fwtest::Lines{R"(sendGAEvent("Tutorail", "End", "14_kTutorialGoingFuniture", 0))"});
    tapPicture("map_button_furniture.png");
    seconds(0.5f);
    EXPECT_EQ(currentIndex(), kSceneShoppingFurniture);
}

TEST_F(TownMapTest, StepFifteenEndsTheTutorialWithItsGifts) {
    MyFoodstuffContainer* stock = game().getFoodstuffContainer();
    // Item 1 starts near its limit on purpose: with the 30 that item 2 gains it would stand at
    // 120, but it is expected to end at 99.
    stock->getItem(1)->setSize(90);
    const int milk = stock->getItem(2)->getSize();
    SceneShopping* map = openMap(MyTutorialStep::kMissionBuyTableSetEnd);
    ASSERT_TRUE(map->getMissionClearLayer());
    back();
    EXPECT_TRUE(asked("onRequestExit").empty());

    // The windows come one after another: mission clear, then the notice, then the talk. Each wait
    // must be long enough for the next picture to be visible, because tapPicture finds only
    // visible ones.
    seconds(6);
    tapPicture("mission_clear_close_button_off.png");
    seconds(1);
    ASSERT_TRUE(map->getNoticeLayer());
    seconds(2);
    EXPECT_TRUE(map->getSceneMenu()->button(MySceneMenu::kApps)->isActive());
    tapPicture("floor_notification_rankup_button_close_off.png");
    seconds(1);
    ASSERT_TRUE(map->getTutorialLayer());
    EXPECT_EQ(map->getTutorialLayer()->getId(), 15);
    // Checked just before the talk, so that the same check after it shows that the talk's end
    // finishes the tutorial.
    EXPECT_FALSE(game().isFinishTutorial());
    talkThrough(map);

    EXPECT_EQ(MyTutorialStep::current(), MyTutorialStep::kAllFinish);
    EXPECT_TRUE(eng::Settings::shared().getBool(MySceneMenu::kNewMenuKey));
    EXPECT_TRUE(game().isFinishTutorial());
    EXPECT_EQ(stock->getItem(1)->getSize(), 99);
    EXPECT_EQ(stock->getItem(2)->getSize(), milk + 30);
    for (MyFoodstuffItem::StuffId id : {1, 2, 57, 24, 25, 23, 42, 22}) {
        EXPECT_TRUE(stock->getItem(id)->isDiscoverd()) << id;
    }
    for (MenuId id : {2, 12, 13, 14}) {
        EXPECT_TRUE(game().getMenu()->getItem(id)->isPurchaseHint()) << id;
    }
    back();
    EXPECT_EQ(asked("onRequestExit").size(), 1u);
}

// A second back key while the question is open (the game is paused, so it comes with the mode
// of the last frame, 1) must not become the mode to return to.
TEST_F(TownMapTest, TheBackKeyWorksAgainAfterACancelledExit) {
    SceneShopping* map = openMap(MyTutorialStep::kAllFinish);
    back();
    map->onBackPressed(SceneShopping::kModeIdle);
    EXPECT_EQ(asked("onRequestExit").size(), 1u);
    // The answer "no" to the exit question. The frames after it give the map time to take up its
    // former mode before the back key is pressed again.
    map->exitProcessed(false);
    frames(2);
    EXPECT_EQ(map->getNextMode(), SceneShopping::kModeIdle);
    back();
    // The first request was already read by the asked above, so this one is new.
    EXPECT_EQ(asked("onRequestExit").size(), 1u);
}

TEST_F(TownMapTest, TheMusicStopsOnlyForTheFarmAndMenuCreation) {
    for (int next : {kSceneFarm, kSceneMenuCreate, kSceneShoppingCookware, kSceneMain}) {
        // Each round opens the map again, and the check that follows shows that the music plays
        // again even after a round that stopped it.
        SceneShopping* map = openMap(MyTutorialStep::kAllFinish, 2);
        EXPECT_TRUE(AudioEngineManager::getInstance()->isBackgroundMusicPlaying());
        map->onChangeScene(next);
        seconds(0.5f);
        EXPECT_EQ(AudioEngineManager::getInstance()->isBackgroundMusicPlaying(),
                  next != kSceneFarm && next != kSceneMenuCreate)
            << next;
    }
}

}  // namespace
