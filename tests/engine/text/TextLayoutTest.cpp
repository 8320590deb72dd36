/*
 * Lays out short Japanese and English texts with the system font and checks where lines break, how
 * far text shrinks, where glyphs land and what becomes of characters that cannot be drawn. The
 * tests go through set, which loads the font and hands text, size, box and alignment to
 * layoutText; widthOf and joined then turn layouts into values to compare with. A box side of zero
 * sets no limit in that direction, so an empty box leaves the text unwrapped except at its own
 * line ends.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace eng {
namespace {

constexpr float kSize = 24;

TextLayout set(const std::u32string& text, Size box = {}, float size = kSize,
               HAlign h = HAlign::Left, VAlign v = VAlign::Top) {
    auto font = Font::system();
    EXPECT_TRUE(font);
    return layoutText(*font, text, {size, box, h, v});
}

// Without a box the frame is as wide as the widest line, which gives the text's own width. Tests
// use it to take limits from the real font instead of fixed numbers.
float widthOf(const std::u32string& text, float size = kSize) {
    return set(text, {}, size).frame.width;
}

// Puts the lines back together for comparison with the input. An empty separator suits Japanese,
// where a break removes nothing; a space restores the one dropped at an English break.
std::u32string joined(const TextLayout& layout, const std::u32string& separator = U"") {
    std::u32string all;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        if (i > 0) all += separator;
        all += layout.lines[i].text;
    }
    return all;
}

// Half a unit of slack keeps float rounding from failing a line that just fills the box.
void expectLinesWithin(const TextLayout& layout, float width) {
    for (const auto& line : layout.lines) EXPECT_LE(line.width, width + 0.5f);
}

TEST(TextLayout, JapaneseNeverStartsALineWithSmallKanaLongVowelOrClosingPunctuation) {
    // Four full-width characters fit; greedy wrapping alone would start line 2 with the fifth.
    const Size box{4.5f * kSize, 0};
    for (char32_t banned : std::u32string(U"ょッぁー。、」』）！？")) {
        // The banned character comes fifth: the box is 4.5 * 24 = 108 wide, four characters take
        // 96 and five would take 120.
        std::u32string text = U"あいうえ" + std::u32string(1, banned) + U"かきくけこさしすせそ";
        TextLayout layout = set(text, box);
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << unsigned(banned));
        ASSERT_GE(layout.lines.size(), 2u);
        EXPECT_EQ(layout.lines[0].text, U"あいう");
        for (const auto& line : layout.lines) EXPECT_NE(line.text.front(), banned);
        EXPECT_EQ(joined(layout), text);
        expectLinesWithin(layout, box.width);
    }
}

TEST(TextLayout, JapaneseNeverEndsALineWithAnOpeningBracket) {
    for (char32_t opening : std::u32string(U"「『（")) {
        std::u32string text = U"あいう" + std::u32string(1, opening) + U"えおかきくけこ";
        TextLayout layout = set(text, {4.5f * kSize, 0});
        ASSERT_GE(layout.lines.size(), 2u);
        EXPECT_EQ(layout.lines[0].text, U"あいう");
        EXPECT_EQ(joined(layout), text);
    }
}

TEST(TextLayout, LongJapaneseSentenceWrapsToTheBoxWidth) {
    const std::u32string text =
        U"ちょっと待って！今日のおすすめは「親子丼」だよ。ごはんの上にふわふわの卵と"
        U"ジューシーな鶏肉をのせて、最後にみつばを散らしたら出来上がり。お客さんが来る前に"
        U"練習しておこうね？";
    const Size box{338, 243};
    TextLayout layout = set(text, box);
    EXPECT_FALSE(layout.shrank);
    ASSERT_GE(layout.lines.size(), 4u);
    EXPECT_EQ(joined(layout), text);
    expectLinesWithin(layout, box.width);
    // The last line is left out, since it holds whatever remains and may be short. For the others,
    // 0.6 of 338 is about 203, a little over eight characters at size 24.
    for (std::size_t i = 0; i + 1 < layout.lines.size(); ++i) {
        // Well filled: up to the box, give or take the characters kept off a line's start, or
        // to the end of a phrase.
        EXPECT_GE(layout.lines[i].width, 0.6f * box.width) << i;
        EXPECT_EQ(std::u32string(U"ぁぃぅぇぉっゃゅょァィゥェォッャュョー。、」』）！？")
                      .find(layout.lines[i + 1].text.front()),
                  std::u32string::npos);
    }
}

// The end of a phrase is preferred when the line it leaves is filled well enough. At size 24 a
// width of 338 holds 14 full-width characters. The first case stops at を after 10 of them, 240
// wide; in the last case the phrase あの人は takes only 96 and is passed over. There 14 would fit, but
// the fifteenth is っ, which may not start a line, so し goes down with it and 13 stay.
TEST(TextLayout, JapaneseWrapsWhereAPhraseEndsWhenThatFillsTheLine) {
    struct Case {
        std::u32string text;
        std::vector<std::u32string> lines;
    };
    const Case cases[] = {
        // After a particle, before the next word; not inside "紡いでくれる".
        {U"エミはどのような話を紡いでくれるだろな？",
         {U"エミはどのような話を", U"紡いでくれるだろな？"}},
        // After a particle that follows a word in katakana, before the word's kana.
        {U"今回のストーリーはここまでだブー！", {U"今回のストーリーは", U"ここまでだブー！"}},
        // After punctuation.
        {U"ちょっと待ってね、これからたまごをわるよ",
         {U"ちょっと待ってね、", U"これからたまごをわるよ"}},
        // The only phrase ends too early to fill the line: as far along as it fits.
        {U"あの人はきょうもげんきにはしっていますね",
         {U"あの人はきょうもげんきには", U"しっていますね"}},
    };
    const Size box{338, 0};
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(n);
        TextLayout layout = set(c.text, box);
        // Fatal on purpose: a wrong line count ends the test before the loop can index past the
        // shorter list.
        ASSERT_EQ(layout.lines.size(), c.lines.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(layout.lines[i].text, c.lines[i]);
    }
}

TEST(TextLayout, EnglishWrapsGreedilyAtSpaces) {
    const std::u32string text = U"The cook lifts the lid and the whole diner smells of dashi.";
    const float box = 200;
    TextLayout layout = set(text, {box, 0});
    ASSERT_GE(layout.lines.size(), 3u);
    EXPECT_EQ(joined(layout, U" "), text);  // broken at spaces only, none of them kept
    expectLinesWithin(layout, box);
    // Greedy means that a line is as full as it can be, so adding a space and the first word of
    // the next line has to exceed the box.
    for (std::size_t i = 0; i + 1 < layout.lines.size(); ++i) {
        const auto& next = layout.lines[i + 1].text;
        // When the next line is a single word, find gives npos and substr takes the whole line.
        std::u32string longer = layout.lines[i].text + U" " + next.substr(0, next.find(U' '));
        EXPECT_GT(widthOf(longer), box) << "line " << i << " could have held the next word";
    }
}

TEST(TextLayout, EnglishMayBreakAfterAHyphen) {
    float upToHyphen = widthOf(U"A well-"), wholeWord = widthOf(U"A well-known");
    // Halfway between the two widths there is room for "A well-" but not for "A well-known",
    // whatever the font's measures are.
    TextLayout layout = set(U"A well-known rice bowl", {(upToHyphen + wholeWord) / 2, 0});
    ASSERT_GE(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[0].text, U"A well-");
    EXPECT_EQ(layout.lines[1].text.substr(0, 5), U"known");
}

TEST(TextLayout, LineEndsAreHonoured) {
    struct Case {
        std::u32string text;
        std::vector<std::u32string> lines;
    };
    // Two line feeds in a row keep an empty line between them, and a carriage return with its line
    // feed is one break, not two.
    const Case cases[] = {
        {U"one\ntwo", {U"one", U"two"}},
        {U"one\n\nthree", {U"one", U"", U"three"}},
        {U"a\r\nb", {U"a", U"b"}},
        {U"ご飯\nおかわり", {U"ご飯", U"おかわり"}},
    };
    for (const Case& c : cases) {
        // Also inside a box wide enough for the whole text on one line.
        for (Size box : {Size{}, Size{600, 0}}) {
            TextLayout layout = set(c.text, box);
            ASSERT_EQ(layout.lines.size(), c.lines.size());
            for (std::size_t i = 0; i < c.lines.size(); ++i)
                EXPECT_EQ(layout.lines[i].text, c.lines[i]);
            // Empty lines take up their full height too: the second case must be three line
            // heights tall.
            EXPECT_FLOAT_EQ(layout.frame.height, c.lines.size() * layout.lineHeight);
        }
    }
    EXPECT_FLOAT_EQ(set(U"one\nthree").frame.width, widthOf(U"three"));
}

TEST(TextLayout, TooLongTextShrinksToTheLargestSizeThatFitsAndLosesNothing) {
    struct Case {
        std::u32string text;
        Size box;
    };
    const Case cases[] = {
        {U"There is no cookware which you can buy now. Come back after the next rank.", {200, 70}},
        {U"Supercalifragilisticexpialidocious", {150, 0}},  // no break: only shrinking helps
        {U"お客さんがたくさん来てくれたから、今日はもうお米がなくなっちゃった。明日はもっと"
         U"たくさん炊いておこうね！",
         {338, 100}},
    };
    for (const Case& c : cases) {
        TextLayout layout = set(c.text, c.box);
        EXPECT_TRUE(layout.shrank);
        EXPECT_TRUE(layout.fits);
        EXPECT_LT(layout.size, kSize);
        expectLinesWithin(layout, c.box.width);
        // A height of zero sets no limit, so for the single long word only the width is checked.
        if (c.box.height > 0) {
            EXPECT_LE(layout.block.size.height, c.box.height + 0.5f);
        }
        // Every character is drawn.
        auto ink = [](char32_t ch) { return ch != U' '; };
        // Spaces are left out of both counts, because those at line breaks are dropped.
        std::size_t drawn = 0;
        for (const auto& glyph : layout.glyphs) drawn += ink(glyph.character);
        EXPECT_EQ(drawn, std::size_t(std::count_if(c.text.begin(), c.text.end(), ink)));
        // One step larger would not have fitted.
        EXPECT_TRUE(set(c.text, c.box, layout.size + 1).shrank);
    }
}

TEST(TextLayout, TextThatFitsKeepsItsSize) {
    TextLayout layout = set(U"Welcome!", {338, 243});
    EXPECT_FALSE(layout.shrank);
    EXPECT_FLOAT_EQ(layout.size, kSize);
    // With a box the frame is the box itself, not the extent of the text. The outer parentheses
    // keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(layout.frame, (Size{338, 243}));
}

TEST(TextLayout, AlignsEachLineAndTheBlockInTheBox) {
    const Size box{300, 200};
    const std::u32string text = U"ab\nabcd";
    const float shortLine = widthOf(U"ab", 20), longLine = widthOf(U"abcd", 20);
    struct Case {
        HAlign h;
        VAlign v;
        float share;      // of the spare width
        float shareDown;  // of the spare height
    };
    const Case cases[] = {
        {HAlign::Left, VAlign::Top, 0, 0},
        {HAlign::Centre, VAlign::Centre, 0.5f, 0.5f},
        {HAlign::Right, VAlign::Bottom, 1, 1},
        {HAlign::Right, VAlign::Top, 1, 0},
    };
    for (const Case& c : cases) {
        TextLayout layout = set(text, box, 20, c.h, c.v);
        ASSERT_EQ(layout.lines.size(), 2u);
        EXPECT_EQ(layout.frame, box);
        // Glyph 0 opens the first line and glyph 2 the second, as the line feed has no glyph. For
        // Centre the first x is half of what "ab" leaves of 300.
        EXPECT_NEAR(layout.glyphs[0].x, c.share * (box.width - shortLine), 0.01f);
        EXPECT_NEAR(layout.glyphs[2].x, c.share * (box.width - longLine), 0.01f);
        // The spare height is 200 less two line heights. y grows downwards, so Bottom puts all of
        // it above the block.
        EXPECT_NEAR(layout.block.origin.y, c.shareDown * (box.height - 2 * layout.lineHeight),
                    0.01f);
        EXPECT_NEAR(layout.glyphs[2].baseline - layout.glyphs[0].baseline, layout.lineHeight,
                    0.01f);
    }
    // Without a box the lines align within the widest.
    TextLayout free = set(text, {}, 20, HAlign::Centre);
    EXPECT_NEAR(free.frame.width, longLine, 0.01f);
    EXPECT_NEAR(free.glyphs[0].x, (longLine - shortLine) / 2, 0.01f);
}

TEST(TextLayout, CharactersWithoutAGlyphAreReportedAndSkipped) {
    TextLayout layout = set(U"a\U0001F35Aあ\U0001F35Ab");
    // The character occurs twice in the text but is listed once.
    EXPECT_EQ(layout.missing, U"\U0001F35A");
    EXPECT_EQ(layout.lines.at(0).text, U"aあb");
    EXPECT_EQ(layout.glyphs.size(), 3u);
}

TEST(TextLayout, MalformedUtf8LaysOutAsReplacementCharacters) {
    // A three-byte sequence cut short after two bytes gives one replacement character, not one per
    // byte.
    EXPECT_EQ(decodeUtf8("a\xE3\x81"), U"a\uFFFD");
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape before it.
    EXPECT_EQ(decodeUtf8("\xC0\xAF"
                         "b"),
              U"\uFFFDb");  // overlong
    // Decoding picks up again right after the invalid byte, so the intact sequence behind it still
    // becomes あ.
    EXPECT_EQ(decodeUtf8("\xFF\xE3\x81\x82"), U"\uFFFDあ");
    // No text gives no lines at all, unlike the empty line kept between two line feeds.
    EXPECT_EQ(set(U"").lines.size(), 0u);
}

}  // namespace
}  // namespace eng
