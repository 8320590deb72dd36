/*
 * Checks where sprites put their corners, which part of the texture they show and how colour, flip
 * and blend reach the draw list. The tests read vertices and batches, so a blank texture will do
 * and its size alone matters. The fixture shares one page and one trimmed frame among the tests,
 * and drawn refills its list with each call. Loading frames by name goes through the shared frame
 * cache, which is emptied after every test.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/system/Files.h"

namespace {

using eng::Vertex;

// Opaque white throughout. The tests need the size, by which pixel positions are divided to give
// texture coordinates.
eng::Texture* blankTexture(int width, int height) {
    return eng::Texture::createWithImage(
        {width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 255)});
}

// A 30 x 40 picture trimmed out of a 50 x 60 one, its centre 5 right of and 3 below the
// untrimmed centre, at (10, 20) on a 100 x 100 page.
class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        page = blankTexture(100, 100);
        // The offset counts y upwards, so 3 below the centre is -3, while the rectangle on the
        // page counts y from the top.
        trimmed = eng::SpriteFrame::create(page, {10, 20, 30, 40}, {5, -3}, {50, 60});
    }
    void TearDown() override {
        // The cache is shared: frames left in it would still be found by name in the next test.
        eng::FrameCache::shared().removeAll();
        eng::ReleasePool::shared().drain();
    }
    // The one quad that drawing the node gives.
    std::vector<Vertex> drawn(eng::Node* node) {
        list.clear();
        node->visit(list, eng::Affine::identity(), true);
        // A copy, so a quad stays valid after the next call; the batches have to be read from list
        // before that.
        return list.vertices();
    }

    eng::Ref<eng::Texture> page;
    eng::Ref<eng::SpriteFrame> trimmed;
    eng::DrawList list;
};

void expectCorner(const Vertex& v, float x, float y, float u, float tv) {
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.u, u);
    EXPECT_FLOAT_EQ(v.v, tv);
}

TEST_F(SpriteTest, TrimmedFrameSitsInsideItsOriginalSizeAroundTheCentre) {
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrame(trimmed);
    EXPECT_EQ(sprite->contentSize(), eng::Size(50, 60));
    sprite->setPosition(100, 200);  // anchored at its centre: lower left at (75, 170)
    std::vector<Vertex> quad = drawn(sprite);
    ASSERT_EQ(quad.size(), 4u);
    // Trimmed rect from (25 + 5 - 15, 30 - 3 - 20) in node space; the page's rows count down.
    expectCorner(quad[0], 90, 177, 0.1f, 0.6f);
    // Left is 75 + 15 = 90 and right 90 + 30 = 120. Across the page the picture runs from 10 / 100
    // to 40 / 100. Its bottom row is at (20 + 40) / 100 = 0.6 and its top at 0.2, so v falls as y
    // rises.
    expectCorner(quad[1], 120, 177, 0.4f, 0.6f);
    expectCorner(quad[2], 90, 217, 0.1f, 0.2f);
    expectCorner(quad[3], 120, 217, 0.4f, 0.2f);
    EXPECT_EQ(list.batches().at(0).texture.get(), page.get());
}

TEST_F(SpriteTest, FlipMirrorsThePictureOnly) {
    // A flip mirrors the trimmed picture within the untrimmed 50 x 60. It spans x 15 to 45, so
    // flipped it starts at 50 - 45 = 5; it spans y 7 to 47, so flipped it starts at 60 - 47 = 13.
    const struct {
        bool x, y;
        float left, bottom, u, v;  // lower left corner in node space and its texture point
    } cases[] = {
        {false, false, 15, 7, 0.1f, 0.6f},
        {true, false, 5, 7, 0.4f, 0.6f},
        {false, true, 15, 13, 0.1f, 0.2f},
        {true, true, 5, 13, 0.4f, 0.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "flip " << c.x << c.y);
        eng::Sprite* sprite = eng::Sprite::createWithSpriteFrame(trimmed);
        eng::Node* child = eng::Node::create();
        // The child must stay where it is: a flip done by a negative scale would move it.
        child->setPosition(3, 4);
        sprite->addChild(child);
        sprite->setPosition(25, 30);  // node space is world space
        sprite->setFlipX(c.x);
        sprite->setFlipY(c.y);
        std::vector<Vertex> quad = drawn(sprite);
        ASSERT_EQ(quad.size(), 4u);
        expectCorner(quad[0], c.left, c.bottom, c.u, c.v);
        // Width and height stay positive: the corners keep their order and the texture coordinates
        // change places instead.
        EXPECT_FLOAT_EQ(quad[3].x - quad[0].x, 30);
        EXPECT_FLOAT_EQ(quad[3].y - quad[0].y, 40);
        EXPECT_EQ(sprite->boundingBox(), eng::Rect(0, 0, 50, 60));
        EXPECT_EQ(child->convertToWorldSpace({0, 0}), eng::Vec2(3, 4));
    }
}

TEST_F(SpriteTest, ColourAndOpacityArePremultipliedIntoTheCorners) {
    // Each channel is multiplied by opacity / 255 and rounded: 200 * 191 / 255 = 149.8 gives 150,
    // where cutting would give 149.
    const struct {
        eng::Color3 color;
        std::uint8_t opacity;
        eng::Color4 expected;
    } cases[] = {
        {{255, 255, 255}, 255, {255, 255, 255, 255}}, {{255, 128, 0}, 255, {255, 128, 0, 255}},
        {{255, 128, 0}, 128, {128, 64, 0, 128}},      {{255, 255, 255}, 51, {51, 51, 51, 51}},
        {{100, 200, 0}, 191, {75, 150, 0, 191}},  // rounded, not cut
    };
    for (const auto& c : cases) {
        eng::Sprite* sprite = eng::Sprite::createWithTexture(page);
        sprite->setColor(c.color);
        sprite->setOpacity(c.opacity);
        for (const Vertex& v : drawn(sprite)) EXPECT_EQ(v.color, c.expected);
    }
    eng::Sprite* clear = eng::Sprite::createWithTexture(page);
    clear->setOpacity(0);
    // At opacity 0 no quad is added at all, rather than an invisible one.
    EXPECT_TRUE(drawn(clear).empty());
}

TEST_F(SpriteTest, TextureRectIsUntrimmedAndBlendReachesTheBatch) {
    // The right half of the page's top quarter, so u runs from 0.5 to 1 and v from 0.25 at the
    // bottom to 0 at the top.
    eng::Sprite* sprite = eng::Sprite::createWithTexture(page, {50, 0, 50, 25});
    EXPECT_EQ(sprite->contentSize(), eng::Size(50, 25));
    sprite->setBlend(eng::Blend::Additive);
    sprite->setPosition(25, 12.5f);
    std::vector<Vertex> quad = drawn(sprite);
    ASSERT_EQ(quad.size(), 4u);
    expectCorner(quad[0], 0, 0, 0.5f, 0.25f);
    expectCorner(quad[3], 50, 25, 1, 0);
    EXPECT_EQ(list.batches().at(0).blend, eng::Blend::Additive);

    // A new rectangle brings its own content size, so the old 50 x 25 does not linger.
    sprite->setTextureRect({0, 0, 10, 10});
    EXPECT_EQ(sprite->contentSize(), eng::Size(10, 10));
    // A sprite without a picture may be drawn and adds nothing.
    EXPECT_TRUE(drawn(eng::Sprite::create()).empty());
}

TEST_F(SpriteTest, FramesByNameAndMissingNames) {
    eng::Texture* texture = blankTexture(64, 64);
    testutil::TempFolder assets;
    eng::Files::setAssetsRoot(assets.path());
    assets.write("a.plist",
                 "<plist><dict><key>frames</key><dict>"
                 "<key>one.png</key><dict><key>rect</key><string>0 0 8 8</string></dict>"
                 "<key>two.png</key><dict><key>rect</key><string>8 0 16 8</string></dict>"
                 "</dict></dict></plist>");
    // The page is handed in, so the atlas file needs no image beside it.
    ASSERT_TRUE(eng::FrameCache::shared().addFramesFromFile("a.plist", texture));

    // Held by a Ref because the pool is drained further down while the sprite is still in use.
    eng::Ref<eng::Sprite> sprite = eng::Sprite::createWithSpriteFrameName("one.png");
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(sprite->setDisplayFrame("two.png"));
    EXPECT_EQ(sprite->contentSize(), eng::Size(16, 8));
    {
        testutil::LogCapture log;
        EXPECT_FALSE(sprite->setDisplayFrame("three.png"));
        // A name that is not found leaves the previous frame, two.png, in place.
        EXPECT_EQ(sprite->textureRect(), eng::Rect(8, 0, 16, 8));
        EXPECT_EQ(eng::Sprite::createWithSpriteFrameName("three.png"), nullptr);
        // One line from setDisplayFrame and one from createWithSpriteFrameName.
        EXPECT_EQ(log.count("three.png"), 2);
    }
    // The sprite keeps its picture after the atlas and its page leave the caches.
    eng::FrameCache::shared().removeAll();
    eng::ReleasePool::shared().drain();
    EXPECT_EQ(sprite->texture(), texture);
    // Reads through the pointer, which needs the texture to be alive; the comparison above would
    // not show that.
    EXPECT_EQ(sprite->texture()->pixelWidth(), 64);
}

TEST_F(SpriteTest, BatchIsAPlainContainerOnItsTexture) {
    eng::SpriteBatch* batch = eng::SpriteBatch::create(page, 29);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->texture(), page.get());
    batch->addChild(eng::Sprite::createWithTexture(page));
    batch->addChild(eng::Sprite::createWithTexture(page));
    // Two sprites of 4 vertices each. Sharing a texture lets both quads go out in one draw call.
    EXPECT_EQ(drawn(batch).size(), 8u);
    EXPECT_EQ(list.drawCallCount(), 1u);
    // The cast gives the null a texture type. Without a texture there is no batch.
    EXPECT_EQ(eng::SpriteBatch::create(static_cast<eng::Texture*>(nullptr)), nullptr);
}

}  // namespace
