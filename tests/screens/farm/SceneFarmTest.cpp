/*
 * Drives the farm screen through its tutorial steps, its event request, its exit question, its
 * music and its menu bar. Tests enter with a chosen tutorial step, then let simulated time pass
 * and send touches, back keys or host answers before they look at the result. The helpers read two
 * logs: calls to the host, where a look covers what came since the last one, and audio calls,
 * which add up until cleared. Order therefore matters: an extra look or a missing clear changes
 * what a later check sees.
 */
#include <string>
#include <vector>

#include "screens/farm/FarmTest.h"

namespace {

using Area = MyFarmItem::Area;
using fwtest::Lines;

class FarmScene : public farmtest::FarmTest {
protected:
    // Counts only the matching calls since the last look. That is why the ignored second back key
    // below must give 0, although an exit request was seen just before it.
    int requests(const std::string& what) { return static_cast<int>(asked(what).size()); }
    // The tutorial's analytics labels sent since the last look, in order.
    Lines tutorialLabels() {
        Lines labels;
        for (const std::string& call : asked("sendGAEvent(\"Tutorail\"")) {
            // The label is the quoted argument after "End". The search finds the comma, space and
            // quote in front of it, and adding 3 steps over them: for `"End", "07_x"` it lands on
            // the 0, and the text runs to the next quote. A matching call must therefore have a
            // quoted argument after "End".
            const std::size_t from = call.find(", \"", call.find("\"End\"")) + 3;
            labels.push_back(call.substr(from, call.find('"', from) - from));
        }
        return labels;
    }
    int musicPlays(const std::string& path, bool loop) {
        int n = 0;
        // Goes through the whole log, so a count includes plays from before the action under test
        // unless clearCalls() came first.
        for (const eng::AudioCall& call : audio->calls()) {
            if (call.kind == eng::AudioCall::Kind::PlayMusic && call.path == path &&
                call.flag == loop) {
                ++n;
            }
        }
        return n;
    }
};

TEST_F(FarmScene, TheFarmMissionRunsFromTheFirstHarvestToTheMenuCreationButton) {
    SceneFarm* scene = enterFarm(MyTutorialStep::kMissionFarmStart);
    ASSERT_TRUE(scene);
    EXPECT_FALSE(scene->getSceneMenu()->isVisible());
    MyDispalyFarmObject* bed = plots(Area::kAreaFarm)[0];
    MyDispalyFarmObject* tree = plots(Area::kAreaTree)[0];
    // Drops the calls made on entering, because the label checks below compare whole lists.
    host.take();

    // Nothing is picked while Emi speaks.
    tap(middleOf(bed));
    EXPECT_TRUE(bed->hasItem());
    ASSERT_TRUE(readTalk());
    EXPECT_FALSE(scene->getSceneMenu()->isVisible());

    // The first foodstuff to land clears the mission, once.
    began(middleOf(bed));
    moved(middleOf(tree));
    ended(middleOf(tree));
    EXPECT_FALSE(scene->getMissionClearLayer()->isVisible());
    seconds(1.7f);
    EXPECT_TRUE(scene->getMissionClearLayer()->isVisible());
    // Leaves time for the rest of the harvest to land; a second clearing would raise the count of
    // the tune above 1.
    seconds(4);
    EXPECT_EQ(musicPlays("sound/tunefield_omocha.ogg", false), 1);
    ASSERT_TRUE(tapButtonIn(scene->getMissionClearLayer()));
    frames(2);
    EXPECT_EQ(MyTutorialStep::current(), MyTutorialStep::kMissionFarmEnd);
    EXPECT_EQ(tutorialLabels(), Lines{"07_kTutorialMissionFarmEnd"});

    // Talk 7, then the menu-creation mission starts.
    ASSERT_TRUE(scene->getTutorialLayer()->isVisible());
    EXPECT_EQ(scene->getTutorialLayer()->getId(), 7);
    ASSERT_TRUE(readTalk());
    EXPECT_EQ(MyTutorialStep::current(), MyTutorialStep::kAddFoodstuff);
    EXPECT_EQ(tutorialLabels(), Lines{"08_kTutorialAddFoodstuff"});
    ASSERT_TRUE(scene->getMissionStartLayer());
    seconds(1.2f);
    ASSERT_TRUE(tapButtonIn(scene->getMissionStartLayer()));
    seconds(1.2f);
    EXPECT_EQ(MyTutorialStep::current(), MyTutorialStep::kMissionMenuCreateStart);
    EXPECT_EQ(tutorialLabels(), Lines{"09_kTutorialMissionMenuCreateStart"});
    EXPECT_TRUE(scene->getSceneMenu()->isVisible());
    // The bar is already visible here, but the mode stays in the tutorial until the reveal is
    // over.
    EXPECT_EQ(scene->getNextMode(), SceneFarm::kModeTutorial);

    // The bar reveals its menu-creation button; the arrow fades in above it.
    seconds(3);
    EXPECT_EQ(scene->getNextMode(), SceneFarm::kModeIdle);
    ASSERT_TRUE(scene->getArrow());
    EXPECT_EQ(scene->getArrow()->position().x, 360);
    EXPECT_EQ(scene->getArrow()->opacity(), 255);
    EXPECT_TRUE(tutorialLabels().empty());

    // The farm harvests again on its own.
    MyDispalyFarmObject* windmill = plots(Area::kAreaWindmill)[0];
    tap(middleOf(windmill));
    EXPECT_FALSE(windmill->hasItem());
}

TEST_F(FarmScene, EnteredAtStepSevenOrEightItResumesTheMission) {
    SceneFarm* scene = enterFarm(MyTutorialStep::kMissionFarmEnd);
    EXPECT_TRUE(scene->getSceneMenu()->isVisible());
    ASSERT_TRUE(scene->getTutorialLayer());
    EXPECT_EQ(scene->getTutorialLayer()->getId(), 7);
    MyDispalyFarmObject* bed = plots(Area::kAreaFarm)[0];
    tap(middleOf(bed));
    EXPECT_TRUE(bed->hasItem()) << "no harvest while she speaks";
    // Leaves the farm before entering it at the other step; the old scene pointer isn't used after
    // this.
    manager.changeScene(4, false);
    frames(1);

    scene = enterFarm(MyTutorialStep::kAddFoodstuff);
    ASSERT_TRUE(scene->getMissionStartLayer());
    EXPECT_FALSE(scene->getTutorialLayer());
    EXPECT_EQ(scene->getNextMode(), SceneFarm::kModeTutorial);
    host.take();
    seconds(1.2f);
    ASSERT_TRUE(tapButtonIn(scene->getMissionStartLayer()));
    seconds(1.2f);
    EXPECT_EQ(tutorialLabels(), Lines{"09_kTutorialMissionMenuCreateStart"});
}

TEST_F(FarmScene, AtStepsNineAndThirteenAnArrowPointsAtTheBar) {
    for (int step :
         {MyTutorialStep::kMissionMenuCreateStart, MyTutorialStep::kMissionBuyTableSetStart}) {
        SceneFarm* scene = enterFarm(step);
        ASSERT_TRUE(scene->getArrow()) << step;
        const float width = scene->getArrow()->contentSize().width;
        // At the table-set step the expected x depends on the picture: an arrow 60 wide belongs at
        // 406 + 30 = 436. At the other step it is 360 whatever the width.
        EXPECT_EQ(scene->getArrow()->position().x,
                  step == MyTutorialStep::kMissionBuyTableSetStart ? 406 + width / 2 : 360);
        frames(2);
        // No event is asked for during these steps, so the back key has no answer to wait for.
        EXPECT_EQ(requests("onRequestEvent"), 0);
        backKey();
        EXPECT_EQ(requests("onRequestExit"), 1) << "the back key works at once";
        // Answers the exit question with a cancel before the screen changes and the loop enters
        // the farm again.
        connector.exitProcessed(false);
        frames(1);
        manager.changeScene(4, false);
        frames(1);
    }
}

TEST_F(FarmScene, OutsideTheTutorialItAsksForEventZeroAndThenListensToTheBackKey) {
    SceneFarm* scene = enterFarm(MyTutorialStep::kAllFinish);
    frames(1);
    EXPECT_EQ(asked("onRequestEvent"), Lines{"onRequestEvent(7, 0, 1, 3)"});
    backKey();
    frames(1);
    EXPECT_EQ(requests("onRequestExit"), 0) << "not while it waits";
    // Repeats the four numbers of the request; the last 0 is the refusal.
    connector.responseEvent(7, 0, 1, 3, 0);
    frames(1);
    EXPECT_EQ(scene->getNextMode(), SceneFarm::kModeIdle) << "a refusal opens the farm too";

    backKey();
    EXPECT_EQ(requests("onRequestExit"), 1);
    // A second back key while the question is open (the scene's mode moves only with the next
    // frame, which the pause holds) is ignored.
    scene->onBackPressed(SceneFarm::kModeIdle);
    EXPECT_EQ(requests("onRequestExit"), 0);
    connector.exitProcessed(false);
    frames(2);
    EXPECT_EQ(scene->getNextMode(), SceneFarm::kModeIdle);
    backKey();
    EXPECT_EQ(requests("onRequestExit"), 1) << "the back key works after a cancel";
}

TEST_F(FarmScene, TheFarmsMusicPlaysWhileItIsShown) {
    enterFarm(MyTutorialStep::kAllFinish);
    EXPECT_EQ(musicPlays("sound/oo39_ys193.ogg", true), 1);
    // Clears the log so that a stop found below can only come from leaving the farm.
    audio->clearCalls();
    manager.changeScene(4, false);
    frames(1);
    bool stopped = false;
    for (const eng::AudioCall& call : audio->calls()) {
        stopped = stopped || call.kind == eng::AudioCall::Kind::StopMusic;
    }
    EXPECT_TRUE(stopped);
}

TEST_F(FarmScene, TheMenuBarLeadsToOtherScreens) {
    enterFarm(MyTutorialStep::kAllFinish);
    frames(2);
    // The touch lands at x = 90 + 3.5 + 52.5 = 146.
    tap({90 + 3.5f + 52.5f, 40});
    frames(2);
    EXPECT_EQ(manager.getCurrentIndex(), 4);
}

}  // namespace
