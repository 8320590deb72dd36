#include <filesystem>

#include "SceneFixture.h"
#include "engine/TempFolder.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/system/Files.h"
#include "framework/scene/SceneLogo.h"

namespace {

using fwtest::Lines;

// Frames of an eighth of a second add up exactly, so "more than 0.8 s" falls between the sixth
// and the seventh.
constexpr float kStep = 0.125f;

class LogoScene : public fwtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::Files::setAssetsRoot(assets.path());
        std::filesystem::create_directories(assets.file("android"));
        eng::Image logo{64, 32, std::vector<std::uint8_t>(64 * 32 * 4, 200)};
        ASSERT_TRUE(logo.savePng(assets.file("android/vornakest.png")));
        setting.setFirstSceneIndex(0);
        changer.specs[0] = {};
    }
    void TearDown() override {
        SceneTest::TearDown();
        eng::TextureCache::shared().removeAll();
    }

    // Runs the logo until it has sent its request.
    void startLogo() {
        manager.runSceneLogo();
        frames(2, kStep);
        ASSERT_EQ(host.take(), Lines{"onRequestEvent(-1, 0, 1, 2)"});
    }
    bool handedOver() const {
        for (const std::string& line : log) {
            if (line == "create 0") return true;
        }
        return false;
    }

    testutil::TempFolder assets;
};

TEST_F(LogoScene, ShowsTheLogoOnWhiteAtTheCentre) {
    manager.runSceneLogo();
    ASSERT_NE(dynamic_cast<SceneLogo*>(manager.getCurrentScene()), nullptr);
    EXPECT_EQ(manager.getCurrentIndex(), -1);
    const auto& shown = manager.getCurrentScene()->getContentLayer()->children();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->color(), eng::Color3::white());
    EXPECT_EQ(shown[0]->contentSize(), eng::Size(720, 960));
    auto* logo = dynamic_cast<eng::Sprite*>(shown[1]);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->position(), eng::Vec2(360, 480));
    EXPECT_EQ(logo->contentSize(), eng::Size(64, 32));
}

// The time counts from the frame after the request, through the wait and after the answer.
TEST_F(LogoScene, HandsOverOnceAnsweredAndMoreThanEightTenthsHavePassed) {
    struct Case {
        int framesBeforeAnswer;
        int framesAfterAnswer;  // until the change
    };
    for (Case c : {Case{2, 6}, Case{12, 2}, Case{6, 2}, Case{5, 3}}) {
        SCOPED_TRACE(c.framesBeforeAnswer);
        director.reset();
        log.clear();
        startLogo();
        frames(c.framesBeforeAnswer, kStep);
        connector.responseEvent(-1, 0, 1, 2, 0);  // the result is not looked at
        frames(c.framesAfterAnswer - 1, kStep);
        EXPECT_FALSE(handedOver());
        frames(1, kStep);
        EXPECT_TRUE(handedOver());
        EXPECT_EQ(manager.getCurrentIndex(), 0);
        EXPECT_EQ(host.take(), Lines{"sendGAScreenName(\"Scene0\")"});
        frames(1, kStep);
        EXPECT_EQ(director.runningScene(), manager.getCurrentScene());
        manager.changeScene(0, true);  // leaves the test's scene for the next case
        frames(1, kStep);
        host.take();
    }
}

TEST_F(LogoScene, WaitsForAnAnswerThatNamesItsWait) {
    startLogo();
    connector.responseEvent(-1, 0, 2, 2, 1);  // another wait mode
    connector.responseEvent(0, 0, 1, 2, 1);   // another scene
    frames(40, kStep);
    EXPECT_FALSE(handedOver());
    connector.responseEvent(-1, 0, 1, 2, 1);
    frames(2, kStep);
    EXPECT_TRUE(handedOver());
}

TEST_F(LogoScene, WithoutTheLogoPictureItLogsAndStillHandsOver) {
    std::filesystem::remove(assets.file("android/vornakest.png"));
    testutil::LogCapture captured;
    startLogo();
    EXPECT_EQ(captured.count("Failed get image file(vornakest.png)!!!!!!!"), 1);
    EXPECT_EQ(manager.getCurrentScene()->getContentLayer()->childCount(), 1u);
    connector.responseEvent(-1, 0, 1, 2, 1);
    frames(8, kStep);
    EXPECT_TRUE(handedOver());
}

TEST_F(LogoScene, SendsNoBannerOnTheWayToASceneWithoutThem) {
    fwtest::ProbeSpec plain;
    plain.defaultTop = plain.defaultBottom = false;
    changer.specs[0] = plain;
    startLogo();
    connector.responseEvent(-1, 0, 1, 2, 1);
    frames(9, kStep);
    EXPECT_EQ(host.take(), Lines{"sendGAScreenName(\"Scene0\")"});
}

}  // namespace
