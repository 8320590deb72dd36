#include <gtest/gtest.h>

#include "desktop/HostFixture.h"
#include "desktop/host/OverlayRenderer.h"
#include "engine/GlFixture.h"
#include "engine/TempFolder.h"
#include "engine/scene/Layer.h"

namespace {

class OverlayDrawTest : public HostFixture {};

// A green game under the host's exit question: the panel is drawn over the game, which shows
// dimmed around it, and the screenshot holds both.
TEST_F(OverlayDrawTest, TheDialogIsDrawnOverTheGameAndIntoTheShot) {
    testutil::GlContext gl(540, 960);
    ASSERT_TRUE(gl.ok());
    auto renderer = std::make_unique<eng::GlRenderer>();
    eng::GlRenderer* raw = renderer.get();
    eng::Director::shared().setRenderer(
        std::make_unique<desktop::OverlayRenderer>(std::move(renderer), host.overlay()));
    player.setRenderer(raw);
    eng::Director::shared().runningScene()->addChild(
        eng::ColorLayer::create({0, 200, 0, 255}, 720, 960));
    player.frame();

    connector.requestExit();
    const std::string file = testutil::shotFolder() + "/exit.png";
    std::string error;
    ASSERT_TRUE(player.shot(file, error)) << error;
    eng::Image image = eng::Image::loadPng(file);
    ASSERT_EQ(image.width, 540);
    auto at = [&](int x, int y) {
        const std::uint8_t* p = &image.pixels[(y * image.width + x) * 4];
        return eng::Color4{p[0], p[1], p[2], p[3]};
    };
    const eng::Color4 corner = at(5, 5);
    EXPECT_LT(corner.g, 200) << "the game is dimmed behind the dialog";
    EXPECT_GT(corner.g, 60) << corner;
    const eng::Color4 card = at(270, 420);  // the panel's cream card, between title and message
    EXPECT_GT(card.r, 230) << card;
    EXPECT_GT(card.b, 200) << card;
    eng::Director::shared().setRenderer(nullptr);
}

}  // namespace
