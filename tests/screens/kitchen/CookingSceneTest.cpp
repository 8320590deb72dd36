/*
 * Drives the cooking screen through taps and direct calls of its menu handlers, and checks where
 * the scene manager ends up. The tutorial case builds on KitchenTest and puts the game back into
 * the cooking step, while the others use CookingTest, which starts with the tutorial finished and
 * the rarity explanation closed. A scene change needs time to run, so the cases let frames or half
 * a second pass before they ask for the current scene, both when it should have changed and when
 * it should have stayed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/system/Settings.h"
#include "screens/kitchen/CookingTest.h"
#include "ui/system/MySounds.h"
#include "ui/tutorial/MyTutorialScript.h"

namespace {

using kitchentest::CookingTest;
using kitchentest::KitchenTest;

// Compared in full with the toast's text, so it has to match the screen's wording to the letter,
// quotes and full stop included.
constexpr const char* kSelectTheEggDish = "Let's select \"Egg sause over rice\".";
class CookingTutorialTest : public KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        // Must come after KitchenTest::SetUp, which sets the step to kAllFinish and would
        // otherwise undo this one.
        setStep(MyTutorialStep::kCookingStart);
        game().setFinishTutorial(false);
        discover(1);
        // Two units are fewer than the tutorial wants: opening the screen raises them to 4, and
        // the one portion cooked at the end leaves 3.
        game().getFoodstuffContainer()->getItem(1)->setSize(2);
    }
};

TEST_F(CookingTutorialTest, StepTwoTalksThenWantsAPortionOfTheEggDish) {
    SceneCooking* scene = open<SceneCooking>(kSceneCooking);
    ASSERT_TRUE(scene);
    MyCookingScrollViewTab* tab = scene->getTabLayer();
    EXPECT_EQ(game().getFoodstuffContainer()->getItem(1)->getSize(), 4) << "topped up";
    EXPECT_EQ(scene->getButtonMenu()->children().size(), 2u) << "no sort button yet";
    EXPECT_EQ(scene->getNextMode(), SceneCooking::kModeTalk);
    MyTutorialSpeakLayer* talk = scene->getTalkLayer();
    ASSERT_TRUE(talk);
    EXPECT_EQ(talk->getId(), MyTutorialStep::kCookingStart);
    ASSERT_TRUE(scene->getTutorialFrame());
    EXPECT_FALSE(scene->getTutorialFrame()->isVisible());

    // The rows wait for the talk.
    auto* row = dynamic_cast<MyCookingScrollViewCell*>(
        tab->getCookingList(0)->getTableView()->cellAtIndex(0));
    ASSERT_TRUE(row);
    tap(row->getPlusButton());
    // The tap came while the talk was still open, so the portion count stays at 0; the same tap
    // after the talk brings it to 1.
    EXPECT_EQ(tab->getCookingList(0)->getRows()[0]->getCount(), 0);

    const std::size_t lines = MyTutorialScript::tutorial(MyTutorialStep::kCookingStart).size();
    ASSERT_GE(lines, 3u);
    // The line count is taken from the script, so the talk may grow without breaking the test. The
    // frame is looked at after the second tap, which is why at least 3 lines are required above:
    // the talk must still be running then.
    tapThrough(talk, lines, [&](std::size_t reached) {
        if (reached == 2) {
            EXPECT_TRUE(scene->getTutorialFrame()->isVisible()) << "blinks";
        }
    });
    EXPECT_FALSE(scene->getTutorialFrame()->isVisible());
    EXPECT_EQ(scene->getNextMode(), SceneCooking::kModeTalk) << "the step goes on";

    // Neither the back key, nor back, nor OK without a portion leaves.
    scene->onBackPressed(SceneCooking::kModeTalk);
    scene->onMenuBack(nullptr);
    EXPECT_EQ(scene->getToast()->getText()->string(), kSelectTheEggDish);
    scene->onMenuOk(nullptr);
    // Gives a wrongly started scene change the time to finish; checked at once, the old scene
    // would still be current and the test would pass for nothing.
    seconds(0.5f);
    EXPECT_EQ(manager.getCurrentScene(), scene);
    EXPECT_EQ(MyTutorialStep::current(), MyTutorialStep::kCookingStart);

    tap(row->getPlusButton());
    ASSERT_EQ(tab->getCookingList(0)->getRows()[0]->getCount(), 1);
    // Empties the host's record, so that the exact comparison below sees just what pressing OK
    // sends.
    host.take();
    scene->onMenuOk(nullptr);
    // The step moves on within the OK handler, before the scene has changed; the manager reaches
    // the main scene only after the wait below.
    EXPECT_EQ(MyTutorialStep::current(), MyTutorialStep::kCookingFinish);
    EXPECT_EQ(asked("sendGAEvent"), (fwtest::Lines{"sendGAEvent(\"Tutorail\", \"End\", "
                                                   "\"03_kTutorialCookingFinish\", 0)"}));
    seconds(0.5f);
    EXPECT_EQ(manager.getCurrentIndex(), kSceneMain);
    EXPECT_EQ(game().getFoodstuffContainer()->getItem(1)->getSize(), 3);
}

using CookingSceneTest = CookingTest;

TEST_F(CookingSceneTest, RarityIsExplainedOnTheSixthVisitAfterTheTutorialAndOnlyThen) {
    // CookingTest::SetUp has marked this explanation as closed, so the flag is removed to let the
    // screen offer it again.
    eng::Settings::shared().remove(MyExplanationFlag::key(SceneCooking::kRarityExplanation));
    for (int visit = 1; visit <= 5; ++visit) {
        SceneCooking* scene = cooking();
        ASSERT_TRUE(scene);
        EXPECT_EQ(scene->getTalkLayer(), nullptr) << visit;
        // The stored count rises by one with each opening, from 1 to 5, and no talk appears yet;
        // the sixth opening, below, brings it.
        EXPECT_EQ(eng::Settings::shared().getInt(SceneCooking::kRarityCountKey, 0), visit);
    }
    SceneCooking* scene = cooking();
    MyTutorialSpeakLayer* talk = scene->getTalkLayer();
    ASSERT_TRUE(dynamic_cast<MyExplanationLayer*>(talk));
    EXPECT_EQ(scene->getNextMode(), SceneCooking::kModeTalk);
    scene->onBackPressed(SceneCooking::kModeTalk);
    seconds(0.5f);
    EXPECT_EQ(manager.getCurrentScene(), scene) << "the back key waits for the talk";
    tapThrough(talk, MyTutorialScript::explanation(SceneCooking::kRarityExplanation).size());
    EXPECT_TRUE(MyExplanationFlag::isClosed(SceneCooking::kRarityExplanation));
    // Closing the talk must give the screen back: idle mode for the back key and a button menu
    // that takes touches.
    EXPECT_EQ(scene->getNextMode(), SceneCooking::kModeIdle);
    EXPECT_TRUE(scene->getButtonMenu()->isTouchEnabled());

    // A seventh visit: the closed flag now holds the talk back.
    EXPECT_EQ(cooking()->getTalkLayer(), nullptr);
}

TEST_F(CookingSceneTest, BackReturnsWhereItCameFromAndTheBackKeyToTheFloor) {
    SceneCooking* scene = cooking(kSceneFarm);
    EXPECT_EQ(scene->getButtonMenu()->children().size(), 3u) << "with the sort button";
    scene->onMenuBack(nullptr);
    EXPECT_EQ(effects(), std::vector<std::string>{MySounds::kCursor});
    seconds(0.5f);
    EXPECT_EQ(manager.getCurrentIndex(), kSceneFarm);

    // Opened anew from the farm, so that the main scene reached below can't be mistaken for the
    // place it came from.
    scene = cooking(kSceneFarm);
    scene->onBackPressed(SceneCooking::kModeIdle);
    seconds(0.5f);
    EXPECT_EQ(manager.getCurrentIndex(), kSceneMain);
}

// Without its lists, or without its sort popup, the screen is not opened. Each case in a
// process of its own: the frame cache keeps what an atlas once named.
class CookingWithoutAPartTest : public CookingTest,
                                public ::testing::WithParamInterface<const char*> {};

TEST_P(CookingWithoutAPartTest, TheScreenIsNotOpened) {
    enter(kSceneMain);
    {
        // Has to outlive both the scene change and the frames after it, since the screen loads its
        // atlas in that time; the inner block then ends the replacement before the check.
        kitchentest::AssetsWithoutFrame missing(GetParam());
        manager.changeScene(kSceneCooking, false);
        frames(30);
    }
    EXPECT_EQ(manager.getCurrentIndex(), kSceneMain);
}

// One frame belongs to a list's tab and the other to a button of the sort popup, so each case
// takes away a different part.
INSTANTIATE_TEST_SUITE_P(Frames, CookingWithoutAPartTest,
                         ::testing::Values("cooking_tab_pork_off.png",
                                           "cooking_button_sort_profit_asc_on.png"));

}  // namespace
