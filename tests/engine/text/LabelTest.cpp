/*
 * Checks labels rasterised from outline fonts: their layout, the texture made from it and the quad
 * that shows it. Sizes and rectangles are in design units, and the shared director's content scale
 * decides how many pixels a unit gets. That scale outlives a test, so tests that look at pixels or
 * texture edges set it before they create a label. The last tests turn to the font files, with
 * damaged copies and the choice of the system font.
 */
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TextTestSupport.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/system/Files.h"
#include "engine/text/Font.h"

namespace eng {
namespace {

class LabelTest : public testing::Test {
protected:
    test::TempFolder folder;
};

constexpr Size kDesign{720, 960};

// Fitting the width makes the scale equal to the frame width over 720, so density 2 means a frame
// of 1440 x 1920. A failed assertion here leaves only this helper, and the calling test runs on.
void setDensity(float density) {
    Director::shared().setDesignResolution(kDesign, DesignPolicy::FixedWidth);
    Director::shared().setFrameSize(kDesign * density);
    ASSERT_FLOAT_EQ(Director::shared().contentScale(), density);
}

TEST_F(LabelTest, ContentSizeIsTheBoxOrTheTextAndTheAnchorIsTheCentre) {
    Label* boxed = Label::create("Hello", "", 24, {338, 243}, HAlign::Left, VAlign::Top);
    ASSERT_TRUE(boxed);
    EXPECT_EQ(boxed->contentSize(), (Size{338, 243}));
    EXPECT_EQ(boxed->anchorPoint(), (Vec2{0.5f, 0.5f}));

    Label* free = Label::create("Hello", "", 24);
    ASSERT_TRUE(free);
    Size hello = free->contentSize();
    EXPECT_NEAR(hello.height, free->layout().lineHeight, 0.01f);
    EXPECT_GT(hello.width, 24);
    free->setString("Hello\nHello");
    EXPECT_EQ(free->string(), "Hello\nHello");
    // Both lines are the same word, so the width stays that of one line while the height doubles.
    EXPECT_FLOAT_EQ(free->contentSize().width, hello.width);
    EXPECT_FLOAT_EQ(free->contentSize().height, 2 * hello.height);
    free->setFontSize(48);
    EXPECT_NEAR(free->contentSize().width, 2 * hello.width, 0.01f);
    // A height of 0 leaves that side to the text: the width is held at 300, and the empty string
    // below then measures 300 x 0 and has no texture.
    free->setDimensions({300, 0});
    EXPECT_EQ(free->contentSize().width, 300);
    free->setString("");
    EXPECT_EQ(free->contentSize(), (Size{300, 0}));
    EXPECT_EQ(free->texture(), nullptr);
}

TEST_F(LabelTest, DoubleDensityHasTwiceThePixelsAndTheSameContentSize) {
    setDensity(1);
    Label* label = Label::create("ご飯 Rice", "", 24, {200, 80}, HAlign::Centre, VAlign::Centre);
    ASSERT_TRUE(label);
    Texture* once = label->texture();
    ASSERT_TRUE(once);
    // The numbers are copied now because the same texture object is filled again at the new
    // density, after which it no longer holds the old size.
    const int w1 = once->pixelWidth(), h1 = once->pixelHeight();
    const Rect r1 = label->textureRect();
    const Size size1 = label->contentSize();

    setDensity(2);
    Texture* twice = label->texture();
    EXPECT_EQ(twice, once);  // re-rasterised into the same texture
    EXPECT_NEAR(twice->pixelWidth(), 2 * w1, 2);
    EXPECT_NEAR(twice->pixelHeight(), 2 * h1, 2);
    EXPECT_FLOAT_EQ(twice->density(), 2);
    EXPECT_EQ(label->contentSize(), size1);
    // The rectangle is in design units, so its centre stays put while the pixels double; the
    // tolerance of 1 allows for rounding to whole pixels.
    EXPECT_NEAR(label->textureRect().midX(), r1.midX(), 1);
    EXPECT_NEAR(label->textureRect().midY(), r1.midY(), 1);
    // Centred in the box.
    EXPECT_NEAR(r1.midX(), 100, 2);
    EXPECT_NEAR(r1.midY(), 40, 4);
}

TEST_F(LabelTest, RasterisesWhitePremultipliedGlyphs) {
    setDensity(1);
    Label* label = Label::create("あA", "", 32);
    ASSERT_TRUE(label && label->texture());
    const Image& image = label->texture()->image();
    int opaque = 0;
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        const std::uint8_t* p = &image.pixels[i];
        // White premultiplied by its coverage has all four channels equal, which lets a tint be
        // applied by plain multiplication.
        ASSERT_TRUE(p[0] == p[3] && p[1] == p[3] && p[2] == p[3]);
        opaque += p[3] == 255;
    }
    // Without this count a fully transparent image would pass the loop above.
    EXPECT_GT(opaque, 50);
}

TEST_F(LabelTest, DrawsOneQuadTintedByItsColour) {
    setDensity(1);
    Label* label = Label::create("Pomeldy", "", 24);
    ASSERT_TRUE(label);
    label->setColor({255, 0, 0});
    label->setOpacity(128);
    DrawList list;
    label->draw(list, Affine::translation(10, 20));
    ASSERT_EQ(list.vertices().size(), 4u);
    ASSERT_EQ(list.drawCallCount(), 1u);
    EXPECT_EQ(list.batches()[0].texture.get(), label->texture());
    const Vertex& bottomLeft = list.vertices()[0];
    const Vertex& topRight = list.vertices()[3];
    // Opacity 128 scales the red channel as well as alpha, since the colour is premultiplied; the
    // white texture adds no colour of its own.
    EXPECT_EQ(bottomLeft.color, (Color4{128, 0, 0, 128}));
    Rect r = label->textureRect();
    // The quad covers the texture's rectangle, not the content box, moved by the translation of
    // (10, 20).
    EXPECT_FLOAT_EQ(bottomLeft.x, r.minX() + 10);
    EXPECT_FLOAT_EQ(bottomLeft.y, r.minY() + 20);
    EXPECT_FLOAT_EQ(topRight.x, r.maxX() + 10);
    EXPECT_FLOAT_EQ(topRight.y, r.maxY() + 20);
    EXPECT_EQ(bottomLeft.v, 1);  // texture rows count from the top
    EXPECT_EQ(topRight.v, 0);
}

TEST_F(LabelTest, ShrunkTextStillDrawsEveryGlyphInsideTheBox) {
    setDensity(2);
    const std::string text =
        "Reika says the pork bowl needs more sauce, Grandpa says it needs less, and the guests "
        "just want it sooner.";
    Label* label = Label::create(text, "", 24, {313, 100}, HAlign::Left, VAlign::Centre);
    ASSERT_TRUE(label);
    // At size 24 the text does not fit 313 x 100, so a smaller size is used. The ink may pass the
    // box by one unit at each edge.
    EXPECT_TRUE(label->didShrink());
    EXPECT_LT(label->usedFontSize(), 24);
    EXPECT_TRUE(label->missingCharacters().empty());
    ASSERT_TRUE(label->texture());
    Rect ink = label->textureRect();
    EXPECT_GE(ink.minX(), -1);
    EXPECT_LE(ink.maxX(), 313 + 1);
    EXPECT_GE(ink.minY(), -1);
    EXPECT_LE(ink.maxY(), 100 + 1);
}

TEST_F(LabelTest, BrokenFontFilesAreRefusedWithALogLine) {
    std::string real;
    {
        // Binary mode keeps the bytes unchanged on platforms that translate line ends, so the cuts
        // below damage the font only where intended.
        std::ifstream in(systemFontPath(), std::ios::binary);
        real.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Makes sure the font was really read; from an empty string the cut files would be just more
    // empty ones.
    ASSERT_GT(real.size(), 100000u);
    const std::pair<const char*, std::string> files[] = {
        {"empty.ttf", ""},
        {"garbage.ttf", std::string(5000, '\x5a')},
        {"header.ttf", real.substr(0, 12)},
        {"truncated.ttf", real.substr(0, real.size() / 3)},
    };
    for (const auto& [name, bytes] : files) {
        folder.write(name, bytes);
        std::string path = folder.file(name);
        test::LogCapture log;
        EXPECT_EQ(Font::load(path), nullptr) << name;
        // Counted before the label is created, because that asks for the same path again while
        // this capture is still active.
        EXPECT_EQ(log.count(path), 1) << name;
        // A label asked for it falls back to the system font.
        Label* label = Label::create("abc", path, 24);
        ASSERT_TRUE(label);
        // One glyph for each letter of "abc" shows that the fallback font really laid out the
        // text.
        EXPECT_EQ(label->layout().glyphs.size(), 3u);
    }
    test::LogCapture log;
    EXPECT_EQ(Font::load(folder.file("absent.ttf")), nullptr);
    EXPECT_EQ(log.count("absent.ttf"), 1);
}

TEST_F(LabelTest, SystemFontComesFromTheAssetsFolderWhenItHoldsACopy) {
    std::filesystem::create_directories(folder.file("font"));
    // The copy must come before the assets root changes, as the source path is looked up under the
    // old root. The folder is created first because copy_file does not make missing directories.
    std::filesystem::copy_file(systemFontPath(), folder.file("font/RocknRollOne-Regular.ttf"));
    Files::setAssetsRoot(folder.path());
    EXPECT_EQ(systemFontPath(), folder.file("font/RocknRollOne-Regular.ttf"));
    EXPECT_TRUE(Font::system());
}

}  // namespace
}  // namespace eng
