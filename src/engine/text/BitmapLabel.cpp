/*
 * Lays out a string as textured quads from one font page and keeps them until the text changes.
 * init gets the font and the page, which relayout uses unchecked, so init must succeed before the
 * text is changed. draw hands over the stored quads with the current colour, so a new tint needs
 * no new layout.
 */
#include "engine/text/BitmapLabel.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Utf8.h"

namespace eng {

BitmapLabel* BitmapLabel::create(const std::string& text, const std::string& fontPath, float width,
                                 HAlign align) {
    return eng::create<BitmapLabel>(text, fontPath, width, align);
}

bool BitmapLabel::init(const std::string& text, const std::string& fontPath, float width,
                       HAlign align) {
    m_font = BitmapFont::load(fontPath);
    if (!m_font || !Node::init()) return false;
    m_page = TextureCache::shared().add(m_font->pagePath());
    if (!m_page) {
        log("text: the page of %s is missing", fontPath.c_str());
        return false;
    }
    m_text = text;
    m_width = width;
    m_align = align;
    setAnchorPoint({0.5f, 0.5f});
    relayout();
    return true;
}

void BitmapLabel::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    relayout();
}

void BitmapLabel::relayout() {
    struct Line {
        std::size_t firstQuad;
        float width;
    };
    // One line exists from the start, so an empty text is still one line high.
    std::vector<Line> lines{{0, 0}};
    m_quads.clear();
    m_missing = 0;
    float lineHeight = float(m_font->lineHeight());
    float pen = 0;
    char32_t previous = 0;
    const float pageWidth = float(m_page->pixelWidth()), pageHeight = float(m_page->pixelHeight());
    // Quads are placed from the top left with y down first, then turned over once the height
    // is known.
    for (char32_t c : decodeUtf8(m_text)) {
        if (c == U'\n') {
            lines.push_back({m_quads.size(), 0});
            pen = 0, previous = 0;
            continue;
        }
        const BitmapFont::Glyph* glyph = m_font->glyph(c);
        // A glyph that reaches past the page counts as missing, since its rectangle would lie
        // partly outside the picture. Neither the pen nor previous moves, so the next character is
        // placed and kerned as if this one weren't there.
        if (!glyph || glyph->x + glyph->width > pageWidth ||
            glyph->y + glyph->height > pageHeight) {
            ++m_missing;
            continue;
        }
        pen += float(m_font->kerning(previous, c));
        previous = c;
        Rect local{pen + glyph->xOffset, (lines.size() - 1) * lineHeight + glyph->yOffset,
                   float(glyph->width), float(glyph->height)};
        if (glyph->width > 0 && glyph->height > 0) {
            m_quads.push_back(
                {local, {float(glyph->x), float(glyph->y), local.size.width, local.size.height}});
        }
        pen += float(glyph->xAdvance);
        // A glyph can reach beyond its advance, so both the pen and the glyph's right edge count.
        lines.back().width = std::max({lines.back().width, pen, local.maxX()});
    }
    if (m_missing > 0) {
        log("text: %zu characters of \"%s\" are not in %s", m_missing, m_text.c_str(),
            m_font->path().c_str());
    }

    // The given width is a minimum: longer lines widen the label, and nothing wraps.
    float width = m_width;
    for (const Line& line : lines) width = std::max(width, line.width);
    float height = float(lines.size()) * lineHeight;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        std::size_t end = n + 1 < lines.size() ? lines[n + 1].firstQuad : m_quads.size();
        // The align value counts halves of the free room: in a width of 100, a line of 60 moves by
        // 20 for the value 1 and by 40 for 2.
        float shift = (width - lines[n].width) * float(m_align) / 2;
        for (std::size_t i = lines[n].firstQuad; i < end; ++i) {
            Rect& r = m_quads[i].local;
            // With a height of 40, a glyph lying from 2 to 12 below the top gets its origin at 40
            // - 12 = 28.
            r.origin = {r.origin.x + shift, height - r.maxY()};
        }
    }
    setContentSize({width, height});
}

void BitmapLabel::draw(DrawList& out, const Affine& toWorld) {
    addTextQuads(out, m_page, toWorld, m_quads, tintColor(displayedColor(), displayedOpacity()));
}

}  // namespace eng
