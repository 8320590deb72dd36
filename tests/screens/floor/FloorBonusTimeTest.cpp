#include <gtest/gtest.h>

#include "screens/floor/FloorTest.h"
#include "screens/floor/MyBonusTimeClockLayer.h"
#include "screens/floor/MyBonusTimeNoticeLayer.h"
#include "screens/floor/MyBonusTimeStartButtonLayer.h"
#include "screens/floor/MyBonusTimeVideoAdsConfirmLayer.h"
#include "screens/floor/MyBonusTimeVideoAdsLayer.h"
#include "ui/system/AudioEngineManager.h"

namespace {

using floortest::FloorTest;
using Mode = SceneMain::Mode;
using Kind = eng::AudioCall::Kind;

constexpr const char* kOfferCount = "key_construct_video_ads_count";

class FloorBonusTimeTest : public FloorTest {
protected:
    void SetUp() override {
        FloorTest::SetUp();
        finishTutorial();
        scripted.answerEvent(4, SceneMain::kEventVideoAvailable, 1);
    }
    // The first bonus time comes a minute after the tutorial.
    void waitForFirstBonusTime() { seconds(61); }
    bool buttonShown(SceneMain& main) {
        MyBonusTimeStartButtonLayer* start = main.getBonusTimeStartButton();
        return start && start->isVisible();
    }
};

// The whole cycle: the start button, the start effect and fast music, the clock, the end, and
// the video badge at the due opportunity; watching it brings the next bonus time at once.
TEST_F(FloorBonusTimeTest, ACycleEndsWithAVideoThatBringsTheNextOne) {
    eng::Settings::shared().setInt(kOfferCount, 8);
    SceneMain* main = enterFloor();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->getNextMode(), Mode::kModeIdle);
    EXPECT_EQ(eng::Settings::shared().getInt(kOfferCount), 9) << "the first answer is a chance";
    EXPECT_FALSE(buttonShown(*main));
    EXPECT_TRUE(main->getBonusTimeNotice()->isVisible());

    waitForFirstBonusTime();
    ASSERT_TRUE(buttonShown(*main));
    seconds(1);
    press(main->getBonusTimeStartButton()->button());
    EXPECT_TRUE(main->isPressLocked());
    EXPECT_EQ(eng::Settings::shared().getInt(kOfferCount), 0);
    audio->clearCalls();
    seconds(1.2f);
    EXPECT_TRUE(model().isBonusTime());
    EXPECT_TRUE(played(Kind::PlayMusic, SceneMain::kMusicBonusTime));
    EXPECT_TRUE(showing("floor_bonustime_effect_label.png"));
    seconds(2.2f);
    EXPECT_FALSE(main->isPressLocked()) << "the start effect frees the floor";
    EXPECT_TRUE(main->getBonusTimeClock()->isVisible());

    audio->clearCalls();
    seconds(28);
    EXPECT_FALSE(model().isBonusTime());
    EXPECT_TRUE(played(Kind::PlayMusic, "sound/bgm.ogg"));
    EXPECT_FALSE(main->getBonusTimeClock()->isVisible());
    EXPECT_EQ(eng::Settings::shared().getInt(kOfferCount), 1) << "the end is a chance";
    EXPECT_TRUE(main->getBonusTimeNotice()->isVisible());

    // The end of the bonus time is the tenth chance: the badge comes 2 s later.
    eng::Settings::shared().setInt(kOfferCount, 9);
    model().startBonusTime();
    seconds(34.5f);
    ASSERT_TRUE(main->getVideoAdsLayer());
    EXPECT_TRUE(main->getVideoAdsLayer()->isTouchable());
    const eng::Vec2 badge = main->getVideoAdsLayer()->position() + eng::Vec2(76, 96);
    tapAt(badge);
    ASSERT_TRUE(main->getVideoAdsConfirmLayer());
    seconds(1);
    EXPECT_FALSE(main->getVideoAdsLayer());

    scripted.answerEvent(4, SceneMain::kEventPlayVideo, 1);
    scripted.take();
    press(main->getVideoAdsConfirmLayer()->rightButton());
    EXPECT_EQ(main->getNextMode(), Mode::kModeVideoPlaying);
    EXPECT_TRUE(played(Kind::PauseMusic));
    const auto calls = scripted.take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "onRequestEvent(4, 1, 2, 4)"), calls.end());
    seconds(1.5f);
    EXPECT_EQ(main->getNextMode(), Mode::kModeIdle);
    EXPECT_TRUE(played(Kind::ResumeMusic));
    EXPECT_FALSE(main->isBusy());
    EXPECT_TRUE(model().canStartBonustTime());
    EXPECT_TRUE(buttonShown(*main));
}

// Should the model's start never come after the button (the game put away, the clock set
// back), the floor is freed once the bonus window is over.
TEST_F(FloorBonusTimeTest, WithoutAStartTheFloorIsFreedAfterTheWindow) {
    SceneMain* main = enterFloor();
    ASSERT_TRUE(main);
    waitForFirstBonusTime();
    ASSERT_TRUE(buttonShown(*main));
    seconds(1);
    model().stopTime();
    press(main->getBonusTimeStartButton()->button());
    ASSERT_TRUE(main->isPressLocked());
    seconds(29);
    EXPECT_TRUE(main->isPressLocked());
    seconds(1.5f);
    EXPECT_FALSE(main->isPressLocked());
}

// A panel that opens while the video's answer is awaited neither drops the reward nor opens
// twice; the answer lets the queue go on once no panel is open.
TEST_F(FloorBonusTimeTest, APanelDuringTheVideoKeepsTheRewardAndTheQueue) {
    queue().addItem(MyNotificationProfitYesterdayItem(0, 5000));
    queue().addItem(MyNotificationTotalVisitorsItem(0, 100));
    SceneMain* main = enterFloor();
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->isBusy());
    // Takings don't hide the badge: the player watches a video under the card.
    main->onPressedPlayAtVideoAds();
    seconds(3.5f);
    EXPECT_EQ(queue().getSize(), 1) << "the milestone waits for the answer";
    EXPECT_FALSE(showing("floor_notification_label_visitors_top.png"));
    EXPECT_EQ(main->getNextMode(), Mode::kModeVideoPlaying);

    scripted.answerEvent(4, SceneMain::kEventPlayVideo, 1);
    connector.responseEvent(4, SceneMain::kEventPlayVideo, Mode::kModeVideoPlaying, Mode::kModeIdle,
                            1);
    EXPECT_TRUE(played(Kind::ResumeMusic));
    seconds(2);
    EXPECT_TRUE(model().canStartBonustTime()) << "the reward";
    EXPECT_TRUE(showing("floor_notification_label_visitors_top.png"));
    EXPECT_TRUE(main->isBusy());
    seconds(2);
    EXPECT_EQ(queue().getSize(), 0);
    EXPECT_FALSE(main->isBusy());
    EXPECT_EQ(main->getNextMode(), Mode::kModeIdle);
}

// Before the end of the tutorial there is no bonus interface at all, and the model's bonus
// time may still come and go; its end during a fade leaves the next screen's music alone.
TEST_F(FloorBonusTimeTest, NoClockBeforeTheEndOfTheTutorialAndNoMusicChangeInAFade) {
    eng::Settings::shared().setInt(MyTutorialStep::kKey, MyTutorialStep::kMissionFarmStart);
    SceneMain* main = enterFloor();
    ASSERT_TRUE(main);
    EXPECT_FALSE(main->getBonusTimeClock());
    main->onBonusTimeStart(&model(), 30);
    main->onBonusTimeUpdate(&model(), 20);
    main->onBonusTimeEnd(&model());

    main->retain();
    manager.changeScene(6, false);
    AudioEngineManager::getInstance()->playBackgroundMusic("sound/bgm_farm.ogg", true);
    audio->clearCalls();
    main->onBonusTimeEnd(&model());
    EXPECT_FALSE(played(Kind::PlayMusic));
    main->release();
}

// With no bonus time given a time yet there is nothing to count down to: the notice stays
// out of sight rather than counting from "never".
TEST_F(FloorBonusTimeTest, NoNoticeWithoutANextBonusTime) {
    model().setBonusTimeFromDB(false, 0, 0, MyGameManager::kBonusTimeNever);
    SceneMain* main = enterFloor();
    ASSERT_TRUE(main);
    seconds(2);
    EXPECT_FALSE(main->getBonusTimeNotice()->isVisible());
}

// The rarity card and its star are given back when the floor is left while they show.
TEST_F(FloorBonusTimeTest, LeavingDuringTheRarityCardReleasesIt) {
    queue().addItem(MyNotificationMenuItemRarityUpItem(0, 4, 2));
    SceneMain* main = enterFloor();
    ASSERT_TRUE(main);
    eng::Ref<eng::Node> card(picture("floor_menu_rankup_background.png")->parent());
    ASSERT_TRUE(card);
    manager.changeScene(6, false);
    seconds(1);
    EXPECT_EQ(card->refCount(), 1u);
}

}  // namespace

namespace {

struct Offer {
    const char* name;
    int threshold;
    bool never;
    int countBefore;
    int countAfter;
    bool badge;
};

void PrintTo(const Offer& offer, std::ostream* out) { *out << offer.name; }

class VideoOfferTest : public FloorBonusTimeTest, public ::testing::WithParamInterface<Offer> {};

// Each visit is a chance; the badge comes at the threshold (never below 10), and never again
// once the player said so.
TEST_P(VideoOfferTest, TheBadgeComesAtTheThreshold) {
    const Offer offer = GetParam();
    eng::Settings& settings = eng::Settings::shared();
    settings.setInt("key_video_ads_watch_show_count", offer.threshold);
    settings.setBool("key_donot_show_video_ads_watch", offer.never);
    settings.setInt(kOfferCount, offer.countBefore);
    SceneMain* main = enterFloor();
    ASSERT_TRUE(main);
    seconds(1.5f);
    EXPECT_EQ(settings.getInt(kOfferCount), offer.countAfter);
    EXPECT_EQ(main->getVideoAdsLayer() != nullptr, offer.badge);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, VideoOfferTest,
                         ::testing::Values(Offer{"BelowTenCountsAsTen", 0, false, 8, 9, false},
                                           Offer{"TheTenthChance", 0, false, 9, 9, true},
                                           Offer{"NotNowWaitsThirty", 30, false, 9, 10, false},
                                           Offer{"NeverAgain", 10, true, 9, 9, false}),
                         [](const ::testing::TestParamInfo<Offer>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
