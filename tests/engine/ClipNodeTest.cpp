/*
 * Checks the commands a clip node writes into a draw list: the stencil's shape between the begin
 * and the end of the shape, then the clipped children, then the end of the clip. The fixture holds
 * a square stencil with one sprite to clip, and compares the kinds of command in order. The
 * stencil is no child of the clip, yet it has to enter and leave the stage with it.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/PolygonNode.h"
#include "engine/scene/Sprite.h"

namespace {

using Kind = eng::DrawList::CommandKind;

class ClipNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 4 x 4 pixels of four bytes each are the 64 bytes, all opaque white.
        texture = eng::Texture::createWithImage({4, 4, std::vector<std::uint8_t>(64, 255)});
        stencil = eng::PolygonNode::create();
        stencil->drawPolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {255, 255, 255, 255}, 0, {});
        clip = eng::ClipNode::create(stencil);
        clip->setPosition(100, 50);
        clip->addChild(eng::Sprite::createWithTexture(texture));
    }
    // Releases what is waiting in the pool, so that objects of one test don't live on into the
    // next.
    void TearDown() override { eng::ReleasePool::shared().drain(); }

    // The list keeps its content afterwards, so call this before looking at commands, vertices or
    // batches.
    std::vector<Kind> kinds() {
        list.clear();
        clip->visit(list, eng::Affine::identity(), true);
        std::vector<Kind> out;
        for (const auto& command : list.commands()) out.push_back(command.kind);
        return out;
    }

    eng::Ref<eng::Texture> texture;
    eng::Ref<eng::PolygonNode> stencil;
    eng::Ref<eng::ClipNode> clip;
    eng::DrawList list;
};

TEST_F(ClipNodeTest, StencilShapeThenClippedChildren) {
    clip->setAlphaThreshold(0.25f);
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::BeginClip, Kind::Triangles, Kind::EndClipShape,
                                          Kind::Triangles, Kind::EndClip}));
    EXPECT_FLOAT_EQ(list.commands()[2].value, 0.25f);
    // The shape is placed in the clip node's space; the child sprite draws its texture.
    EXPECT_EQ(list.vertices()[0].x, 100);
    EXPECT_EQ(list.vertices()[0].y, 50);
    EXPECT_EQ(list.batches()[0].texture.get(), nullptr);
    EXPECT_EQ(list.batches()[1].texture.get(), texture.get());
}

TEST_F(ClipNodeTest, NestedClipsCloseInnermostFirst) {
    // The inner stencil is empty, so no triangles stand between its begin and end of shape. Order
    // 1 puts it after the sprite.
    eng::ClipNode* inner = eng::ClipNode::create(eng::PolygonNode::create());
    clip->addChild(inner, 1);
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::BeginClip, Kind::Triangles, Kind::EndClipShape,
                                          Kind::Triangles, Kind::BeginClip, Kind::EndClipShape,
                                          Kind::EndClip, Kind::EndClip}));
    // Index 5 is the inner clip's end of shape, and no threshold was set on it.
    EXPECT_FLOAT_EQ(list.commands()[5].value, eng::ClipNode::kNoAlphaTest);
}

TEST_F(ClipNodeTest, NoStencilDrawsUnclippedAndHiddenDrawsNothing) {
    clip->setStencil(nullptr);
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Triangles}));
    clip->setStencil(stencil);
    clip->setVisible(false);
    EXPECT_TRUE(kinds().empty());
}

TEST_F(ClipNodeTest, StencilLivesOnStageWithTheClip) {
    clip->onEnter();
    EXPECT_TRUE(stencil->isRunning());
    eng::Ref<eng::PolygonNode> next = eng::PolygonNode::create();
    // Swapping on stage takes the old stencil off and brings the new one on at once.
    clip->setStencil(next);
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_TRUE(next->isRunning());
    clip->onExit();
    EXPECT_FALSE(next->isRunning());
}

}  // namespace
