#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "screens/GameScreenTest.h"
#include "screens/farm/SceneFarm.h"
#include "screens/floor/SceneMain.h"
#include "screens/kitchen/SceneMenuCreate.h"
#include "screens/setting/SceneSetting.h"
#include "screens/story/SceneReplay.h"
#include "screens/town/SceneShopping.h"
#include "ui/menu/MySceneMenu.h"
#include "ui/system/MySceneIndex.h"
#include "ui/system/MySounds.h"
#include "ui/tutorial/MyExplanationFlag.h"

namespace {

// The screens on which the back key asks whether to leave the game, with their idle and
// question modes, and the bar's button that is lit on them (0: they show no bar).
struct Screen {
    int index;
    int idle;
    int question;
    int barButton;
};
constexpr Screen kScreens[] = {
    {kSceneMain, SceneMain::kModeIdle, SceneMain::kModeExitQuestion, MySceneMenu::kFloor},
    {kSceneFarm, SceneFarm::kModeIdle, SceneFarm::kModeExitQuestion, MySceneMenu::kFarm},
    {kSceneMenuCreate, SceneMenuCreate::kModeIdle, SceneMenuCreate::kModeExitQuestion,
     MySceneMenu::kMenuCreate},
    {kSceneShopping, SceneShopping::kModeIdle, SceneShopping::kModeExitQuestion,
     MySceneMenu::kShopping},
    {kSceneSetting, SceneSetting::kModeIdle, SceneSetting::kModeExit, MySceneMenu::kApps},
    {kSceneReplay, SceneReplay::kModeIdle, SceneReplay::kModeExit, 0},
};

// Every one of those screens made by the game's factory, after the tutorial, each entered with
// a cut, as the floor is from the loading screen.
class BackKeyAndBarTest : public screenstest::GameScreenTest {
protected:
    BackKeyAndBarTest()
        : GameScreenTest({kSceneMain, kSceneFarm, kSceneMenuCreate, kSceneShopping, kSceneSetting,
                          kSceneReplay},
                         0) {}

    void SetUp() override {
        GameScreenTest::SetUp();
        setStep(MyTutorialStep::kAllFinish);
        game().setFinishTutorial(true);
        for (ExplanationId id = 0; id <= 5; ++id) MyExplanationFlag::markClosed(id);
    }

    // The screen made anew and installed, before its first frame has run.
    KScene* enter(int index) {
        manager.changeScene(index, true);
        frames(1);
        host.take();
        return manager.getCurrentScene();
    }
    // Answers what the screen asked the platform with a no and lets the answer take hold.
    void settle() {
        frames(1);
        for (const std::string& call : asked("onRequestEvent")) {
            int scene = 0, event = 0, wait = 0, next = 0;
            ASSERT_EQ(std::sscanf(call.c_str(), "onRequestEvent(%d, %d, %d, %d)", &scene, &event,
                                  &wait, &next),
                      4);
            connector.responseEvent(scene, event, wait, next, 0);
        }
        frames(2);
    }
    int exitQuestions() { return static_cast<int>(asked("onRequestExit").size()); }

    static MySceneMenu* barOf(eng::Node* node) {
        if (auto* bar = dynamic_cast<MySceneMenu*>(node)) return bar;
        for (eng::Node* child : node->children()) {
            if (MySceneMenu* bar = barOf(child)) return bar;
        }
        return nullptr;
    }
    // Presses one of the bar's buttons by touch.
    void press(MySceneMenu* bar, int id) {
        const MySceneMenuContainer* button = bar->button(id);
        ASSERT_TRUE(button);
        tap(bar->convertToWorldSpace(button->position() + eng::Vec2(0, 40)));
    }
};

TEST_F(BackKeyAndBarTest, TheBackKeyAsksOnceFromTheIdleScreenAndACancelGivesItBack) {
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.index);
        KScene* scene = enter(screen.index);
        ASSERT_TRUE(scene);
        settle();
        ASSERT_EQ(scene->getNextMode(), screen.idle);

        // The question pauses the game; a second key before its frame asks nothing more.
        director.keyPressed(eng::Key::Back);
        director.keyPressed(eng::Key::Back);
        EXPECT_EQ(exitQuestions(), 1);
        EXPECT_EQ(scene->getNextMode(), screen.question);
        scene->onBackPressed(screen.idle);
        EXPECT_EQ(exitQuestions(), 0) << "asked while the question is open";

        connector.exitProcessed(false);
        frames(2);
        EXPECT_EQ(scene->getNextMode(), screen.idle);
        EXPECT_EQ(manager.getCurrentScene(), scene);
        back();
        EXPECT_EQ(exitQuestions(), 1) << "the back key works after a cancel";
        connector.exitProcessed(false);
        frames(2);
    }
}

// A screen that has just asked for a new mode (here its first one, right after the cut) is
// not settled: a press on the bar then must not take the player anywhere; once it has, it does.
TEST_F(BackKeyAndBarTest, TheBarLeadsAwayOnlyFromASettledScreen) {
    for (const Screen& screen : kScreens) {
        if (screen.barButton == 0) continue;
        SCOPED_TRACE(screen.index);
        const int other =
            screen.barButton == MySceneMenu::kFloor ? MySceneMenu::kFarm : MySceneMenu::kFloor;
        const int target = other == MySceneMenu::kFloor ? kSceneMain : kSceneFarm;
        KScene* scene = enter(screen.index);
        ASSERT_TRUE(scene);
        ASSERT_TRUE(scene->isTransitionMode());
        MySceneMenu* bar = barOf(scene);
        ASSERT_TRUE(bar);
        audio->clearCalls();

        press(bar, other);
        ASSERT_EQ(manager.getCurrentIndex(), screen.index) << "an unsettled screen was left";
        EXPECT_TRUE(effects().empty()) << "a press that leads nowhere sounds nothing";

        settle();
        ASSERT_FALSE(scene->isTransitionMode());
        press(bar, other);
        EXPECT_EQ(manager.getCurrentIndex(), target);
        EXPECT_EQ(effects(), std::vector<std::string>{MySounds::kCursor});
    }
}

}  // namespace
