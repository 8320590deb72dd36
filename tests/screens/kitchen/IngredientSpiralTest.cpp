#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "screens/kitchen/MenuCreateResultTest.h"

namespace {

using resulttest::ResultTest;
using Spiral = MyMenuCreateResultIngredientsLayer;

class SpiralTest : public ResultTest {
protected:
    // A spiral of the given foodstuffs on stage, with what its callbacks were told.
    Spiral* spiral(std::vector<int> ids) {
        enter(kSceneMenuCreate);
        ids.resize(4, -1);
        Spiral* layer = eng::create<Spiral>(
            3, ids[0], ids[1], ids[2], ids[3], MyMenuCreateResultLayer::kIngredientsDuration,
            [this] { told.push_back("faded in"); }, [this] { told.push_back("fade-out starts"); },
            [this] { told.push_back("faded out"); });
        if (layer) manager.getCurrentScene()->getContentLayer()->addChild(layer);
        return layer;
    }
    static std::vector<float> angles(const Spiral* layer) {
        std::vector<float> found;
        for (const auto& sprite : layer->getFoodstuffSprites()) found.push_back(sprite->getAngle());
        return found;
    }

    std::vector<std::string> told;
};

TEST(Circumference, IsTheCircleAndScalesWithTheEllipseAndIsZeroWhenClosed) {
    EXPECT_NEAR(Spiral::calcCircumference(50, 50), 2 * std::numbers::pi * 50, 1e-3);
    const float whole = Spiral::calcCircumference(270, 190);
    EXPECT_NEAR(Spiral::calcCircumference(270 * 0.25f, 190 * 0.25f), whole * 0.25f, 1e-3);
    // The spiral's last frames reach the closed ellipse, which once gave 0 / 0.
    EXPECT_EQ(Spiral::calcCircumference(0, 0), 0);
}

TEST_F(SpiralTest, FoodstuffsStandAQuarterApartFromTheUpperLeftAndSpiralIntoTheCookware) {
    EXPECT_EQ(spiral({}), nullptr);
    EXPECT_EQ(spiral({-1, 4}), nullptr);
    Spiral* layer = spiral({4, 17, 30});
    ASSERT_TRUE(layer);
    EXPECT_EQ(angles(layer), (std::vector<float>{135, 225, 315}));
    const eng::Vec2 first = layer->getFoodstuffSprites()[0]->position();
    EXPECT_NEAR(first.x, 270 - 270 * std::sqrt(0.5f), 1e-3);
    EXPECT_NEAR(first.y, 190 + 190 * std::sqrt(0.5f), 1e-3);
    EXPECT_FALSE(layer->isVisible());

    layer->start();
    ASSERT_TRUE(until([&] { return layer->isOrbiting(); }, 2));
    EXPECT_EQ(told, std::vector<std::string>{"faded in"});
    EXPECT_NEAR(layer->getOrbitDuration(), 20.0f / 3 - 0.8f - 3 * 0.05f, 1e-4);
    // The first frames barely turn; the last turn by nearly the whole step.
    frames(1);
    EXPECT_LT(angles(layer)[0] - 135, 0.1f);
    ASSERT_TRUE(until([&] { return told.size() == 2; }, 6));
    EXPECT_EQ(told.back(), "fade-out starts");
    ASSERT_TRUE(until([&] { return told.size() == 3; }, 1));
    EXPECT_EQ(told.back(), "faded out");
    for (const auto& sprite : layer->getFoodstuffSprites()) {
        EXPECT_TRUE(std::isfinite(sprite->getAngle()));
        EXPECT_NEAR(sprite->position().x, 270, 20);
        EXPECT_NEAR(sprite->position().y, 190, 20);
        EXPECT_EQ(sprite->opacity(), 0);
    }
}

// The ellipse closes before the fade-out has ended: the frames in between must not lose the
// foodstuffs to 0 / 0.
TEST_F(SpiralTest, FramesAfterTheEllipseClosedKeepTheFoodstuffsInTheMiddle) {
    Spiral* layer = spiral({1, 2, 3, 4});
    ASSERT_TRUE(layer);
    layer->start();
    ASSERT_TRUE(until([&] { return layer->isOrbiting(); }, 2));
    const float orbit = layer->getOrbitDuration();
    EXPECT_NEAR(orbit, 20.0f / 3 - 1.0f, 1e-4);
    // One long frame jumps past the closing, as a stalled device would.
    frames(1, orbit - 0.1f);
    frames(1, 0.2f);
    for (const auto& sprite : layer->getFoodstuffSprites()) {
        EXPECT_TRUE(std::isfinite(sprite->getAngle()));
        EXPECT_FLOAT_EQ(sprite->position().x, 270);
        EXPECT_FLOAT_EQ(sprite->position().y, 190);
    }
}

}  // namespace
