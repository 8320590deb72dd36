// Pictures of what only a phone shows on the floor (the reward video's badge and question,
// which the desktop never offers), in both languages, for people to look at: they land in
// $POMELDY_SHOTS (or the test's temporary folder).
#include <gtest/gtest.h>

#include "engine/TempFolder.h"

#include <cstdlib>
#include <string>

#include "engine/GlFixture.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Texture.h"
#include "engine/system/Language.h"
#include "screens/floor/FloorTest.h"
#include "screens/floor/MyBonusTimeVideoAdsConfirmLayer.h"
#include "screens/floor/MyBonusTimeVideoAdsLayer.h"
#include "tools/drive/Player.h"

namespace {

class FloorScreenshotTest : public floortest::FloorTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok());
        eng::Language::set(GetParam());
        FloorTest::SetUp();
        // The design area whole, with a phone's strip in its middle.
        setting.setVisibleOrigin({90, 0});
        setting.setVisibleSize({540, 960});
        player.setRenderer(&renderer);
        finishTutorial();
        eng::Settings::shared().setInt("key_construct_video_ads_count", 9);
        scripted.answerEvent(4, SceneMain::kEventVideoAvailable, 1);
    }

    void shoot(const std::string& name) {
        const std::string language = GetParam() == eng::Language::kJapanese ? "ja" : "en";
        const std::string file =
            testutil::shotFolder() + "/floor_" + name + "_" + language + ".png";
        std::string error;
        ASSERT_TRUE(player.shot(file, error)) << error;
        EXPECT_EQ(eng::Image::loadPng(file).width, 720);
    }

    testutil::GlContext gl{720, 960};
    eng::GlRenderer renderer;
    drive::Player player{clock};
};

TEST_P(FloorScreenshotTest, TheVideoOfferAndItsQuestion) {
    SceneMain* main = enterFloor();
    ASSERT_TRUE(main);
    model().startBonusTime();
    seconds(34.5f);
    ASSERT_TRUE(main->getVideoAdsLayer());
    shoot("video_badge");
    tapAt(main->getVideoAdsLayer()->position() + eng::Vec2(76, 96));
    seconds(0.5f);
    ASSERT_TRUE(main->getVideoAdsConfirmLayer());
    shoot("video_question");
    press(main->getVideoAdsConfirmLayer()->leftButton());
    seconds(1);
    shoot("video_question_again");
}

INSTANTIATE_TEST_SUITE_P(Languages, FloorScreenshotTest,
                         ::testing::Values(eng::Language::kJapanese, eng::Language::kEnglish),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == eng::Language::kJapanese ? "Japanese" : "English";
                         });

}  // namespace
