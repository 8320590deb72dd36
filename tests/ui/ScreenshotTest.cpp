// Pictures of the shared widgets as a phone shows them, in both languages, for people to look at:
// they land in $POMELDY_SHOTS (or the test's temporary folder). Each shot is checked to be a
// picture of something, not an empty frame.
#include <gtest/gtest.h>

#include "engine/TempFolder.h"

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/GlFixture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/system/Clock.h"
#include "engine/system/Settings.h"
#include "tools/drive/Player.h"
#include "ui/UiTest.h"
#include "ui/menu/MySceneMenu.h"
#include "ui/mission/MyMissionClearLayer.h"
#include "ui/mission/MyMissionStartLayer.h"
#include "ui/tutorial/MyTutorialSpeakLayer.h"
#include "ui/tutorial/MyTutorialStep.h"
#include "ui/widget/MyCountIndicator.h"
#include "ui/widget/MyNotificationLayer.h"

namespace {

// The design area is 720 wide and the phone's strip takes the middle 540 of it, from x 90 to 630.
constexpr eng::Size kDesign{720, 960};
constexpr eng::Vec2 kGameOrigin{90, 0};
constexpr eng::Size kGameSize{540, 960};

// One object stands in for the listeners of all the widgets. The callbacks do nothing, since only
// the pictures matter here.
struct Listener : MySceneMenuEventListener,
                  MyMissionStartLayerEventListener,
                  MyMissionClearLayerEventListener,
                  MyTutorialSpeakLayerEventListener {
    void onChangeScene(int) override {}
    void onCompleteAddMenu(int) override {}
    void onCompleteAnimateHide(MyMissionStartLayer*) override {}
    void onClose(MyMissionClearLayer*) override {}
    void onChangeTalkIndex(MyTutorialSpeakLayer*, int, int) override {}
    void onHideTutorialLayer(MyTutorialSpeakLayer*, int) override {}
};

// Runs each test once per language, with the language as the parameter. Time is virtual, so a wait
// moves the animations on by a set amount and a shot falls at the same moment in every run.
class ScreenshotTest : public uitest::UiTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(gl.ok());
        // The player is built on this same clock, so its waits move the time that the engine
        // reads.
        eng::Clock::install(&clock);
        director.setFrameSize({540, 960});
        director.setDesignResolution(kDesign, eng::DesignPolicy::FixedHeight);
        player.setRenderer(&renderer);
        // Has to come before the backdrop below and before any widget, because asset paths and
        // texts are chosen by language.
        eng::Language::set(GetParam());
        eng::Settings::shared().setInt(MyTutorialStep::kKey, MyTutorialStep::kAllFinish);

        scene = eng::Scene::create();
        // As a scene's content layer: the design area with the phone's strip in its middle.
        content = eng::Node::create();
        // Shifts everything left by 90, so design x 90 lands on the left edge of the 540 wide
        // frame and 630 on the right edge.
        content->setPosition(-kGameOrigin.x, 0);
        scene->addChild(content);
        // A missing backdrop is passed over and the test goes on without it. At order -10 it stays
        // behind the widgets, which are added at 10 and 20.
        if (eng::Sprite* backdrop = eng::Sprite::create(
                eng::Language::assetForLanguage("image/loading_background.png"))) {
            backdrop->setAnchorPoint({0, 0});
            content->addChild(backdrop, -10);
        }
        director.runWithScene(scene);
        player.frame();
    }
    void TearDown() override {
        // The base class cleans up while the clock is still installed. The clock is then taken out
        // before this fixture, which owns it, is destroyed, so the engine keeps no pointer to a
        // dead object.
        UiTest::TearDown();
        eng::Clock::install(nullptr);
    }

    // Saves the current frame under a name such as speech_reika_ja.png, then reads the file back,
    // so that the checks apply to what was really written. A failed ASSERT in here leaves only
    // this helper; the calling test runs on.
    void shoot(const std::string& name) {
        const std::string language = GetParam() == eng::Language::kJapanese ? "ja" : "en";
        const std::string file = testutil::shotFolder() + "/" + name + "_" + language + ".png";
        std::string error;
        ASSERT_TRUE(player.shot(file, error)) << error;
        const eng::Image image = eng::Image::loadPng(file);
        ASSERT_EQ(image.width, 540);
        ASSERT_EQ(image.height, 960);
        // Something is drawn: the pixels are not all alike.
        bool varied = false;
        // Compares the first byte of every 97th pixel with that of pixel 0 and stops at the first
        // difference. With four bytes to a pixel the step is 388 bytes, so the samples are pixels
        // 1, 98, 195 and so on. As 97 does not divide the width of 540, they drift across the
        // columns instead of staying in one.
        for (std::size_t i = 4; i < image.pixels.size() && !varied; i += 4 * 97) {
            varied = image.pixels[i] != image.pixels[0];
        }
        EXPECT_TRUE(varied) << file;
    }

    // The order of these members matters: the GL context is made before the renderer and destroyed
    // after it, and the clock likewise outlives the player built on it.
    testutil::GlContext gl{540, 960};
    eng::GlRenderer renderer;
    eng::VirtualClock clock;
    drive::Player player{clock};
    eng::Scene* scene = nullptr;
    eng::Node* content = nullptr;
    Listener listener;
};

TEST_P(ScreenshotTest, SpeechBubble) {
    MyTutorialSpeakLayer* talk = MyTutorialSpeakLayer::create(&listener, 0, {}, {});
    ASSERT_TRUE(talk);
    content->addChild(talk, 10);
    player.frame();
    talk->showText();
    // Gives the bubble time to fade in, so the shot does not catch it half transparent.
    player.wait(0.6);
    shoot("speech_reika");
    MyExplanationLayer* explanation = MyExplanationLayer::create(&listener, 2, {}, {});
    // The first bubble has to go, or both would be in the second picture.
    talk->removeFromParent();
    content->addChild(explanation, 10);
    player.frame();
    explanation->showText();
    player.wait(0.6);
    shoot("speech_narrator");
}

TEST_P(ScreenshotTest, MenuBarToastAndBadges) {
    // Set before the bar is created, so that it comes up with its marks for news.
    eng::Settings::shared().setBool(MySceneMenu::kNewMenuKey, true);
    eng::Settings::shared().setBool(MySceneMenu::kNewAppsKey, true);
    MySceneMenu* bar =
        MySceneMenu::create(&listener, MySceneMenu::kFloor, kGameOrigin, kGameSize, kDesign);
    ASSERT_TRUE(bar);
    content->addChild(bar, 10);
    MyNotificationLayer* toast = MyNotificationLayer::create(kDesign, kDesign.height);
    ASSERT_TRUE(toast);
    content->addChild(toast, 20);
    // The badges stand at design x 200, 260, 320 and 380, which is 110 to 290 in the picture. The
    // numbers cover one and two digits, so a figure that does not fit its badge shows up.
    int x = 200;
    for (int number : {1, 8, 24, 99}) {
        MyCountIndicator* badge =
            MyCountIndicator::create("image/count_indicator.png", true, number);
        ASSERT_TRUE(badge);
        badge->setPosition(x, 300);
        content->addChild(badge, 10);
        x += 60;
    }
    player.frame();
    toast->showWarning(GetParam() == eng::Language::kJapanese ? "お金が足りないブー！"
                                                              : "You don't have enough money!");
    player.wait(0.5);
    shoot("menu_toast_badges");
    toast->showInformation(GetParam() == eng::Language::kJapanese ? "テーブルセットを受け取ったよ！"
                                                                  : "The table set has arrived!");
    player.wait(0.5);
    shoot("toast_information");
}

TEST_P(ScreenshotTest, MissionBanners) {
    // Speeches 6 and 1 both have a mission title; most speeches have none.
    const char* title = MyTutorialSpeakLayer::getTutorialTitle(6);
    MyMissionStartLayer* start = MyMissionStartLayer::create(&listener, title, kDesign);
    ASSERT_TRUE(start);
    content->addChild(start, 10);
    player.frame();
    start->show();
    // Each wait picks the moment of the banner's run that is photographed: 1.1 s after show here
    // and 2.8 s for the clear banner below. If the timing of an animation changes, its wait has to
    // follow.
    player.wait(1.1);
    shoot("mission_start");
    start->removeFromParent();

    MyMissionClearLayer* clear = MyMissionClearLayer::create(
        &listener, MyTutorialSpeakLayer::getTutorialTitle(1), kDesign, kGameOrigin, kGameSize);
    ASSERT_TRUE(clear);
    content->addChild(clear, 10);
    player.frame();
    clear->show();
    player.wait(2.8);
    shoot("mission_clear");
}

// The last argument turns the parameter into a readable test name, ending in English or Japanese
// instead of an index.
INSTANTIATE_TEST_SUITE_P(Languages, ScreenshotTest,
                         ::testing::Values(eng::Language::kEnglish, eng::Language::kJapanese),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == eng::Language::kJapanese ? "Japanese" : "English";
                         });

}  // namespace
