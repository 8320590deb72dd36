/*
 * Drives a small scene through drive::Player and checks that taps, waits, the tree listing and
 * screenshots agree with what the scene holds. The fixture puts a virtual clock under the engine,
 * builds a scene with a touch counter, a red picture and a label, and runs one frame before each
 * test. Time moves only through the player, so elapsed seconds can be compared exactly.
 */
#include <gtest/gtest.h>

#include "engine/GlFixture.h"
#include "engine/TempFolder.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/system/Clock.h"
#include "engine/text/Label.h"
#include "tools/drive/Player.h"

namespace {

// A layer that counts the touches that end on it.
class TapCounter : public eng::Layer {
public:
    static TapCounter* create() { return eng::create<TapCounter>(); }
    bool init() override {
        setTouchEnabled(true);
        return true;
    }
    // Accepts a touch wherever it lands, so the tests can tap any point and read it back from
    // last.
    bool onTouchBegan(eng::Touch*) override { return true; }
    void onTouchEnded(eng::Touch* touch) override {
        ++taps;
        last = touch->location();
    }
    int taps = 0;
    eng::Vec2 last;
};

eng::Image solid(int w, int h, eng::Color4 c) {
    eng::Image image{w, h, {}};
    // Four bytes a pixel in the order red, green, blue, alpha; a 40 x 20 picture holds 3200 bytes.
    for (int i = 0; i < w * h; ++i) image.pixels.insert(image.pixels.end(), {c.r, c.g, c.b, c.a});
    return image;
}

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before the director and the scene are set up, so that they run on virtual time
        // from the start.
        eng::Clock::install(&clock);
        eng::Director::shared().setFrameSize({540, 960});
        eng::Director::shared().setDesignResolution({720, 960}, eng::DesignPolicy::FixedHeight);
        scene = eng::Scene::create();
        counter = TapCounter::create();
        scene->addChild(counter);
        eng::Texture* red = eng::Texture::createWithImage(solid(40, 20, {255, 0, 0, 255}), "red");
        sprite = eng::Sprite::createWithTexture(red);
        sprite->setPosition(100, 900);  // 80..120 wide, 890..910 high in design units
        scene->addChild(sprite);
        scene->addChild(eng::Label::create("Hello", "", 24));
        eng::Director::shared().runWithScene(scene);
        player.frame();
    }
    void TearDown() override {
        // The director lets go of the scene while the clock is still installed; the clock is a
        // member that dies with the fixture, so the engine must drop its pointer here.
        eng::Director::shared().reset();
        eng::Clock::install(nullptr);
    }

    eng::VirtualClock clock;
    // Declared after clock, because members are built in order and the player takes a reference to
    // it.
    drive::Player player{clock};
    eng::Scene* scene = nullptr;
    TapCounter* counter = nullptr;
    eng::Sprite* sprite = nullptr;
};

TEST_F(PlayerTest, TapsLandInDesignSpaceAndTimePasses) {
    double before = clock.monotonicSeconds();
    player.tap({270, 480});
    EXPECT_EQ(counter->taps, 1);
    EXPECT_FLOAT_EQ(counter->last.x, 270);  // the 540 wide window shows design x 0..540
    EXPECT_FLOAT_EQ(counter->last.y, 480);
    player.wait(2);
    // The tap itself costs two frames, which come on top of the 2 seconds waited.
    EXPECT_NEAR(clock.monotonicSeconds() - before, 2 + 2 * drive::Player::kFrameSeconds, 1e-9);
}

TEST_F(PlayerTest, FindsPicturesByNameAndListsWhatIsVisible) {
    std::string error;
    ASSERT_TRUE(player.tap("red", error)) << error;
    // A tap by name goes to the middle of the picture found.
    EXPECT_FLOAT_EQ(counter->last.x, 100);
    EXPECT_FLOAT_EQ(counter->last.y, 900);
    EXPECT_FALSE(player.tap("blue", error));
    EXPECT_EQ(error, "nothing visible is named or reads blue");

    std::string tree = player.tree();
    // The tree gives the top left corner with y counted down: left is 100 - 20 = 80, top is 960 -
    // 910 = 50.
    EXPECT_NE(tree.find("picture red at 80 50 size 40 20"), std::string::npos) << tree;
    EXPECT_NE(tree.find("text \"Hello\""), std::string::npos) << tree;
    sprite->setVisible(false);
    EXPECT_EQ(player.tree().find("picture red"), std::string::npos);
    EXPECT_FALSE(player.tap("red", error));
}

TEST_F(PlayerTest, ShotSavesWhatTheFrameShows) {
    // Declared before the renderer, so the context outlives it when the locals are destroyed in
    // reverse order.
    testutil::GlContext gl(540, 960);
    ASSERT_TRUE(gl.ok());
    eng::GlRenderer renderer;
    player.setRenderer(&renderer);
    std::string file = testutil::shotFolder() + "/shot.png";
    std::string error;
    ASSERT_TRUE(player.shot(file, error)) << error;
    eng::Image image = eng::Image::loadPng(file);
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);
    // Reads the red byte of a pixel, rows counted from the top: (100, 60) is byte (60 * 540 + 100)
    // * 4 = 130000.
    auto at = [&](int x, int y) { return image.pixels[(y * image.width + x) * 4]; };
    EXPECT_EQ(at(100, 60), 255);  // inside the red picture, 60 px from the top
    EXPECT_EQ(at(100, 200), 0);
}

}  // namespace
