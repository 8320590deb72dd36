/*
 * Checks labels whose glyphs are equal cells of a picture, numbered from a given first character.
 * A character's code minus that first code picks the cell, and the cell size alone sets the
 * layout. Unlike in a bitmap font label, a character without a cell still takes up its width.
 */
#include "engine/text/CharMapLabel.h"

#include <gtest/gtest.h>

#include "TextTestSupport.h"
#include "engine/render/DrawList.h"

namespace eng {
namespace {

class CharMapLabelTest : public testing::Test {
protected:
    test::TempFolder folder;
};

TEST_F(CharMapLabelTest, TakesOneCellACharacterAndAnchorsAtItsLowerLeft) {
    // "/" and the digits: eleven 11 x 13 cells in a strip.
    test::writeWhitePng(folder.file("digits.png"), 11 * 11, 13);
    CharMapLabel* label = CharMapLabel::create("12/30", folder.file("digits.png"), 11, 13, '/');
    ASSERT_TRUE(label);
    EXPECT_EQ(label->anchorPoint(), (Vec2{0, 0}));
    EXPECT_EQ(label->contentSize(), (Size{55, 13}));
    ASSERT_EQ(label->glyphQuads().size(), 5u);
    // "/" comes just before "0" in ASCII, so "1" has index 2 and its cell starts at 2 * 11 = 22.
    EXPECT_EQ(label->glyphQuads()[0].texels, (Rect{22, 0, 11, 13}));  // "1" is the third cell
    EXPECT_EQ(label->glyphQuads()[2].texels, (Rect{0, 0, 11, 13}));
    EXPECT_EQ(label->glyphQuads()[4].local, (Rect{44, 0, 11, 13}));

    label->setString("9 a.");  // only "9" is in the map; the others leave their cells empty
    // Four characters of 11 make 44, although three of them, the space included, have no quad.
    EXPECT_EQ(label->contentSize(), (Size{44, 13}));
    EXPECT_EQ(label->glyphQuads().size(), 1u);
    EXPECT_EQ(label->missingGlyphCount(), 3u);

    DrawList list;
    label->setColor({0, 0, 0});
    label->draw(list, Affine::identity());
    EXPECT_EQ(list.vertices().size(), 4u);
    EXPECT_EQ(list.vertices()[0].color, (Color4{0, 0, 0, 255}));
}

TEST_F(CharMapLabelTest, CellsRunAcrossThenDown) {
    test::writeWhitePng(folder.file("grid.png"), 80, 88);  // two rows of two 40 x 44 cells
    CharMapLabel* label = CharMapLabel::create("0123:", folder.file("grid.png"), 40, 44, '0');
    ASSERT_TRUE(label);
    EXPECT_EQ(label->contentSize(), (Size{200, 44}));
    ASSERT_EQ(label->glyphQuads().size(), 4u);
    // Index 3 in rows of two is column 1, row 1, hence texel (40, 44).
    EXPECT_EQ(label->glyphQuads()[3].texels, (Rect{40, 44, 40, 44}));
    // ":" has index 10, past the four cells.
    EXPECT_EQ(label->missingGlyphCount(), 1u);
}

TEST_F(CharMapLabelTest, RefusesEmptyCellsAndMissingPictures) {
    test::writeWhitePng(folder.file("digits.png"), 100, 10);
    test::LogCapture log;
    // A zero cell width is refused with a log line, whereas an oversized cell below still gives a
    // label, only without glyphs.
    EXPECT_EQ(CharMapLabel::create("1", folder.file("digits.png"), 0, 10, '0'), nullptr);
    EXPECT_EQ(log.count("digits.png"), 1);
    EXPECT_EQ(CharMapLabel::create("1", folder.file("absent.png"), 10, 10, '0'), nullptr);
    // Cells larger than the picture hold no character.
    CharMapLabel* label = CharMapLabel::create("1", folder.file("digits.png"), 200, 10, '0');
    ASSERT_TRUE(label);
    EXPECT_EQ(label->missingGlyphCount(), 1u);
}

}  // namespace
}  // namespace eng
