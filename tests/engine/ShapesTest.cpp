/*
 * Checks the vertices that polygon nodes and gradient layers add to a draw list, without rendering
 * them. The fixture's drawn clears its one list and visits a node with the identity transform, so
 * node positions turn up unchanged in the vertices. A test then reads that list, and must do so
 * before drawing the next node.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/scene/GradientLayer.h"
#include "engine/scene/PolygonNode.h"

namespace {

std::size_t triangles(const eng::DrawList& list) { return list.indices().size() / 3; }

class ShapesTest : public ::testing::Test {
protected:
    // Nodes made by create and held by nobody are left to the pool, which is emptied after each
    // test.
    void TearDown() override { eng::ReleasePool::shared().drain(); }
    // Returns the fixture's own list, not a copy: the next call overwrites what an earlier result
    // refers to.
    const eng::DrawList& drawn(eng::Node* node) {
        list.clear();
        node->visit(list, eng::Affine::identity(), true);
        return list;
    }
    eng::DrawList list;
};

TEST_F(ShapesTest, PolygonFillsAFanWithPremultipliedColour) {
    eng::PolygonNode* shapes = eng::PolygonNode::create();
    // A fan over 4 corners has 4 - 2 = 2 triangles and adds no vertices of its own. The border
    // width of 0 adds nothing.
    shapes->drawPolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {255, 0, 0, 128}, 0, {});
    drawn(shapes);
    ASSERT_EQ(list.vertices().size(), 4u);
    EXPECT_EQ(triangles(list), 2u);
    EXPECT_EQ(list.vertices()[2].x, 10);
    EXPECT_EQ(list.vertices()[2].y, 10);
    EXPECT_EQ(list.vertices()[0].color, (eng::Color4{128, 0, 0, 128}));
    EXPECT_EQ(list.batches()[0].texture.get(), nullptr);

    shapes->setOpacity(128);
    // The node's opacity multiplies the fill's alpha: 128 * 128 / 255 = 64, and the red of 255
    // becomes 64 with it.
    EXPECT_EQ(drawn(shapes).vertices()[0].color, (eng::Color4{64, 0, 0, 64}));
    shapes->clear();
    EXPECT_TRUE(drawn(shapes).vertices().empty());
}

TEST_F(ShapesTest, BorderDotAndSegmentStayWithinTheirReach) {
    eng::PolygonNode* shapes = eng::PolygonNode::create();
    // The 2 is the border's full width, so it reaches 1 beyond the outline: -1 to 11 both ways.
    // The 3 given to drawSegment is a radius, so that shape reaches from 97 to 123 and from -3 to
    // 3.
    shapes->drawPolygon({{0, 0}, {10, 0}, {10, 10}}, {0, 0, 0, 0}, 2, {0, 255, 0, 255});
    shapes->drawDot({50, 50}, 5, {255, 255, 255, 255});
    shapes->drawSegment({100, 0}, {120, 0}, 3, {0, 0, 255, 255});
    drawn(shapes);
    // A transparent fill adds nothing; three border capsules, a dot and a segment remain.
    EXPECT_EQ(list.vertices().front().color, (eng::Color4{0, 255, 0, 255}));
    EXPECT_GT(triangles(list), 5u);
    for (const eng::Vertex& v : list.vertices()) {
        const eng::Vec2 p(v.x, v.y);
        // The colour tells which shape a vertex belongs to.
        if (v.color == eng::Color4{0, 255, 0, 255}) {
            EXPECT_TRUE(eng::Rect(-1, -1, 12, 12).grown(0.01f).contains(p));
        } else if (v.color == eng::Color4{255, 255, 255, 255}) {
            // Holds for all the dot's vertices: they lie on the rim, with none at the centre.
            EXPECT_NEAR(p.distance({50, 50}), 5, 1e-3);
        } else {
            EXPECT_TRUE(eng::Rect(97, -3, 26, 6).grown(0.01f).contains(p));
        }
    }
}

TEST_F(ShapesTest, GradientRunsAlongItsVector) {
    const eng::Color4 start{200, 0, 0, 255}, end{0, 0, 200, 255}, middle{100, 0, 100, 255};
    // A corner's colour depends on how far it lies along the vector: for (1, 1) the two side
    // corners lie halfway, so 200 and 0 mix to 100. A zero vector gives the same as (0, -1), start
    // at the top.
    const struct {
        eng::Vec2 vector;
        eng::Color4 corners[4];  // bottom left, bottom right, top left, top right
    } cases[] = {
        {{0, -1}, {end, end, start, start}},
        {{0, 0}, {end, end, start, start}},
        {{1, 0}, {start, end, start, end}},
        {{1, 1}, {start, middle, middle, end}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vector.x << "," << c.vector.y);
        eng::GradientLayer* layer = eng::GradientLayer::create(start, end, c.vector);
        layer->setContentSize({40, 40});
        layer->setPosition(5, 5);  // by its corner
        drawn(layer);
        ASSERT_EQ(list.vertices().size(), 4u);
        EXPECT_EQ(list.vertices()[0].x, 5);
        EXPECT_EQ(list.vertices()[3].y, 45);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(list.vertices()[i].color, c.corners[i]);
    }
}

TEST_F(ShapesTest, GradientOpacitiesArePremultiplied) {
    eng::GradientLayer* layer = eng::GradientLayer::create({255, 255, 255, 255}, {0, 0, 0, 0});
    layer->setEndColor({255, 0, 0});
    // Kept apart from the end colour, which is set without an alpha. With the layer's opacity it
    // gives 102 * 128 / 255 = 51.
    layer->setEndOpacity(102);
    layer->setOpacity(128);
    drawn(layer);
    // With no vector given the gradient runs downwards, so top left is the start and bottom left
    // the end.
    EXPECT_EQ(list.vertices()[2].color, (eng::Color4{128, 128, 128, 128}));
    EXPECT_EQ(list.vertices()[0].color, (eng::Color4{51, 0, 0, 51}));
}

}  // namespace
