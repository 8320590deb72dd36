/*
 * Turns rectangles of a texture into coloured quads in a draw list. Each corner of the local
 * rectangle goes through the node's transform, and the texel rectangle becomes texture coordinates
 * as fractions of the page. The batch form sends its quads through the single form in vector
 * order.
 */
#include "engine/text/TextQuads.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace eng {

Color4 tintColor(Color3 color, std::uint8_t opacity) {
    auto scaled = [opacity](std::uint8_t channel) {
        // Adding 127 rounds to nearest: channel 200 at opacity 128 gives 25727 / 255 = 100.
        return std::uint8_t((unsigned(channel) * opacity + 127) / 255);
    };
    return {scaled(color.r), scaled(color.g), scaled(color.b), opacity};
}

void addTextQuad(DrawList& out, Texture* texture, const Affine& toWorld, const Rect& local,
                 const Rect& texels, Color4 color) {
    float w = float(texture->pixelWidth()), h = float(texture->pixelHeight());
    if (w <= 0 || h <= 0) return;
    float u0 = texels.minX() / w, u1 = texels.maxX() / w;
    float v0 = texels.minY() / h, v1 = texels.maxY() / h;  // v0 is the top row
    auto corner = [&](float x, float y, float u, float v) {
        Vec2 p = toWorld.apply({x, y});
        return Vertex{p.x, p.y, u, v, color};
    };
    // Local y points up and texels count down, so the bottom corners take v1.
    const Vertex corners[4] = {
        corner(local.minX(), local.minY(), u0, v1),
        corner(local.maxX(), local.minY(), u1, v1),
        corner(local.minX(), local.maxY(), u0, v0),
        corner(local.maxX(), local.maxY(), u1, v0),
    };
    out.addQuad(texture, Blend::Normal, corners);
}

void addTextQuads(DrawList& out, Texture* texture, const Affine& toWorld,
                  const std::vector<GlyphQuad>& quads, Color4 color) {
    for (const GlyphQuad& quad : quads)
        addTextQuad(out, texture, toWorld, quad.local, quad.texels, color);
}

}  // namespace eng
