#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/text/Font.h"
#include "engine/text/LineBreaks.h"

namespace eng {

namespace {

constexpr float kShrinkStep = 1;
constexpr float kSmallestSize = 1;
// How far a text may overhang its box and still fit: less than a pixel at any density, and
// inside the descender, which ink seldom fills.
constexpr double kFitSlack = 0.5;
// A line that has to wrap ends where its last phrase does, when that fills this much of the
// box; otherwise as far along as it fits.
constexpr double kPhraseFill = 0.6;

bool isSpace(char32_t c) { return c == U' ' || c == 0x3000 || c == U'\t' || c == 0xA0; }
// Line ends, tabs and the like take no room and are never drawn.
bool isControl(char32_t c) { return c < 0x20 || c == 0x7F || isLineEnd(c); }

// A line as a span of characters [first, last).
struct Span {
    std::size_t first;
    std::size_t last;
};

// Lines of text, in font units; kept apart from the size so that trying a smaller size only
// rescales the box.
class Wrapper {
public:
    Wrapper(Font& font, std::u32string_view text) : m_text(text), m_breaks(findLineBreaks(text)) {
        m_glyphs.reserve(text.size());
        for (char32_t c : text) {
            Font::Glyph glyph = isControl(c) ? Font::Glyph{} : font.glyph(c);
            m_glyphs.push_back(glyph);
        }
    }

    const Font::Glyph& glyph(std::size_t i) const { return m_glyphs[i]; }

    // The drawn width of [first, last): trailing spaces and line ends don't count.
    std::int64_t width(Font& font, std::size_t first, std::size_t last) const {
        while (last > first && (isSpace(m_text[last - 1]) || isLineEnd(m_text[last - 1]))) --last;
        std::int64_t w = 0;
        std::uint32_t previous = 0;
        for (std::size_t i = first; i < last; ++i) {
            w += m_glyphs[i].advance + font.kerning(previous, m_glyphs[i].index);
            if (m_glyphs[i].index != 0) previous = m_glyphs[i].index;
        }
        return w;
    }

    // Greedy wrapping at the break opportunities, ending a line at its last phrase when that
    // leaves it well filled; maxWidth < 0: no wrapping.
    std::vector<Span> wrap(Font& font, double maxWidth) const {
        std::vector<Span> lines;
        std::size_t start = 0;
        std::size_t lastFit = start;     // the end of the longest piece known to fit, or start
        std::size_t lastPhrase = start;  // the end of the longest phrase known to fit, or start
        for (std::size_t i = 0; i < m_text.size(); ++i) {
            if (m_breaks[i] == BreakAfter::Never) continue;
            std::size_t end = i + 1;
            if (maxWidth >= 0 && lastFit > start && width(font, start, end) > maxWidth) {
                const bool phrase = lastPhrase > start && double(width(font, start, lastPhrase)) >=
                                                              kPhraseFill * maxWidth;
                const std::size_t cut = phrase ? lastPhrase : lastFit;
                lines.push_back({start, cut});
                start = cut;
            }
            lastFit = end;
            if (m_breaks[i] == BreakAfter::Phrase) lastPhrase = end;
            if (m_breaks[i] == BreakAfter::Must) {
                lines.push_back({start, end});
                start = lastFit = end;
            }
        }
        if (lines.empty() || start < m_text.size()) lines.push_back({start, m_text.size()});
        return lines;
    }

private:
    std::u32string_view m_text;
    std::vector<BreakAfter> m_breaks;
    std::vector<Font::Glyph> m_glyphs;
};

struct Trial {
    std::vector<Span> lines;
    std::vector<std::int64_t> widths;  // font units
    bool fits = true;
};

Trial tryAt(Font& font, const Wrapper& wrapper, float size, const TextStyle& style,
            std::size_t length) {
    double unitsPerDesign = font.unitsPerEm() / double(size);
    double maxWidth = style.box.width > 0 ? (style.box.width + kFitSlack) * unitsPerDesign : -1;
    Trial trial;
    trial.lines = length == 0 ? std::vector<Span>{} : wrapper.wrap(font, maxWidth);
    for (const Span& line : trial.lines) {
        trial.widths.push_back(wrapper.width(font, line.first, line.last));
        if (maxWidth >= 0 && trial.widths.back() > maxWidth) trial.fits = false;
    }
    if (style.box.height > 0) {
        double height = double(trial.lines.size()) * font.lineHeight() / unitsPerDesign;
        if (height > style.box.height + kFitSlack) trial.fits = false;
    }
    return trial;
}

float alignOffset(float room, int alignment) {
    // Left and top take none of the room, centre half, right and bottom all of it.
    return room * float(alignment) / 2;
}

// Puts the glyphs of the chosen lines in place, each line aligned in the frame.
void placeLines(Font& font, std::u32string_view text, const Wrapper& wrapper, const Trial& trial,
                HAlign hAlign, TextLayout& out) {
    float scale = out.size / font.unitsPerEm();
    // Half the line gap above the ascender, half below the descender.
    float gap = (font.lineHeight() - (font.ascender() - font.descender())) * scale;
    for (std::size_t n = 0; n < trial.lines.size(); ++n) {
        const Span& span = trial.lines[n];
        TextLayout::Line line;
        line.width = float(trial.widths[n]) * scale;
        float pen = alignOffset(out.frame.width - line.width, int(hAlign));
        float baseline =
            out.block.origin.y + float(n) * out.lineHeight + gap / 2 + font.ascender() * scale;
        std::uint32_t previous = 0;
        for (std::size_t i = span.first; i < span.last; ++i) {
            char32_t c = text[i];
            if (isControl(c)) continue;
            const Font::Glyph& glyph = wrapper.glyph(i);
            if (glyph.index == 0) {
                if (out.missing.find(c) == std::u32string::npos) out.missing.push_back(c);
                continue;
            }
            pen += font.kerning(previous, glyph.index) * scale;
            previous = glyph.index;
            out.glyphs.push_back({c, glyph.index, pen, baseline});
            line.text.push_back(c);
            pen += glyph.advance * scale;
        }
        while (!line.text.empty() && isSpace(line.text.back())) line.text.pop_back();
        out.lines.push_back(std::move(line));
    }
}

}  // namespace

TextLayout layoutText(Font& font, std::u32string_view text, const TextStyle& style) {
    Wrapper wrapper(font, text);
    TextLayout out;
    out.size = style.size;
    Trial trial = tryAt(font, wrapper, out.size, style, text.size());
    while (!trial.fits && out.size > kSmallestSize) {
        out.size = std::max(kSmallestSize, out.size - kShrinkStep);
        out.shrank = true;
        trial = tryAt(font, wrapper, out.size, style, text.size());
    }
    out.fits = trial.fits;

    float scale = out.size / font.unitsPerEm();
    out.lineHeight = font.lineHeight() * scale;
    float textWidth = 0;
    for (std::int64_t w : trial.widths) textWidth = std::max(textWidth, float(w) * scale);
    float textHeight = float(trial.lines.size()) * out.lineHeight;
    out.frame = {style.box.width > 0 ? style.box.width : textWidth,
                 style.box.height > 0 ? style.box.height : textHeight};
    out.block = {alignOffset(out.frame.width - textWidth, int(style.hAlign)),
                 alignOffset(out.frame.height - textHeight, int(style.vAlign)), textWidth,
                 textHeight};
    placeLines(font, text, wrapper, trial, style.hAlign, out);
    return out;
}

}  // namespace eng
