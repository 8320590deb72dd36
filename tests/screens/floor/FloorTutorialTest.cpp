#include <gtest/gtest.h>

#include "screens/floor/FloorTest.h"

namespace {

using floortest::FloorTest;
using Mode = SceneMain::Mode;
using Step = MyTutorialStep::Step;

class FloorTutorialTest : public FloorTest {
protected:
    void enterAt(int step) {
        eng::Settings::shared().setInt(MyTutorialStep::kKey, step);
        main = enterFloor();
        ASSERT_TRUE(main);
    }
    // Taps the talk on screen through to its end.
    void talkThrough() {
        for (int i = 0; i < 40 && main->getDialogueLayer() && main->getDialogueLayer()->isVisible();
             ++i) {
            tapAt({360, 200});
            seconds(0.8f);
        }
        ASSERT_FALSE(main->getDialogueLayer()->isVisible()) << "the talk did not end";
    }
    void closeMissionStart() {
        seconds(1.2f);
        press(button("mission_start_button_close_off.png"));
        seconds(1.2f);
    }

    SceneMain* main = nullptr;
};

// The first visit: the first speech, the first mission, a second speech, and the arrow at the
// cooking button, the only control; the queue waits until then.
TEST_F(FloorTutorialTest, TheFirstMissionEndsPointingAtTheCookingButton) {
    queue().addItem(MyNotificationTotalVisitorsItem(0, 100));
    enterAt(Step::kOpeningFinish);
    EXPECT_EQ(main->getNextMode(), Mode::kModeDialogue);
    EXPECT_FALSE(main->getSceneMenu()->isVisible());
    EXPECT_FALSE(main->isBusy()) << "no peek at this step";
    talkThrough();
    EXPECT_EQ(MyTutorialStep::current(), Step::kMissionCoffeeStart);
    closeMissionStart();
    ASSERT_TRUE(main->getDialogueLayer()->isVisible());
    talkThrough();
    EXPECT_EQ(MyTutorialStep::current(), Step::kCookingStart);
    EXPECT_TRUE(main->getArrow()->isVisible());
    EXPECT_TRUE(main->isBusy()) << "the queue goes on now";
    seconds(3.5f);
    EXPECT_FALSE(main->isBusy());
    press(button("floor_status_button_cooking.png"));
    seconds(0.5f);
    EXPECT_TRUE(created(6));
}

// Back from the first dish: the mission is cleared, the guests and the game clock start, and
// the menu bar comes with the floor and farm buttons before the farm mission.
TEST_F(FloorTutorialTest, TheClearedMissionStartsTheClockAndRevealsTheFarm) {
    model().stopTime();
    enterAt(Step::kCookingFinish);
    talkThrough();
    seconds(3);
    press(button("mission_clear_close_button_off.png"));
    seconds(0.5f);
    EXPECT_EQ(MyTutorialStep::current(), Step::kMissionCoffeeEnd);
    EXPECT_TRUE(model().getTimeObject()->isRunning());
    talkThrough();
    EXPECT_EQ(MyTutorialStep::current(), Step::kShowFarmButton);
    seconds(4);
    EXPECT_TRUE(main->getSceneMenu()->isVisible());
    ASSERT_TRUE(main->getDialogueLayer()->isVisible()) << "the farm speech after the buttons";
    talkThrough();
    EXPECT_EQ(MyTutorialStep::current(), Step::kMissionFarmStart);
    closeMissionStart();
    EXPECT_EQ(main->getNextMode(), Mode::kModeIdle);
}

struct Entry {
    int step;
    int mode;
    bool peeks;
    bool menuBar;
};

void PrintTo(const Entry& entry, std::ostream* out) { *out << "step " << entry.step; }

class FloorEntryTest : public FloorTutorialTest, public ::testing::WithParamInterface<Entry> {};

// What each stored step finds at entry; a queued milestone shows whether it was peeked.
TEST_P(FloorEntryTest, StartsInItsModeAndPeeksOnlyWhereTheTutorialAllows) {
    const Entry entry = GetParam();
    queue().addItem(MyNotificationTotalVisitorsItem(0, 100));
    eng::Settings::shared().setInt(MyTutorialStep::kKey, entry.step);
    manager.changeScene(11, false);
    frames(1);
    manager.changeScene(4, false);
    frames(2);
    main = floor();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->getNextMode(), entry.mode);
    EXPECT_EQ(queue().getSize() == 1 && showing("floor_notification_background.png"), entry.peeks);
    EXPECT_EQ(main->getSceneMenu()->isVisible(), entry.menuBar);
    EXPECT_EQ(main->getBonusTimeClock() != nullptr, entry.step >= Step::kAllFinish);
}

INSTANTIATE_TEST_SUITE_P(Steps, FloorEntryTest,
                         ::testing::Values(Entry{-1, Mode::kModeStart, true, false},
                                           Entry{0, Mode::kModeDialogue, false, false},
                                           Entry{2, Mode::kModeStart, true, false},
                                           Entry{4, Mode::kModeDialogue, false, false},
                                           Entry{6, Mode::kModeIdle, true, true},
                                           Entry{9, Mode::kModeIdle, true, true},
                                           Entry{13, Mode::kModeIdle, true, true},
                                           Entry{15, Mode::kModeStart, true, true},
                                           Entry{16, Mode::kModeDialogue, false, true}),
                         [](const ::testing::TestParamInfo<Entry>& info) {
                             const int step = info.param.step;
                             return step < 0 ? std::string("NotBegun")
                                             : "Step" + std::to_string(step);
                         });

// After the tutorial the chat button is explained once, its arrow from the second line on;
// the balloon waits for the end of it, and the queue too.
TEST_F(FloorTutorialTest, TheChatButtonIsExplainedOnce) {
    model().setFinishTutorial(true);
    model().initBonusTimeNext();
    queue().addItem(MyNotificationTotalVisitorsItem(0, 100));
    enterAt(Step::kAllFinish);
    EXPECT_TRUE(main->isBusy());
    EXPECT_FALSE(main->getSupplyBalloon()->isVisible());
    EXPECT_FALSE(main->getArrow()->isVisible());
    tapAt({360, 200});
    seconds(0.8f);
    EXPECT_TRUE(main->getArrow()->isVisible());
    talkThrough();
    EXPECT_TRUE(MyExplanationFlag::isClosed(0));
    EXPECT_TRUE(main->getSupplyBalloon()->isVisible());
    EXPECT_FALSE(main->getArrow()->isVisible());
    EXPECT_TRUE(showing("floor_notification_background.png"));

    manager.changeScene(11, false);
    frames(1);
    manager.changeScene(4, false);
    seconds(0.5f);
    main = floor();
    ASSERT_TRUE(main);
    EXPECT_FALSE(main->getDialogueLayer());
}

// The first bonus time on a free floor ends its start effect with the explanation; it frees
// the floor when closed.
TEST_F(FloorTutorialTest, TheFirstBonusTimeIsExplained) {
    model().setFinishTutorial(true);
    model().initBonusTimeNext();
    MyExplanationFlag::markClosed(0);
    scripted.answerEvent(4, SceneMain::kEventVideoAvailable, 0);
    enterAt(Step::kAllFinish);
    seconds(61);
    model().startBonusTime();
    seconds(3.5f);
    EXPECT_EQ(main->getNextMode(), Mode::kModeDialogue);
    ASSERT_TRUE(main->getDialogueLayer());
    talkThrough();
    EXPECT_TRUE(MyExplanationFlag::isClosed(1));
    EXPECT_FALSE(main->isPressLocked());
    EXPECT_EQ(main->getNextMode(), Mode::kModeIdle);
}

}  // namespace
