#include <gtest/gtest.h>

#include "screens/floor/FloorTest.h"
#include "ui/system/AudioEngineManager.h"

namespace {

using floortest::FloorTest;
using Mode = SceneMain::Mode;
using Kind = eng::AudioCall::Kind;

class FloorSceneTest : public FloorTest {
protected:
    void SetUp() override {
        FloorTest::SetUp();
        finishTutorial();
        scripted.answerEvent(4, SceneMain::kEventVideoAvailable, 0);
    }
};

// The exit question only from the idle floor; cancelled, the floor is idle again.
TEST_F(FloorSceneTest, TheBackKeyAsksToLeaveOnlyWhenIdle) {
    queue().addItem(MyNotificationTotalVisitorsItem(0, 100));
    SceneMain* main = enterFloor();
    ASSERT_TRUE(main);
    main->onBackPressed(Mode::kModeNotification);
    EXPECT_EQ(main->getNextMode(), Mode::kModeIdle) << "the answer to event 0 made it idle";
    scripted.take();
    main->onBackPressed(Mode::kModeStart);
    EXPECT_TRUE(scripted.take().empty());
    scripted.answerExit(false);
    main->onBackPressed(Mode::kModeIdle);
    EXPECT_EQ(main->getNextMode(), Mode::kModeExitQuestion);
    seconds(0.2f);
    EXPECT_EQ(main->getNextMode(), Mode::kModeIdle);
}

// From the loading scene the music starts afresh; leaving for the farm stops it; coming back
// from another screen finds it playing and lets it go on.
TEST_F(FloorSceneTest, TheFloorMusicGoesOnBetweenScreensButNotToTheFarm) {
    AudioEngineManager::getInstance()->playBackgroundMusic("sound/bgm.ogg", true);
    manager.changeScene(0, false);
    frames(1);
    audio->clearCalls();
    manager.changeScene(4, false);
    seconds(0.5f);
    EXPECT_TRUE(played(Kind::StopMusic));
    EXPECT_TRUE(played(Kind::PlayMusic, "sound/bgm.ogg"));
    audio->clearCalls();
    manager.changeScene(6, false);
    seconds(0.5f);
    manager.changeScene(4, false);
    seconds(0.5f);
    EXPECT_FALSE(played(Kind::PlayMusic)) << "still playing, not restarted";
    manager.changeScene(7, false);
    seconds(0.5f);
    EXPECT_TRUE(played(Kind::StopMusic));
}

// The balloon asks to cook while nothing is on display: it fades out with the first dish and
// in again when the last one is sold.
TEST_F(FloorSceneTest, TheSupplyBalloonFollowsTheShowcases) {
    SceneMain* main = enterFloor();
    ASSERT_TRUE(main);
    eng::MenuItem* balloon = main->getSupplyBalloon();
    ASSERT_TRUE(balloon);
    EXPECT_TRUE(balloon->isVisible());
    MyShowCaseContainer* showcases = model().getShowcaseContainer();
    main->onAddShowcaseItem(showcases, 1, 4);
    seconds(0.7f);
    EXPECT_FALSE(balloon->isVisible());
    main->onRemoveShowcaseItem(showcases, 1, 4);
    EXPECT_FALSE(balloon->isVisible());
    main->onRemoveShowcaseItem(showcases, 0, 4);
    seconds(0.7f);
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_EQ(balloon->opacity(), 255);
    press(balloon);
    seconds(0.5f);
    EXPECT_TRUE(created(6));
}

}  // namespace
