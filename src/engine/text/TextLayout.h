#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Types.h"

namespace eng {

class Font;

enum class HAlign : std::uint8_t { Left, Centre, Right };
enum class VAlign : std::uint8_t { Top, Centre, Bottom };

// How a text is to be set. A box side of 0 leaves that side to the text: a width of 0 never
// wraps, a height of 0 grows with the lines.
struct TextStyle {
    float size = 24;  // design units to the em
    Size box;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
};

// A text set in lines, in design units, measured from the frame's top left with y down.
struct TextLayout {
    struct Glyph {
        char32_t character = 0;
        std::uint32_t index = 0;  // the font's glyph
        float x = 0;              // the pen
        float baseline = 0;
    };
    struct Line {
        std::u32string text;  // as drawn: without the line end and the spaces that end it
        float width = 0;
    };

    float size = 0;       // the size used
    bool shrank = false;  // smaller than asked, to fit the box
    bool fits = true;     // false only when even the smallest size overflows the box
    Size frame;           // the box, or the text's extent where the box leaves it open
    Rect block;           // the lines' extent inside the frame (origin at its top left)
    float lineHeight = 0;
    std::vector<Line> lines;
    std::vector<Glyph> glyphs;
    std::u32string missing;  // characters the font has no glyph for, each once
};

// Sets a text: wraps it to the box width, and when it overflows the box, tries smaller sizes
// one step at a time and takes the largest that fits. Nothing is ever left out.
TextLayout layoutText(Font& font, std::u32string_view text, const TextStyle& style);

}  // namespace eng
