#include <gtest/gtest.h>

#include "screens/floor/FloorTest.h"
#include "screens/floor/MyBonusTimeStartButtonLayer.h"

namespace {

using floortest::FloorTest;
using Mode = SceneMain::Mode;

class FloorNotificationTest : public FloorTest {
protected:
    void SetUp() override {
        FloorTest::SetUp();
        finishTutorial();
        // The video's availability is asked on the first frame.
        scripted.answerEvent(4, SceneMain::kEventVideoAvailable, 0);
    }
    void queueRarity(MenuId dish, int rarity) {
        queue().addItem(MyNotificationMenuItemRarityUpItem(0, dish, rarity));
    }
    void queueProfit(int money) { queue().addItem(MyNotificationProfitYesterdayItem(0, money)); }
    void queueVisitors(int total) { queue().addItem(MyNotificationTotalVisitorsItem(0, total)); }
    bool rarityPanelShowing() { return showing("floor_menu_rankup_background.png"); }
    bool cardShowing() { return showing("floor_notification_background.png"); }
    // The notification cards come in, stay and go in 3.2 s.
    void cardTime() { seconds(3.3f); }
};

// Showing a dish's rise is when its experience counts: rarity 5 lifts rank 1 to 2, the rank-up
// celebration follows, and its notice leads to the rank-up story with the new rank.
TEST_F(FloorNotificationTest, ARarityRiseLeadsToTheRankUpStory) {
    queueRarity(7, 5);
    SceneMain* main = enterFloor();
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->isBusy());
    EXPECT_TRUE(main->isPressLocked());
    EXPECT_TRUE(rarityPanelShowing());
    EXPECT_EQ(model().getTotalExperiencePoints(), 0);

    seconds(2.9f);
    EXPECT_EQ(model().getRank(), 2);
    // The item goes with its experience: leaving now can't pay it twice.
    ASSERT_TRUE(queue().peekItem());
    EXPECT_EQ(queue().peekItem()->getNotificationId(), MyNotificationItem::kRankUp);
    EXPECT_EQ(queue().getSize(), 1);

    seconds(1);
    EXPECT_FALSE(rarityPanelShowing());
    ASSERT_TRUE(picture("rankup_label_rankup.png"));
    EXPECT_EQ(main->getNextMode(), Mode::kModeNotification);
    seconds(2.5f);
    press(button("rankup_close_button_off.png"));
    seconds(1.5f);
    ASSERT_TRUE(showing("floor_notification_rankup_background.png"));
    seconds(0.7f);
    press(button("floor_notification_rankup_button_close_off.png"));
    seconds(0.7f + 0.4f + 1.2f);
    EXPECT_TRUE(created(5));
    EXPECT_EQ(queue().getSize(), 0);
    auto* story = dynamic_cast<fwtest::ProbeScene*>(manager.getCurrentScene());
    ASSERT_TRUE(story);
    EXPECT_EQ(story->parameterSeen[0], "2");
}

TEST_F(FloorNotificationTest, TheLastRankLeadsToTheEnding) {
    model().addExperiencePoints(428);
    ASSERT_EQ(model().getRank(), 9);
    while (queue().popItem()) {
    }
    queue().addItem(MyNotificationRankUpItem(0, 9, 10));
    SceneMain* main = enterFloor();
    ASSERT_TRUE(main);
    seconds(2.5f);
    press(button("rankup_close_button_off.png"));
    seconds(2);
    press(button("floor_notification_rankup_button_close_off.png"));
    seconds(2.5f);
    EXPECT_TRUE(created(2));
    EXPECT_FALSE(created(5));
}

// A newer takings or milestone item takes the place of the one on screen in the queue; it is
// shown next, and nothing waiting behind it is lost.
class NewerItemTest : public FloorNotificationTest, public ::testing::WithParamInterface<bool> {
protected:
    void queueShownKind(int n) { GetParam() ? queueProfit(n) : queueVisitors(n); }
};

TEST_P(NewerItemTest, WaitsForItsOwnPanel) {
    queueShownKind(100);
    SceneMain* main = enterFloor();
    ASSERT_TRUE(main);
    EXPECT_TRUE(cardShowing());
    queueRarity(3, 1);
    seconds(1);
    queueShownKind(200);  // takes the shown one's place, behind the rarity item
    ASSERT_EQ(queue().getSize(), 2);
    seconds(2.4f);
    ASSERT_EQ(queue().getSize(), 2) << "an item was popped unseen";
    EXPECT_TRUE(rarityPanelShowing());
    seconds(3.9f);
    EXPECT_EQ(model().getTotalExperiencePoints(), 1);
    EXPECT_TRUE(cardShowing()) << "the newer item gets its own panel";
    cardTime();
    EXPECT_EQ(queue().getSize(), 0);
    EXPECT_FALSE(main->isBusy());
    EXPECT_FALSE(main->isPressLocked());
}

INSTANTIATE_TEST_SUITE_P(TakingsAndVisitors, NewerItemTest, ::testing::Bool());

// Items no panel can show (a dish outside the 60, a rarity outside 1 to 5, a rank outside 2 to
// 10) go, and the queue goes on: the floor is never left locked.
TEST_F(FloorNotificationTest, DamagedItemsArePoppedAndTheQueueGoesOn) {
    queueRarity(0, 2);
    queueRarity(61, 2);
    queueRarity(5, 0);
    queueRarity(5, 6);
    queue().addItem(MyNotificationRankUpItem(0, 3, 11));
    queue().addItem(MyNotificationRankUpItem(0, 4, 1));
    queueVisitors(300);
    SceneMain* main = enterFloor();
    ASSERT_TRUE(main);
    EXPECT_EQ(queue().getSize(), 1);
    EXPECT_TRUE(cardShowing());
    cardTime();
    EXPECT_EQ(queue().getSize(), 0);
    EXPECT_FALSE(main->isBusy());
    EXPECT_FALSE(main->isPressLocked());
    EXPECT_EQ(main->getNextMode(), Mode::kModeIdle);
    EXPECT_EQ(model().getTotalExperiencePoints(), 0);
}

TEST_F(FloorNotificationTest, TakingsDoNotHideTheBonusTimeButOtherPanelsDo) {
    clock.advance(61);
    seconds(1.5f);
    queueProfit(1234567);
    SceneMain* main = enterFloor();
    ASSERT_TRUE(main);
    seconds(1);
    ASSERT_TRUE(main->getBonusTimeStartButton());
    EXPECT_TRUE(main->getBonusTimeStartButton()->isVisible());
    cardTime();
    queueVisitors(100);
    main->onUpdateNumberOfVisitors(&model(), 100);
    seconds(1);
    EXPECT_FALSE(main->getBonusTimeStartButton()->isVisible());
}

}  // namespace
