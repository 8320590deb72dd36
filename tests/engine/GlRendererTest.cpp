/*
 * Draws small frames with the real GlRenderer into a 64 x 64 context and compares pixels read back
 * with colours worked out by hand. A test fills a DrawList with quads, which are drawn in the
 * order they were added, calls render and probes points with at, counted from the lower left. The
 * later tests turn to what lies behind the picture: the number of draw calls, the upload and
 * freeing of textures, and the return of everything after a lost context.
 */
#include <gtest/gtest.h>

#include "GlFixture.h"
#include "TempFolder.h"
#include "engine/render/Texture.h"

using eng::Blend;
using eng::Color4;
using eng::DrawList;
using eng::Rect;
using testutil::near;
using testutil::plain;
using testutil::quad;

namespace {

// These colours are opaque, so their straight and premultiplied forms are the same.
constexpr Color4 kBlack{0, 0, 0, 255};
constexpr Color4 kWhite{255, 255, 255, 255};
constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kGreen{0, 255, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};
const Rect kWhole{0, 0, 64, 64};

class GlRendererTest : public testutil::GlTest {};

TEST_F(GlRendererTest, HalfTransparentTextureBlendsPremultipliedOverWhatIsThere) {
    // Straight half-transparent red in the file: premultiplied on load, so over green the
    // result is half red and half green, not a saturated red.
    testutil::TempFolder folder;
    eng::Image straight{2, 2, {}};
    // An Image in memory holds premultiplied pixels, so red at half opacity is 128 and not 255
    // here.
    for (int i = 0; i < 4; ++i) straight.pixels.insert(straight.pixels.end(), {128, 0, 0, 128});
    ASSERT_TRUE(straight.savePng(folder.file("half.png")));
    eng::Texture* half =
        eng::Texture::createWithImage(eng::Image::loadPng(folder.file("half.png")));
    ASSERT_NE(half, nullptr);

    DrawList frame;
    quad(frame, {0, 0, 32, 64}, kGreen);
    quad(frame, {16, 0, 32, 64}, kWhite, half);
    render(frame);

    EXPECT_TRUE(near(at(8, 8), kGreen));
    // The texture adds its 128 red and lets 127/255 of what is below through: 255 green becomes
    // 127, and alpha is 128 + 127 = 255.
    EXPECT_TRUE(near(at(24, 8), {128, 127, 0, 255}));
    EXPECT_TRUE(near(at(40, 8), {128, 0, 0, 128 + 127}));  // over the black clear
    EXPECT_TRUE(near(at(56, 8), kBlack));
}

TEST_F(GlRendererTest, VertexColourTintsAndFadesTheTexture) {
    DrawList frame;
    quad(frame, kWhole, kWhite);
    quad(frame, kWhole, {0, 64, 0, 128}, plain(kWhite));  // green at half opacity, premultiplied
    render(frame);
    // The tint multiplies the white texture to (0, 64, 0, 128). Over white, 127 of each channel
    // remains, so green ends at 64 + 127 = 191.
    EXPECT_TRUE(near(at(32, 32), {127, 191, 127, 255}));
}

TEST_F(GlRendererTest, AdditiveBlendingAddsAndNormalCovers) {
    constexpr Color4 kBase{100, 50, 0, 255};
    constexpr Color4 kLight{100, 50, 200, 255};
    DrawList frame;
    quad(frame, kWhole, kBase);
    quad(frame, {0, 0, 32, 64}, kLight, nullptr, Blend::Additive);
    quad(frame, {32, 0, 32, 64}, kLight, nullptr, Blend::Normal);
    render(frame);
    // Channel by channel the sum is 100 + 100, 50 + 50 and 0 + 200, while alpha stops at 255.
    EXPECT_TRUE(near(at(16, 32), {200, 100, 200, 255}));
    EXPECT_TRUE(near(at(48, 32), kLight));
}

TEST_F(GlRendererTest, ViewportScalesAndOffsetsDesignUnitsAndClearsTheRestToBlack) {
    DrawList frame;
    quad(frame, {0, 0, 10, 10}, kRed);
    render(frame, {{64, 64}, 2, {8, 4}});  // design (0, 0)-(10, 10) lands on pixels (8, 4)-(28, 24)
    // The square fills columns 8 to 27 and rows 4 to 23, so these two probes lie just inside
    // opposite corners and the next four just outside one edge each.
    EXPECT_TRUE(near(at(9, 5), kRed));
    EXPECT_TRUE(near(at(27, 23), kRed));
    EXPECT_TRUE(near(at(7, 5), kBlack));
    EXPECT_TRUE(near(at(9, 3), kBlack));
    EXPECT_TRUE(near(at(29, 23), kBlack));
    EXPECT_TRUE(near(at(27, 25), kBlack));
}

TEST_F(GlRendererTest, NestedClipsDrawOnlyInsideEveryOpenShape) {
    DrawList frame;
    // A clip has three steps: quads after beginClip form the shape and aren't seen, endClipShape
    // turns to content drawn inside it, and endClip takes the clip off. Pairs nest, so the inner
    // clip must end before the outer one.
    frame.beginClip();
    quad(frame, {0, 0, 32, 64}, kWhite);  // left half
    frame.endClipShape(1);
    frame.beginClip();
    quad(frame, {0, 0, 40, 32}, kWhite);  // the bottom half, of two quads that overlap
    // The two quads share x from 24 to 40. A pixel covered twice must still count as inside once,
    // which the probe at x 28 checks.
    quad(frame, {24, 0, 40, 32}, kWhite);
    frame.endClipShape(1);
    quad(frame, kWhole, kWhite);
    frame.endClip();
    quad(frame, {0, 32, 64, 32}, kGreen);  // the top half, inside the left clip only
    frame.endClip();
    quad(frame, {56, 0, 8, 8}, kBlue);  // no clip any more
    render(frame);

    EXPECT_TRUE(near(at(16, 16), kWhite));
    EXPECT_TRUE(near(at(28, 16), kWhite));  // where the inner shape overlaps itself
    EXPECT_TRUE(near(at(48, 16), kBlack));  // in the inner shape but outside the outer one
    EXPECT_TRUE(near(at(16, 48), kGreen));
    EXPECT_TRUE(near(at(48, 48), kBlack));
    EXPECT_TRUE(near(at(60, 4), kBlue));
}

TEST_F(GlRendererTest, ClipShapeFragmentsAtOrBelowTheThresholdDontCount) {
    // A shape texture: transparent left column, opaque right column.
    eng::Image halves{2, 1, {0, 0, 0, 0, 255, 255, 255, 255}};
    struct Case {
        float threshold;
        Color4 left;
    };
    // A threshold of 1 lets the whole quad count, even its transparent half, so the left turns
    // red. At 0.5 and at 0 the left half with alpha 0 is dropped; 0 shows that alpha equal to the
    // threshold is out.
    for (Case c : {Case{1, kRed}, Case{0.5f, kBlack}, Case{0, kBlack}}) {
        SCOPED_TRACE(c.threshold);
        eng::Texture* shape = eng::Texture::createWithImage(halves);
        DrawList frame;
        frame.beginClip();
        quad(frame, kWhole, kWhite, shape);
        frame.endClipShape(c.threshold);
        quad(frame, kWhole, kRed);
        frame.endClip();
        render(frame);
        // The probes at x 8 and 56 keep clear of the middle, where the two columns of the
        // stretched texture may mix.
        EXPECT_TRUE(near(at(8, 32), c.left));
        EXPECT_TRUE(near(at(56, 32), kRed));
    }
}

TEST_F(GlRendererTest, ClipsDontLeakIntoTheNextFrame) {
    DrawList unclosed;
    // This clip is left open on purpose, so that the frame ends with a shape still in force at the
    // lower left.
    unclosed.beginClip();
    quad(unclosed, {0, 0, 8, 8}, kWhite);
    unclosed.endClipShape(1);
    quad(unclosed, kWhole, kRed);
    render(unclosed);

    DrawList next;
    next.beginClip();
    quad(next, {32, 0, 32, 64}, kWhite);
    next.endClipShape(1);
    quad(next, kWhole, kGreen);
    next.endClip();
    render(next);
    // This point was inside the shape of the first frame and is outside that of the second, so
    // green here would mean that the old clip had survived.
    EXPECT_TRUE(near(at(4, 4), kBlack));
    EXPECT_TRUE(near(at(48, 32), kGreen));
}

TEST_F(GlRendererTest, OneDrawCallPerRunOfTextureAndBlend) {
    eng::Texture* red = plain(kRed);
    eng::Texture* blue = plain(kBlue);

    DrawList same;
    quad(same, {0, 0, 16, 16}, kWhite, red);
    quad(same, {16, 0, 16, 16}, kWhite, red);
    render(same);
    EXPECT_EQ(renderer->lastDrawCalls(), 1u);
    EXPECT_TRUE(near(at(24, 8), kRed));

    DrawList alternating;
    eng::Texture* order[] = {red, blue, red, blue};
    // The textures alternate, so no two neighbouring quads can share a call, although only two
    // textures are in use.
    for (int i = 0; i < 4; ++i) quad(alternating, {i * 16.0f, 0, 16, 16}, kWhite, order[i]);
    render(alternating);
    EXPECT_EQ(renderer->lastDrawCalls(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(near(at(i * 16 + 8, 8), i % 2 ? kBlue : kRed)) << i;

    DrawList blends;
    quad(blends, {0, 0, 16, 16}, kWhite, red);
    quad(blends, {16, 0, 16, 16}, kWhite, red, Blend::Additive);
    render(blends);
    EXPECT_EQ(renderer->lastDrawCalls(), 2u);
}

TEST_F(GlRendererTest, BatchOfMoreVerticesThanShortIndicesReachStillDrawsEveryQuad) {
    // 20000 quads are 80000 vertices: past what 16-bit indices address from one base.
    constexpr int kQuads = 20000;
    // Sixteen bits reach 65536 vertices, or 16384 quads. The list still holds a single batch of
    // 20000, and the renderer has to split it into two calls.
    DrawList frame;
    for (int i = 0; i < kQuads - 1; ++i) quad(frame, {0, 0, 1, 1}, kRed);
    // The last quad starts at vertex 79996 and stands apart from the others, so its pixel is red
    // only if the second call counts from the right base.
    quad(frame, {32, 32, 8, 8}, kRed);
    render(frame);
    EXPECT_EQ(frame.drawCallCount(), 1u);
    EXPECT_EQ(renderer->lastDrawCalls(), 2u);
    EXPECT_TRUE(near(at(36, 36), kRed));
}

TEST_F(GlRendererTest, ChangedPixelsGoUpAgainBeforeTheNextDraw) {
    eng::Texture* texture = plain(kRed);
    DrawList frame;
    quad(frame, kWhole, kWhite, texture);
    render(frame);
    EXPECT_TRUE(near(at(32, 32), kRed));
    EXPECT_FALSE(texture->needsUpload());

    // The new picture also has another size, 1 x 1 instead of 2 x 2. The list is rendered again
    // unchanged, so the blue can come only from the renewed upload.
    texture->setImage(eng::Image{1, 1, {0, 0, 255, 255}});
    render(frame);
    EXPECT_TRUE(near(at(32, 32), kBlue));
}

TEST_F(GlRendererTest, DyingTextureFreesItsGlName) {
    eng::Ref<eng::Texture> texture = plain(kRed);
    DrawList frame;
    quad(frame, kWhole, kWhite, texture);
    render(frame);
    GLuint name = texture->glName();
    ASSERT_NE(name, 0u);
    // GL counts a name as a texture once it has been bound, which the render above has done.
    ASSERT_TRUE(glIsTexture(name));

    // The list is emptied before the texture goes, so it doesn't keep a pointer to a dead one.
    // Dropping the Ref alone may not be enough, as a release can still be queued in the pool; the
    // drain carries it out.
    frame.clear();
    texture.reset();
    eng::ReleasePool::shared().drain();
    EXPECT_FALSE(glIsTexture(name));
}

TEST_F(GlRendererTest, EverythingComesBackAfterALostContext) {
    eng::Ref<eng::Texture> red = plain(kRed);
    eng::Ref<eng::Texture> blue = plain({0, 0, 128, 128});
    DrawList frame;
    quad(frame, kWhole, kGreen);
    frame.beginClip();
    quad(frame, {0, 0, 48, 64}, kWhite);
    frame.endClipShape(1);
    quad(frame, {0, 0, 32, 64}, kWhite, red);
    quad(frame, {16, 0, 48, 64}, kWhite, blue);
    frame.endClip();
    render(frame);
    eng::Image before = renderer->readPixels(0, 0, kSize, kSize);

    // The names from the old context mean nothing in the new one, so reloadGraphics has to run
    // before the next render.
    m_context.recreate();
    renderer->reloadGraphics();
    render(frame);
    eng::Image after = renderer->readPixels(0, 0, kSize, kSize);

    EXPECT_TRUE(near(at(8, 8), kRed));
    // Blue at half opacity over red gives 127 red and 128 blue; at x 40 the same quad lies over
    // green instead. At x 56 the clip, which ends at 48, keeps the green background.
    EXPECT_TRUE(near(at(24, 8), {127, 0, 128, 255}));
    EXPECT_TRUE(near(at(40, 8), {0, 127, 128, 255}));
    EXPECT_TRUE(near(at(56, 8), kGreen));
    // No tolerance here: the same list drawn by the same renderer must give the same bytes.
    EXPECT_EQ(after.pixels, before.pixels);
}

}  // namespace
