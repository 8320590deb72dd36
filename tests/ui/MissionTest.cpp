/*
 * Runs the mission start panel and the clear celebration through showing, tapping and closing, on
 * virtual time. The fixture is itself the listener of both layers and writes down what it is told,
 * so the tests can check the order of callbacks, sounds and music. A touch counter lies beneath
 * the layers to show which touches get through them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "ui/UiTest.h"
#include "ui/mission/MyMissionClearLayer.h"
#include "ui/mission/MyMissionStartLayer.h"
#include "ui/system/AudioEngineManager.h"

namespace {

constexpr eng::Size kScreen{720, 960};
// Centres the 540 wide game area in the 720 wide screen: (720 - 540) / 2 = 90.
constexpr eng::Vec2 kGameOrigin{90, 0};
constexpr eng::Size kGameSize{540, 960};

class MissionTest : public uitest::UiTest,
                    public MyMissionStartLayerEventListener,
                    public MyMissionClearLayerEventListener {
protected:
    void SetUp() override {
        UiTest::SetUp();
        scene = eng::Scene::create();
        // Added before the layers under test, so it lies below them and sees only the touches they
        // let pass.
        under = eng::create<uitest::Underneath>();
        scene->addChild(under);
        director.runWithScene(scene);
        frames(1);
    }

    void onCompleteAnimateHide(MyMissionStartLayer* layer) override {
        heard.push_back("start gone");
        EXPECT_TRUE(layer != nullptr);
    }
    void onClose(MyMissionClearLayer*) override {
        heard.push_back("clear closed");
        // A snapshot taken inside the callback, which later proves that closing is reported before
        // the old tune starts again.
        musicAtClose = playedMusic();
    }

    // The music tracks started, with their loop flag.
    std::vector<std::string> playedMusic() const {
        std::vector<std::string> tracks;
        for (const eng::AudioCall& call : audio->calls()) {
            if (call.kind == eng::AudioCall::Kind::PlayMusic) {
                tracks.push_back(call.path + (call.flag ? " loop" : " once"));
            }
        }
        return tracks;
    }

    eng::Scene* scene = nullptr;
    uitest::Underneath* under = nullptr;
    std::vector<std::string> heard;
    std::vector<std::string> musicAtClose;
};

TEST_F(MissionTest, BannersNeedAListener) {
    // Without a listener create() gives null instead of a layer that could tell nobody it has
    // finished.
    EXPECT_EQ(MyMissionStartLayer::create(nullptr, "x", kScreen), nullptr);
    EXPECT_EQ(MyMissionClearLayer::create(nullptr, "x", kScreen, kGameOrigin, kGameSize), nullptr);
}

TEST_F(MissionTest, TheStartPanelSlidesInAndOutOnce) {
    MyMissionStartLayer* panel =
        MyMissionStartLayer::create(this, "Let's make a \"Donburi\"", kScreen);
    ASSERT_TRUE(panel);
    scene->addChild(panel);
    const eng::Size size = panel->contentSize();
    const float middleY = (kScreen.height - size.height) / 2;
    // Position is the lower left corner, so at x = 720 the panel waits just beyond the right edge.
    EXPECT_EQ(panel->position(), eng::Vec2(kScreen.width, middleY));
    panel->show();
    wait(1.05f);
    const eng::Vec2 middle((kScreen.width - size.width) / 2, middleY);
    EXPECT_EQ(panel->position(), middle);

    const eng::Vec2 button = middle + eng::Vec2(size.width / 2, 49);
    tap(button);
    wait(0.2f);
    // The panel is already sliding out, so the second tap follows its current position. It must be
    // ignored: one sound and one callback are expected in the end.
    tap(panel->position() + eng::Vec2(size.width / 2, 49));
    EXPECT_EQ(effects(), std::vector<std::string>{"sound/cursor33.ogg"});
    EXPECT_TRUE(heard.empty());
    // Together with the 0.2 seconds above this makes 1.1 since the first tap, by which time the
    // slide is over and the listener told.
    wait(0.9f);
    EXPECT_EQ(heard, std::vector<std::string>{"start gone"});
    EXPECT_FALSE(panel->isVisible());
    // Minus its own width puts the panel just beyond the left edge.
    EXPECT_EQ(panel->position(), eng::Vec2(-size.width, middleY));
}

TEST_F(MissionTest, TheClearCelebrationGivesTheMusicBackWhenClosed) {
    // Started through the manager, because only a tune it remembers can be brought back after the
    // celebration.
    AudioEngineManager::getInstance()->playBackgroundMusic("sound/bgm.ogg", true);
    eng::Audio::shared().setMusicVolume(0.6f);
    MyMissionClearLayer* clear = MyMissionClearLayer::create(this, "Let's make a \"Donburi\"",
                                                             kScreen, kGameOrigin, kGameSize);
    ASSERT_TRUE(clear);
    scene->addChild(clear, 30);
    frames(1);
    EXPECT_FALSE(clear->isVisible());
    // Drops the start of the background tune, so the checks below list only what the celebration
    // plays.
    audio->clearCalls();

    clear->show();
    const eng::Vec2 closeButton(kScreen.width / 2, kGameOrigin.y + 16 + 35);
    // Still too early for the button; a tap is taken once 2.0 seconds have passed since show().
    wait(1.7f);
    tap(closeButton);
    EXPECT_TRUE(heard.empty()) << "the button waits for the heroine";
    EXPECT_EQ(playedMusic(), std::vector<std::string>{"sound/tunefield_omocha.ogg once"});
    // The celebration must leave the volume the player had, both during its own tune and after the
    // old one returns.
    EXPECT_FLOAT_EQ(eng::Audio::shared().musicVolume(), 0.6f);
    EXPECT_EQ(clear->opacity(), 128);

    wait(0.3f);
    tap(closeButton);
    EXPECT_EQ(heard, std::vector<std::string>{"clear closed"});
    EXPECT_FALSE(clear->isVisible());
    EXPECT_EQ(musicAtClose, std::vector<std::string>{"sound/tunefield_omocha.ogg once"})
        << "told before the music comes back";
    // The old tune comes back some time after closing, so its start is looked for only now.
    wait(0.5f);
    EXPECT_EQ(playedMusic(),
              (std::vector<std::string>{"sound/tunefield_omocha.ogg once", "sound/bgm.ogg loop"}));
    EXPECT_FLOAT_EQ(eng::Audio::shared().musicVolume(), 0.6f);
}

TEST_F(MissionTest, TheDimmedScreenStillTakesTouches) {
    MyMissionClearLayer* clear =
        MyMissionClearLayer::create(this, "caption", kScreen, kGameOrigin, kGameSize);
    ASSERT_TRUE(clear);
    scene->addChild(clear, 30);
    clear->show();
    wait(0.5f);
    // The point lies well away from the close button, and the touch has to reach the node below
    // the dimmed layer.
    tap({360, 700});
    EXPECT_EQ(under->touches, 1);
}

TEST_F(MissionTest, TheCaptionRisesUnderTheCelebration) {
    // The game area starts at y 50 here, unlike in the other tests, so a caption placed from the
    // screen's edge would be caught.
    MyMissionClearLayer* clear =
        MyMissionClearLayer::create(this, "caption", kScreen, {90, 50}, {540, 860});
    ASSERT_TRUE(clear);
    scene->addChild(clear);
    clear->show();
    wait(1.0f);
    MyMissionLayer* caption = nullptr;
    // The caption is found by its type among the children.
    for (eng::Node* child : clear->children()) {
        if (auto* found = dynamic_cast<MyMissionLayer*>(child)) caption = found;
    }
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->contentSize(), eng::Size(540, 101));
    // It rests 93 above the bottom of the game area: 50 + 93 = 143.
    EXPECT_EQ(caption->position(), eng::Vec2(90, 50 + 93));
}

}  // namespace
