#pragma once

#include <memory>

#include "engine/base/Types.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace eng {

class RenderTexture;

// Where design units land on the frame: frame pixel = design * scale + offset, with the frame's
// origin at its lower left.
struct Viewport {
    Size framePixels;
    float scale = 1;
    Vec2 offset;
};

// Draws a frame's list. The OpenGL ES 2 backend is the real one; without it the game runs the
// same and nothing is drawn.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void render(const DrawList& frame, const Viewport& viewport) = 0;
    // After a lost context: make shaders and buffers anew and upload every texture again.
    virtual void reloadGraphics() = 0;
    // Draw calls of the last frame.
    virtual std::size_t lastDrawCalls() const = 0;

    // Draws a list at once into the render textures that its BeginTarget commands name,
    // leaving the frame alone: a render texture captured between frames goes this way.
    virtual void renderOffscreen(const DrawList& list) {}
    // What a render texture holds, rows from the top; empty without GL.
    virtual Image readTarget(RenderTexture& target) { return {}; }
};

}  // namespace eng
