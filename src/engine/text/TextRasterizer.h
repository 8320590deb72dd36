#pragma once

#include "engine/base/Types.h"
#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

namespace eng {

class Font;

// A laid-out text in pixels: white glyphs, premultiplied, so that the node's colour tints them.
struct RasterizedText {
    Image image;  // empty when nothing is drawn
    // Where the image lies in design units, from the frame's top left with y down. It covers
    // the glyphs' ink, which may reach a little past the lines.
    Rect rect;
};

// Draws a layout at `density` frame pixels per design unit.
RasterizedText rasterizeText(Font& font, const TextLayout& layout, float density);

}  // namespace eng
