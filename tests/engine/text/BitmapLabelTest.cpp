/*
 * Takes bitmap labels from a text font description and a page picture through to drawn vertices.
 * The fixture writes both files into a temporary folder, and the tests compare sizes, quads and
 * counts with sums that follow from the glyph records. Local rectangles have y pointing up, while
 * texel rectangles count from the top of the page. The later tests overwrite, damage or remove the
 * files to pin down caching and refusal.
 */
#include "engine/text/BitmapLabel.h"

#include <gtest/gtest.h>

#include "TextTestSupport.h"
#include "engine/render/DrawList.h"
#include "engine/text/BitmapFont.h"

namespace eng {
namespace {

// Three glyphs on a 64 x 32 page: A and B, and a space with no pixels.
constexpr const char* kFont =
    "font size=16 lineHeight=20 base=15 page=tiny.png\n"
    "char id=65 x=0 y=0 width=9 height=12 xoffset=1 yoffset=3 xadvance=10\n"
    "char id=66 x=10 y=0 width=11 height=14 xoffset=0 yoffset=2 xadvance=12\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5\n"
    "char id=67 x=60 y=20 width=9 height=12 xoffset=0 yoffset=0 xadvance=10\n"  // off the page
    "kern first=65 second=66 amount=-2\n";

class BitmapLabelTest : public testing::Test {
protected:
    void SetUp() override {
        // The page size has to match the records: at 64 wide, glyph 67 would span 60 to 69 and so
        // counts as missing, while the others fit.
        test::writeWhitePng(folder.file("tiny.png"), 64, 32);
        folder.write("tiny.fnt", kFont);
        path = folder.file("tiny.fnt");
    }
    test::TempFolder folder;
    std::string path;
};

TEST_F(BitmapLabelTest, TakesTheSizeOfItsGlyphsWithKerning) {
    BitmapLabel* label = BitmapLabel::create("AB", path);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->anchorPoint(), (Vec2{0.5f, 0.5f}));
    // A advances 10, the pair takes back 2 and B advances 12, giving 20. The height is the line
    // height, not that of the tallest glyph.
    EXPECT_EQ(label->contentSize(), (Size{10 - 2 + 12, 20}));
    ASSERT_EQ(label->glyphQuads().size(), 2u);
    const GlyphQuad& b = label->glyphQuads()[1];
    EXPECT_EQ(b.local, (Rect{8, 20 - 2 - 14, 11, 14}));  // y up: from the line's top, down
    EXPECT_EQ(b.texels, (Rect{10, 0, 11, 14}));

    struct Case {
        const char* text;
        Size size;
        std::size_t quads;
        std::size_t missing;
    };
    // The widest line sets the width: lines of 10 and 24 give 24. A space moves the pen by 5
    // without a quad and is not missing. Z and the accented letter add no width, and the latter
    // counts once although UTF-8 stores it in two bytes.
    const Case cases[] = {
        {"A A", {10 + 5 + 10, 20}, 2, 0},
        {"BA", {12 + 10, 20}, 2, 0},  // no kerning this way round
        {"A\nBB", {24, 40}, 3, 0},
        {"AZ\u00e9A", {20, 20}, 2, 2},
        {"C", {0, 20}, 0, 1},  // its pixels lie off the page
        {"", {0, 20}, 0, 0},
    };
    for (const Case& c : cases) {
        // One label runs through the cases, so each call must replace the previous quads and
        // missing count, which goes 2, 1, 0 over the last three.
        label->setString(c.text);
        EXPECT_EQ(label->contentSize(), c.size) << c.text;
        EXPECT_EQ(label->glyphQuads().size(), c.quads) << c.text;
        EXPECT_EQ(label->missingGlyphCount(), c.missing) << c.text;
    }
}

TEST_F(BitmapLabelTest, AlignsLinesInsideAGivenWidth) {
    BitmapLabel* label = BitmapLabel::create("A\nBB", path, 100, HAlign::Centre);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->contentSize(), (Size{100, 40}));
    // Lines are centred one by one: A's line starts at 45 and its x offset of 1 moves the quad to
    // 46, while the line of 24 starts at 38.
    EXPECT_FLOAT_EQ(label->glyphQuads()[0].local.minX(), (100 - 10) / 2.0f + 1);
    EXPECT_FLOAT_EQ(label->glyphQuads()[1].local.minX(), (100 - 24) / 2.0f);
}

TEST_F(BitmapLabelTest, DrawsTintedQuadsOfThePage) {
    BitmapLabel* label = BitmapLabel::create("AB", path);
    ASSERT_TRUE(label);
    label->setColor({53, 26, 31});
    DrawList list;
    label->draw(list, Affine::identity());
    ASSERT_EQ(list.vertices().size(), 8u);
    EXPECT_EQ(list.drawCallCount(), 1u);
    EXPECT_EQ(list.batches()[0].texture.get(), label->texture());
    EXPECT_EQ(list.vertices()[0].color, (Color4{53, 26, 31, 255}));
    // A's top left corner shows the page's top left pixel.
    const Vertex& topLeft = list.vertices()[2];
    EXPECT_FLOAT_EQ(topLeft.x, 1);
    EXPECT_FLOAT_EQ(topLeft.y, 20 - 3);
    EXPECT_FLOAT_EQ(topLeft.u, 0);
    EXPECT_FLOAT_EQ(topLeft.v, 0);
    // Index 1 is the bottom right corner, so it takes the far edges of A's 9 x 12 texels.
    EXPECT_FLOAT_EQ(list.vertices()[1].u, 9 / 64.0f);
    EXPECT_FLOAT_EQ(list.vertices()[1].v, 12 / 32.0f);
}

TEST_F(BitmapLabelTest, FontFilesAreParsedOnceAndCachedByPath) {
    auto first = BitmapFont::load(path);
    ASSERT_TRUE(first);
    // The header gives a bare file name, which is resolved beside the font file.
    EXPECT_EQ(first->pagePath(), folder.file("tiny.png"));
    // The space and the glyph off the page are counted too: this is the number of records, not of
    // drawable glyphs.
    EXPECT_EQ(first->glyphCount(), 4u);
    // With the file now unreadable as a font, only the cache can still supply the same pointer and
    // a working label.
    folder.write("tiny.fnt", "garbage");
    EXPECT_EQ(BitmapFont::load(path), first);
    EXPECT_TRUE(BitmapLabel::create("A", path));
}

TEST_F(BitmapLabelTest, BrokenFontFilesGiveNullOrSkipTheirBrokenRecordsWithALogLine) {
    const std::string full = kFont;
    // The garbage text needs its explicit length, or the string would end at the embedded zero
    // byte.
    const std::pair<const char*, std::string> refused[] = {
        {"empty.fnt", ""},
        {"garbage.fnt", std::string("\x01\xff\x7f=\"\"\"===\n\n\x00zz", 14)},
        {"headless.fnt", full.substr(full.find('\n') + 1)},
        {"pageless.fnt", "font size=16 lineHeight=20 base=15\nchar id=65 x=0 y=0\n"},
        {"flat.fnt", "font size=16 lineHeight=0 page=tiny.png\n"},
    };
    for (const auto& [name, text] : refused) {
        folder.write(name, text);
        test::LogCapture log;
        EXPECT_EQ(BitmapLabel::create("A", folder.file(name)), nullptr) << name;
        EXPECT_EQ(log.count(name), 1) << name;
    }
    // Truncated in the middle of a record, with a number that overflows and a quote left open.
    const std::string damaged = full.substr(0, full.find("xadvance=12")) +
                                "\nchar id=99999999999 x=1\nkern first=\"65 second=66\n";
    // B's record is cut before its advance, so it is skipped whole and only A, 10 wide, remains to
    // be measured.
    folder.write("damaged.fnt", damaged);
    test::LogCapture log;
    BitmapLabel* label = BitmapLabel::create("AB", folder.file("damaged.fnt"));
    ASSERT_TRUE(label);
    EXPECT_EQ(log.count("damaged.fnt"), 2);  // the skipped records, then B's absence
    EXPECT_EQ(label->missingGlyphCount(), 1u);
    EXPECT_EQ(label->contentSize(), (Size{10, 20}));

    // Cut anywhere, the file reads as far as it goes, or not at all.
    test::LogCapture quiet;
    // The header's "page=" starts at index 35, so 41 characters, ending in "page=t", are the first
    // that parse. The page need not exist for that, as parsing does not open it.
    for (std::size_t length = 0; length <= full.size(); ++length) {
        auto font = BitmapFont::parse(full.substr(0, length), "cut.fnt");
        if (font) {
            EXPECT_LE(font->glyphCount(), 4u);
        }
        // A header with at least one letter of the page's name is enough.
        EXPECT_EQ(bool(font), length > full.find("page=") + 5) << length;
    }

    test::LogCapture missing;
    EXPECT_EQ(BitmapLabel::create("A", folder.file("absent.fnt")), nullptr);
    EXPECT_EQ(missing.count("absent.fnt"), 1);
}

TEST_F(BitmapLabelTest, AFontWithoutItsPageIsRefused) {
    // The description is still intact here, so the refusal comes from the page alone.
    std::filesystem::remove(folder.file("tiny.png"));
    test::LogCapture log;
    EXPECT_EQ(BitmapLabel::create("A", path), nullptr);
    EXPECT_GE(log.count("tiny"), 1);
}

}  // namespace
}  // namespace eng
