#include <gtest/gtest.h>

#include "SkeletonFixture.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

using eng::Ref;
using eng::SkeletonNode;
using eng::TrackEntry;
using eng::Vec2;

// The corners of the drawn quads, bottom left, bottom right, top left, top right.
struct Quad {
    Vec2 corner[4];
    float u0, v0, u1, v1;  // of the bottom left and the top right corner
    eng::Color4 color;
};

std::vector<Quad> drawn(SkeletonNode* node, const eng::Affine& toWorld = eng::Affine()) {
    eng::DrawList list;
    node->draw(list, toWorld);
    std::vector<Quad> quads;
    const auto& v = list.vertices();
    for (std::size_t i = 0; i + 3 < v.size(); i += 4) {
        Quad q;
        for (int c = 0; c < 4; ++c) q.corner[c] = {v[i + c].x, v[i + c].y};
        q.u0 = v[i].u, q.v0 = v[i].v, q.u1 = v[i + 3].u, q.v1 = v[i + 3].v;
        q.color = v[i].color;
        quads.push_back(q);
    }
    return quads;
}

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x of (" << expected.x << ", " << expected.y << ")";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y of (" << expected.x << ", " << expected.y << ")";
}

class SkeletonNodeDraw : public testutil::SkeletonTest {};

TEST_F(SkeletonNodeDraw, NewNodeShowsTheSetUpPoseBackToFront) {
    Ref<SkeletonNode> node = figure();
    ASSERT_TRUE(node);
    std::vector<Quad> quads = drawn(node);
    ASSERT_EQ(quads.size(), 2u);
    // The body: 60 x 40 centred on its bone at (0, 40).
    expectNear(quads[0].corner[0], {-30, 20});
    expectNear(quads[0].corner[3], {30, 60});
    EXPECT_FLOAT_EQ(quads[0].u0, 0);
    EXPECT_FLOAT_EQ(quads[0].v0, 40.0f / 64);  // the bottom of the region, counted from the top
    EXPECT_FLOAT_EQ(quads[0].u1, 60.0f / 128);
    EXPECT_FLOAT_EQ(quads[0].v1, 0);
    EXPECT_EQ(quads[0].color, (eng::Color4{255, 255, 255, 255}));
    // The sign: its region's own size, 10 along the arm, which points up from (20, 40).
    expectNear(quads[1].corner[0], {20 + 8, 40 + 10 - 16});
    expectNear(quads[1].corner[3], {20 - 8, 40 + 10 + 16});
    EXPECT_FLOAT_EQ(quads[1].u0, 64.0f / 128);
    // Tinted red at half opacity, premultiplied.
    EXPECT_EQ(quads[1].color, (eng::Color4{128, 0, 0, 128}));
}

TEST_F(SkeletonNodeDraw, NodeColourAndOpacityMultiplyTheTint) {
    Ref<SkeletonNode> node = figure();
    node->setOpacity(128);
    node->setColor({255, 0, 255});
    std::vector<Quad> quads = drawn(node);
    EXPECT_EQ(quads[0].color, (eng::Color4{128, 0, 128, 128}));
    EXPECT_EQ(quads[1].color, (eng::Color4{64, 0, 0, 64}));
}

TEST_F(SkeletonNodeDraw, AnimationMovesTurnsHidesAndFades) {
    Ref<SkeletonNode> node = figure();
    node->setAnimation(0, "wave", false);
    node->update(0.25f);
    std::vector<Quad> quads = drawn(node);
    ASSERT_EQ(quads.size(), 2u);
    // Sine in-out from 0 to 90 over a second: at a quarter, 90 * (1 - cos(pi / 4)) / 2.
    EXPECT_NEAR(node->findBone("arm")->rotation(), 90 + 90 * (1 - std::cos(0.7853982)) / 2, 1e-3);
    EXPECT_EQ(quads[1].color.a, 191);  // from opaque to clear, a quarter of the way
    node->update(0.25f);
    EXPECT_EQ(drawn(node).size(), 1u);  // the sign's picture is gone from 0.5 on
}

TEST_F(SkeletonNodeDraw, SkinsFallBackToTheDefaultOne) {
    Ref<SkeletonNode> node = figure();
    EXPECT_FLOAT_EQ(drawn(node)[1].v1, 0);  // drawn once before, so that a change must tell
    EXPECT_TRUE(node->setSkin("english"));
    std::vector<Quad> quads = drawn(node);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_FLOAT_EQ(quads[0].u1, 60.0f / 128);  // the body from the default skin
    EXPECT_FLOAT_EQ(quads[1].v1, 20.0f / 64);   // the English sign
    EXPECT_FALSE(node->setSkin("klingon"));
    EXPECT_FLOAT_EQ(drawn(node)[1].v1, 0);  // the default sign again
}

TEST_F(SkeletonNodeDraw, MirroringStaysAcrossAnimations) {
    Ref<SkeletonNode> node = figure();
    std::vector<Quad> plain = drawn(node);
    node->setFlipX(true);
    node->setAnimation(0, "walk", true);
    node->setAnimation(0, "wave", true);
    node->clearTracks();
    node->setToSetupPose();
    std::vector<Quad> mirrored = drawn(node);
    for (std::size_t q = 0; q < plain.size(); ++q) {
        for (int c = 0; c < 4; ++c) {
            expectNear(mirrored[q].corner[c], {-plain[q].corner[c].x, plain[q].corner[c].y});
        }
    }

    // Mirroring the root bone instead gives the same picture.
    node->setFlipX(false);
    node->findBone("root")->setFlipX(true);
    node->setAnimation(0, "grow", false);
    node->setToSetupPose();
    std::vector<Quad> byRoot = drawn(node);
    for (std::size_t q = 0; q < plain.size(); ++q) {
        for (int c = 0; c < 4; ++c) expectNear(byRoot[q].corner[c], mirrored[q].corner[c]);
    }
    EXPECT_EQ(node->findBone("nothing"), nullptr);
}

TEST_F(SkeletonNodeDraw, PlacedByItsRootInTheGivenTransform) {
    Ref<SkeletonNode> node = figure();
    node->setAnimation(0, "grow", false);
    node->update(0.5f);  // the root scaled by (2, 3)
    std::vector<Quad> quads = drawn(node, eng::Affine::translation(100, 200));
    expectNear(quads[0].corner[0], {100 - 60, 200 + 60});
    expectNear(quads[0].corner[3], {100 + 60, 200 + 180});
}

TEST_F(SkeletonNodeDraw, NodesShareTheirLoadedData) {
    Ref<SkeletonNode> a = figure();
    folder.write("skeleton/figure.json", "gone");  // read once: the cache answers from now on
    Ref<SkeletonNode> b = figure();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->data(), b->data());
    a->setAnimation(0, "walk", true);
    EXPECT_EQ(b->current(0), nullptr);  // the pose and tracks are each node's own

    testutil::LogCapture log;
    EXPECT_EQ(SkeletonNode::create("skeleton/figure.json", "skeleton/figure.atlas", 2), nullptr);
    EXPECT_EQ(testutil::LogCapture::count("skeleton/figure.json"), 1);
}

TEST_F(SkeletonNodeDraw, ScaleAppliesToPlacesSizesAndMoves) {
    Ref<SkeletonNode> node =
        SkeletonNode::create("skeleton/figure.json", "skeleton/figure.atlas", 0.5f);
    ASSERT_TRUE(node);
    std::vector<Quad> quads = drawn(node);
    expectNear(quads[0].corner[0], {-15, 10});
    expectNear(quads[0].corner[3], {15, 30});
    node->setAnimation(0, "walk", true);
    node->update(0.25f);
    EXPECT_EQ(node->findBone("body")->position(), Vec2(0, 25));
}

constexpr float kFrame = 1.0f / 60;

// The figure in a running scene, driven frame by frame by the director.
class SkeletonOnStage : public testutil::SkeletonTest {
protected:
    void SetUp() override {
        SkeletonTest::SetUp();
        director.reset();
        director.setDesignResolution({720, 960}, eng::DesignPolicy::FixedHeight);
        director.setFrameSize({720, 960});
        scene = eng::Scene::create();
        director.runWithScene(scene);
        frames(1);
    }
    void TearDown() override {
        director.reset();
        SkeletonTest::TearDown();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) director.drawFrame(kFrame);
    }
    eng::Director& director = eng::Director::shared();
    eng::Scene* scene = nullptr;
};

TEST_F(SkeletonOnStage, PlaysWithTheFramesAndMayLeaveFromItsOwnListener) {
    SkeletonNode* waiting = figure();
    TrackEntry* idle = waiting->setAnimation(0, "walk", true);
    Ref<SkeletonNode> keep(waiting);
    frames(30);
    EXPECT_EQ(idle->trackTime(), 0);  // off stage nothing moves

    SkeletonNode* node = figure();
    node->setPosition(360, 100);
    scene->addChild(node);
    std::vector<int> loops;
    node->setCompleteListener([&loops, node](int, int count) {
        loops.push_back(count);
        if (count == 2) node->removeFromParent();
    });
    node->setAnimation(0, "walk", true);
    frames(1);
    const eng::DrawList& frame = director.lastFrame();
    ASSERT_EQ(frame.vertices().size(), 8u);
    EXPECT_NEAR(frame.vertices()[0].x, 330, 1e-3);

    frames(120);
    EXPECT_EQ(loops, (std::vector<int>{1, 2}));
    EXPECT_EQ(scene->childCount(), 0u);
}

}  // namespace
