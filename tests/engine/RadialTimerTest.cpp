/*
 * Checks the shapes a radial timer draws for a given percentage, both as a clockwise sweep and as
 * a growing bar. The fixture places a 100 by 100 picture so that its lower left corner is the
 * world's origin, which lets percentages and vertex positions be compared directly. drawn() visits
 * the timer afresh and returns the fixture's list, so every check sees the latest settings only.
 * The tests then compare triangle corners, texture coordinates or colours.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/render/DrawList.h"
#include "engine/scene/RadialTimer.h"

namespace {

struct Point {
    float x, y;
};

// A 100 x 100 picture whose timer's node space is world space.
class RadialTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        texture = eng::Texture::createWithImage(
            {100, 100, std::vector<std::uint8_t>(100 * 100 * 4, 255)});
        timer = eng::RadialTimer::create(eng::Sprite::createWithTexture(texture));
        // The middle of the picture sits here, so its corners fall at 0 and 100 on both axes.
        timer->setPosition(50, 50);
    }
    void TearDown() override { eng::ReleasePool::shared().drain(); }
    const eng::DrawList& drawn() {
        list.clear();
        timer->visit(list, eng::Affine::identity(), true);
        return list;
    }
    // The corners of each drawn triangle, in order.
    std::vector<Point> triangleCorners() {
        std::vector<Point> out;
        // Reading through the indices repeats shared vertices, so every triangle yields three
        // points however the vertices are stored.
        for (std::uint32_t index : drawn().indices()) {
            out.push_back({list.vertices()[index].x, list.vertices()[index].y});
        }
        return out;
    }

    eng::Ref<eng::Texture> texture;
    eng::Ref<eng::RadialTimer> timer;
    eng::DrawList list;
};

TEST_F(RadialTimerTest, SweepsClockwiseFromTwelveOClock) {
    constexpr Point c{50, 50}, top{50, 100}, topRight{100, 100}, right{100, 50},
        bottomRight{100, 0}, bottom{50, 0}, bottomLeft{0, 0}, topLeft{0, 100};
    // The fan gains a triangle for each picture corner the sweep passes. 12.5 percent is 45
    // degrees and ends exactly at the top right corner; 25 adds a triangle on to the middle of the
    // right edge. The full sweep takes five, since the top edge is split where it starts and ends.
    // 150 must draw the same as 100.
    const struct {
        float percent;
        std::vector<Point> fan;  // triangles of three corners each
    } cases[] = {
        {0, {}},
        {12.5f, {c, top, topRight}},
        {25, {c, top, topRight, c, topRight, right}},
        {50, {c, top, topRight, c, topRight, bottomRight, c, bottomRight, bottom}},
        {100,
         {c, top, topRight, c, topRight, bottomRight, c, bottomRight, bottomLeft, c, bottomLeft,
          topLeft, c, topLeft, top}},
        {150,
         {c, top, topRight, c, topRight, bottomRight, c, bottomRight, bottomLeft, c, bottomLeft,
          topLeft, c, topLeft, top}},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(step.percent);
        timer->setPercentage(step.percent);
        std::vector<Point> corners = triangleCorners();
        ASSERT_EQ(corners.size(), step.fan.size());
        for (std::size_t i = 0; i < corners.size(); ++i) {
            EXPECT_NEAR(corners[i].x, step.fan[i].x, 1e-3) << i;
            EXPECT_NEAR(corners[i].y, step.fan[i].y, 1e-3) << i;
        }
    }
    // The last row set 150, so this shows that the stored value is limited as well.
    EXPECT_EQ(timer->percentage(), 100);
}

TEST_F(RadialTimerTest, EndPointFollowsTheSweepAndTheTexture) {
    timer->setPercentage(100.0f / 3);  // 120 degrees: on the right edge, below the middle
    drawn();
    // The last vertex is where the sweep ends.
    const eng::Vertex& end = list.vertices().back();
    EXPECT_FLOAT_EQ(end.x, 100);
    // 120 degrees from the top is 30 below the horizontal, so the ray has dropped 50 * tan 30 =
    // 28.9 by the right edge, to a y of about 21.1.
    EXPECT_NEAR(end.y, 50 - 50 * std::tan(std::numbers::pi_v<float> / 6), 1e-3);
    EXPECT_FLOAT_EQ(end.u, 1);
    // Texture v runs downwards while y runs upwards, hence the 1 minus: y 21.1 gives about 0.79.
    EXPECT_NEAR(end.v, 1 - end.y / 100, 1e-6);
    EXPECT_EQ(list.batches()[0].texture.get(), texture.get());
}

TEST_F(RadialTimerTest, OpacityOfTimerAndSpriteCombine) {
    timer->setPercentage(50);
    timer->setOpacity(128);
    timer->sprite()->setColor({255, 0, 0});
    // The timer's 128 scales both the alpha and the sprite's red, since vertex colours are
    // premultiplied.
    for (const eng::Vertex& v : drawn().vertices())
        EXPECT_EQ(v.color, (eng::Color4{128, 0, 0, 128}));
    timer->setOpacity(0);
    // Fully transparent, it adds no vertices at all.
    EXPECT_TRUE(drawn().vertices().empty());
}

TEST_F(RadialTimerTest, BarGrowsFromItsMidpoint) {
    timer->setType(eng::RadialTimer::Type::Bar);
    // The bar keeps its midpoint fixed and takes its share on either side of it: 25 percent from
    // midpoint 1 covers 75 to 100, and 50 percent from 0.5 covers 25 to 75. A rate of 0 leaves
    // that axis at full size, so the last row is 100 wide and 40 tall.
    const struct {
        eng::Vec2 midpoint, rate;
        float percent;
        Point lowerLeft, upperRight;
    } cases[] = {
        {{0, 0}, {1, 0}, 25, {0, 0}, {25, 100}},
        {{1, 0}, {1, 0}, 25, {75, 0}, {100, 100}},
        {{0.5f, 0.5f}, {1, 1}, 50, {25, 25}, {75, 75}},
        {{0, 0}, {0, 1}, 40, {0, 0}, {100, 40}},
    };
    for (const auto& c : cases) {
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(c.percent);
        const std::vector<eng::Vertex>& quad = drawn().vertices();
        ASSERT_EQ(quad.size(), 4u);
        // Vertices 0 and 3 are the lower left and upper right corners.
        EXPECT_FLOAT_EQ(quad[0].x, c.lowerLeft.x);
        EXPECT_FLOAT_EQ(quad[0].y, c.lowerLeft.y);
        EXPECT_FLOAT_EQ(quad[3].x, c.upperRight.x);
        EXPECT_FLOAT_EQ(quad[3].y, c.upperRight.y);
        // The picture is cropped, not squeezed: a bar ending at x 25 ends at u 0.25.
        EXPECT_FLOAT_EQ(quad[3].u, c.upperRight.x / 100);
    }
}

}  // namespace
