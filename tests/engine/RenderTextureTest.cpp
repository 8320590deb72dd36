/*
 * Draws a small two-colour picture into a 32 x 16 render texture and checks the pixels that come
 * out, through a saved PNG or read back from the frame. The fixture puts a GL renderer into the
 * shared director, builds the picture, and takes the renderer out again after the test.
 * capturePicture fills a texture between a begin and an end call, and showOnFrame draws that
 * texture onto the 64 x 64 frame. The halves differ in colour so that an upside-down result cannot
 * pass.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "GlFixture.h"
#include "TempFolder.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"

using eng::Color4;
using testutil::near;

namespace {

constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};

// A plain coloured rectangle of its content size: enough of a node to capture.
class ColourQuad : public eng::Node {
public:
    // The rectangle is split between the node's position and its content size, so draw works from
    // (0, 0) and leaves the placing to toWorld.
    static ColourQuad* create(eng::Rect where, Color4 colour) {
        ColourQuad* quad = eng::create<ColourQuad>();
        quad->setPosition(where.origin);
        quad->setContentSize(where.size);
        quad->m_colour = colour;
        return quad;
    }
    void draw(eng::DrawList& out, const eng::Affine& toWorld) override {
        eng::Size s = contentSize();
        // Bottom left, bottom right, top left, top right, with y counting upwards.
        eng::Vec2 at[4] = {{0, 0}, {s.width, 0}, {0, s.height}, {s.width, s.height}};
        eng::Vertex corners[4];
        for (int i = 0; i < 4; ++i) {
            eng::Vec2 p = toWorld.apply(at[i]);
            // The colour goes in unmultiplied. Both colours used here have alpha 255, for which
            // straight and premultiplied values are the same.
            corners[i] = {p.x, p.y, 0, 0, m_colour};
        }
        out.addQuad(nullptr, eng::Blend::Normal, corners);
    }

private:
    Color4 m_colour;
};

// Four bytes a pixel, rows stored from the top: in a 32 wide image (4, 15) starts at byte (15 * 32
// + 4) * 4 = 1936. The point must lie inside the image.
Color4 pixel(const eng::Image& image, int x, int yFromTop) {
    const std::uint8_t* p = &image.pixels[(yFromTop * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Render textures draw through the director's renderer, on a 64 x 64 frame.
class RenderTextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no GL call is made without a
        // context.
        ASSERT_TRUE(context.ok());
        director.setRenderer(std::make_unique<eng::GlRenderer>());
        // A 32 x 16 picture: red over its top half, blue over its bottom half.
        picture = eng::Node::create();
        // y counts upwards: this strip covers 8 to 16, the upper half of the picture.
        picture->addChild(ColourQuad::create({0, 8, 32, 8}, kRed));
        picture->addChild(ColourQuad::create({0, 0, 32, 8}, kBlue));
    }
    void TearDown() override {
        picture = nullptr;
        // The director outlives the test, the GL context does not: the renderer has to go while
        // the fixture's context still exists.
        director.setRenderer(nullptr);
        eng::ReleasePool::shared().drain();
    }
    // Usable only while the renderer from SetUp is in place; it dereferences the pointer without a
    // check.
    eng::GlRenderer& gl() { return static_cast<eng::GlRenderer&>(*director.renderer()); }
    eng::RenderTexture* capturePicture() {
        eng::RenderTexture* texture = eng::RenderTexture::create(32, 16);
        texture->beginWithClear(0, 0, 0, 0);
        texture->capture(picture);
        texture->end();
        return texture;
    }
    // The render texture drawn as a sprite with its lower left at (16, 16) of the frame.
    eng::Image showOnFrame(eng::RenderTexture* texture) {
        // The centre goes here: half of 32 x 16 taken from (32, 24) gives (16, 16), the corner
        // readPixels starts from below.
        texture->setPosition(32, 24);
        eng::DrawList frame;
        texture->visit(frame, eng::Affine::identity(), true);
        gl().render(frame, {{64, 64}, 1, {}});
        return gl().readPixels(16, 16, 32, 16);
    }

    // Declared first and so destroyed last of these members, after the picture and the folder.
    testutil::GlContext context{64, 64};
    eng::Director& director = eng::Director::shared();
    eng::Ref<eng::Node> picture;
    testutil::TempFolder folder;
};

TEST_F(RenderTextureTest, SavedPngIsUprightAndDecodesToWhatWasDrawn) {
    eng::RenderTexture* texture = capturePicture();
    ASSERT_TRUE(texture->saveToFile(folder.file("shot.png")));

    eng::Image saved = eng::Image::loadPng(folder.file("shot.png"));
    ASSERT_EQ(saved.width, 32);
    ASSERT_EQ(saved.height, 16);
    // Both checks are needed: a file saved upside down would have blue in row 0 and red in row 15.
    EXPECT_TRUE(near(pixel(saved, 4, 0), kRed));  // the top row is the picture's top
    EXPECT_TRUE(near(pixel(saved, 4, 15), kBlue));
}

TEST_F(RenderTextureTest, ClearColourIsStraightAlphaAndBeginKeepsWhatIsThere) {
    eng::RenderTexture* texture = eng::RenderTexture::create(32, 16);
    // The arguments are straight alpha, the stored pixels are multiplied by it: red 0.4 * 0.5 *
    // 255 = 51, green 0.2 * 0.5 * 255 = 25.5, alpha 0.5 * 255 = 127.5.
    texture->beginWithClear(0.4f, 0.2f, 0, 0.5f);
    texture->end();
    texture->begin();  // no clear: draws over what is there
    // Covers x from 16 to 32 alone, so x = 4 still shows the earlier clear and x = 20 the new
    // blue.
    texture->capture(ColourQuad::create({16, 0, 16, 16}, kBlue));
    texture->end();
    ASSERT_TRUE(texture->saveToFile(folder.file("half.png")));

    eng::Image saved = eng::Image::loadPng(folder.file("half.png"));
    EXPECT_TRUE(near(pixel(saved, 4, 4), {51, 26, 0, 128}));
    EXPECT_TRUE(near(pixel(saved, 20, 4), kBlue));
}

TEST_F(RenderTextureTest, DrawsItselfUprightLikeASprite) {
    eng::Image shown = showOnFrame(capturePicture());
    EXPECT_TRUE(near(pixel(shown, 4, 1), kRed));
    EXPECT_TRUE(near(pixel(shown, 4, 14), kBlue));
    // The texture spans x 16 to 48 and y 16 to 32 of the frame, so (8, 8) must still be the opaque
    // black background.
    eng::Image outside = gl().readPixels(8, 8, 1, 1);
    EXPECT_TRUE(near(pixel(outside, 0, 0), {0, 0, 0, 255}));
}

TEST_F(RenderTextureTest, PictureComesBackAfterALostContext) {
    eng::Ref<eng::RenderTexture> texture = capturePicture();
    eng::Image before = showOnFrame(texture);

    context.recreate();
    // The new context knows none of the old GL objects, so the renderer has to rebuild them before
    // anything is drawn.
    director.renderer()->reloadGraphics();
    // Compared byte for byte, without the tolerance of near: the restored picture must be the
    // same, not just alike.
    EXPECT_EQ(showOnFrame(texture).pixels, before.pixels);
    EXPECT_TRUE(texture->saveToFile(folder.file("again.png")));
}

TEST_F(RenderTextureTest, FrameListCanDrawIntoATargetAndShowItInTheSameFrame) {
    eng::RenderTexture* texture = eng::RenderTexture::create(32, 16);
    texture->setPosition(32, 24);
    eng::DrawList frame;
    frame.beginTarget(texture);
    // A clip inside the target: only the left half of the picture lands.
    frame.beginClip();
    // What is drawn between beginClip and endClipShape is the clip's shape: x 0 to 16 of the 32
    // wide target, over its full height.
    testutil::quad(frame, {0, 0, 16, 16}, kRed);
    frame.endClipShape(1);
    picture->visit(frame, eng::Affine::identity(), true);
    frame.endClip();
    frame.endTarget();
    // Comes after endTarget, so the list fills the texture before it shows it.
    texture->visit(frame, eng::Affine::identity(), true);
    gl().render(frame, {{64, 64}, 1, {}});

    eng::Image shown = gl().readPixels(16, 16, 32, 16);
    EXPECT_TRUE(near(pixel(shown, 4, 1), kRed));
    EXPECT_TRUE(near(pixel(shown, 4, 14), kBlue));
    EXPECT_TRUE(near(pixel(shown, 20, 1), {0, 0, 0, 255}));  // clipped away: the black frame
}

TEST_F(RenderTextureTest, WithoutGlNothingIsSavedAndTheLogSaysSo) {
    director.setRenderer(nullptr);
    // Capturing without a renderer has to get through quietly; the failure is reported by
    // saveToFile.
    eng::RenderTexture* texture = capturePicture();
    testutil::LogCapture log;
    EXPECT_FALSE(texture->saveToFile(folder.file("shot.png")));
    EXPECT_EQ(log.count("shot.png"), 1);
    EXPECT_FALSE(std::filesystem::exists(folder.file("shot.png")));
}

}  // namespace
