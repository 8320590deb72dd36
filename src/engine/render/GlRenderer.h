#pragma once

#include <GLES2/gl2.h>

#include <vector>

#include "engine/render/GlProgram.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShortIndices.h"

namespace eng {

// The OpenGL ES 2 backend. Each batch of the list is one draw call; clips are nested stencil
// shapes, whose fragments at or below the shape's alpha threshold don't count (a threshold of
// 1 lets the whole shape count); targets are framebuffers. Textures go up lazily and every
// live one comes back after a lost context. Needs a current context with a stencil buffer for
// as long as it lives.
class GlRenderer : public Renderer {
public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // False when the shaders could not be built: nothing is drawn then.
    bool ready() const { return m_plain.ready() && m_alphaTest.ready(); }

    void render(const DrawList& frame, const Viewport& viewport) override;
    // Draws a list over what the frame already shows, as a host draws its own panels after the
    // game's frame; the draw calls count into the last frame's.
    void renderOver(const DrawList& list, const Viewport& viewport);
    void renderOffscreen(const DrawList& list) override;
    void reloadGraphics() override;
    std::size_t lastDrawCalls() const override { return m_lastDrawCalls; }
    Image readTarget(RenderTexture& target) override;

    // Frame pixels, x and y from the lower left as GL counts them; rows from the top.
    Image readPixels(int x, int y, int width, int height);

private:
    // Where drawing goes: the frame or a render texture, with its own stack of clips.
    struct Surface {
        GLuint framebuffer = 0;
        int width = 0, height = 0;
        float transform[4] = {1, 1, 0, 0};  // design units to clip space: scale x, y, offset x, y
        bool valid = true;
        struct Clip {
            std::size_t shapeBegin, shapeEnd;  // commands of the shape
            float threshold;
            bool shapeDone;
        };
        std::vector<Clip> clips;
        int depth = 0;  // closed clips: the stencil value inside all of them
    };

    void createResources();
    void destroyResources();
    void drawOnScreen(const DrawList& list, const Viewport& viewport, bool clearColour);
    void prepareList(const DrawList& list);
    void walk(const DrawList& list, Surface screen, bool drawScreen);
    void bindSurface(const Surface& surface);
    void applyStencil(const Surface& surface);
    void useProgram(const GlProgram& program, const Surface& surface, float threshold);

    void beginClip(const DrawList& list, std::size_t at, Surface& surface);
    void endClipShape(Surface& surface);
    void endClip(const DrawList& list, std::size_t at, Surface& surface);
    void drawBatch(const DrawList& list, std::uint32_t batch);
    void beginTarget(RenderTexture& target, Surface& surface);

    bool bindTexture(Texture* texture);
    void upload(Texture& texture);
    bool prepareTarget(Texture& texture);
    void setBlend(Blend blend);

    GlProgram m_plain, m_alphaTest;
    GLuint m_vertexBuffer = 0, m_indexBuffer = 0, m_white = 0;
    GLint m_screenFramebuffer = 0;
    ShortIndices m_shortIndices;
    std::size_t m_drawCalls = 0, m_lastDrawCalls = 0;
    int m_blend = -1;
};

}  // namespace eng
