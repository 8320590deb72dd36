/*
 * Draws a laid-out text into one cropped image in two passes. The first renders the glyphs and
 * gathers the bounds of their ink; the second blends the bitmaps into an image of that size.
 * Positions go from design units to pixels by the density, and the final rectangle is scaled back.
 */
#include "engine/text/TextRasterizer.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/text/Font.h"

namespace eng {

namespace {

constexpr int kMaxSide = 4096;  // larger than any frame the game draws into

// A rendered glyph and its top left in frame pixels.
struct Placed {
    GlyphBitmap bitmap;
    int left = 0;
    int top = 0;
};

// Lays white coverage over what is there, as premultiplied "over" does.
void blend(Image& image, const Placed& glyph) {
    const GlyphBitmap& bitmap = glyph.bitmap;
    for (int row = 0; row < bitmap.height; ++row) {
        int y = glyph.top + row;
        if (y < 0 || y >= image.height) continue;
        for (int column = 0; column < bitmap.width; ++column) {
            int x = glyph.left + column;
            if (x < 0 || x >= image.width) continue;
            unsigned a = bitmap.coverage[std::size_t(row) * bitmap.width + column];
            if (a == 0) continue;
            std::uint8_t* pixel = &image.pixels[(std::size_t(y) * image.width + x) * 4];
            // Stays within 255: coverage 128 over 128 gives 128 + 63 = 191.
            auto value = std::uint8_t(a + pixel[3] * (255 - a) / 255);
            pixel[0] = pixel[1] = pixel[2] = pixel[3] = value;
        }
    }
}

}  // namespace

RasterizedText rasterizeText(Font& font, const TextLayout& layout, float density) {
    if (layout.glyphs.empty() || !(density > 0)) return {};
    float pixelsPerEm = layout.size * density;
    std::vector<Placed> placed;
    placed.reserve(layout.glyphs.size());
    // Inverted bounds, so that the first inked glyph sets all four.
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        float penX = glyph.x * density;
        // The fraction goes to the renderer and the whole part places the bitmap: a pen at 20.5
        // gives 20 and 0.5, one at -0.25 gives -1 and 0.75.
        float whole = std::floor(penX);
        Placed p;
        if (!font.render(glyph.index, pixelsPerEm, penX - whole, p.bitmap)) continue;
        if (p.bitmap.width == 0 || p.bitmap.height == 0) continue;  // a space
        p.left = int(whole) + p.bitmap.left;
        // The bitmap's top counts upwards from the baseline, hence the minus.
        p.top = int(std::lround(glyph.baseline * density)) - p.bitmap.top;
        x0 = std::min(x0, p.left), y0 = std::min(y0, p.top);
        x1 = std::max(x1, p.left + p.bitmap.width), y1 = std::max(y1, p.top + p.bitmap.height);
        placed.push_back(std::move(p));
    }
    if (placed.empty()) return {};
    RasterizedText out;
    // Ink beyond the cap is dropped by the bounds checks in blend.
    out.image.width = std::min(kMaxSide, x1 - x0);
    out.image.height = std::min(kMaxSide, y1 - y0);
    out.image.pixels.assign(std::size_t(out.image.width) * out.image.height * 4, 0);
    for (Placed& p : placed) {
        p.left -= x0, p.top -= y0;
        blend(out.image, p);
    }
    // Uses the capped size, so a pixel keeps its scale.
    out.rect = {x0 / density, y0 / density, out.image.width / density, out.image.height / density};
    return out;
}

}  // namespace eng
