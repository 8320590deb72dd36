#pragma once

#include <vector>

#include "engine/base/Types.h"

namespace eng {

class DrawList;
class Texture;

// The vertex colour that tints white glyphs: the node's colour and opacity, premultiplied.
Color4 tintColor(Color3 color, std::uint8_t opacity);

// Appends one quad of `texture`: `local` is where it lies in node space (y up), `texels` the
// pixels it shows, counted from the texture's top left.
void addTextQuad(DrawList& out, Texture* texture, const Affine& toWorld, const Rect& local,
                 const Rect& texels, Color4 color);

// One glyph of a bitmap or character-map label: where it lies in node space and which pixels of
// the page it shows.
struct GlyphQuad {
    Rect local;
    Rect texels;
};

void addTextQuads(DrawList& out, Texture* texture, const Affine& toWorld,
                  const std::vector<GlyphQuad>& quads, Color4 color);

}  // namespace eng
