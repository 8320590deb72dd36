/*
 * Plays a draw list into OpenGL. prepareList uploads the list's vertices and short indices and
 * sets the GL state the rest relies on; walk then runs the commands in order against a stack of
 * surfaces, with the screen at the bottom and the render texture being drawn into on top. Batches
 * end in drawBatch, which binds a texture, sets the blend and issues one call for each index
 * chunk. Textures are uploaded when a batch first needs them, and a release callback registered
 * with Texture deletes their GL names while the renderer exists.
 */
#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <cstddef>

#include "engine/base/Log.h"

namespace eng {

namespace {

// A name of 0 was never created. Only prepareTarget makes the framebuffer and stencil, so a plain
// texture has at most the first of the three. The names are copied into locals because glDelete*
// takes a pointer.
void releaseGpuNames(Texture& texture) {
    GLuint name = texture.glName(), framebuffer = texture.glFramebuffer(),
           stencil = texture.glStencilBuffer();
    if (name != 0) glDeleteTextures(1, &name);
    if (framebuffer != 0) glDeleteFramebuffers(1, &framebuffer);
    if (stencil != 0) glDeleteRenderbuffers(1, &stencil);
    texture.invalidateGpuCopy();
}

// GL takes an offset into the bound buffer in place of a pointer.
const void* byteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// Points the attributes at baseVertex, because ES 2 draws have no base vertex of their own: with a
// base of 1000, index 5 reads vertex 1005. The vertex buffer must be bound to GL_ARRAY_BUFFER,
// since glVertexAttribPointer records the buffer bound at that moment.
void setVertexBase(std::uint32_t baseVertex) {
    std::size_t base = std::size_t{baseVertex} * sizeof(Vertex);
    glVertexAttribPointer(GlProgram::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          byteOffset(base + offsetof(Vertex, x)));
    glVertexAttribPointer(GlProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          byteOffset(base + offsetof(Vertex, u)));
    // GL_TRUE normalizes the four colour bytes, so that 255 reaches the shader as 1.0.
    glVertexAttribPointer(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          byteOffset(base + offsetof(Vertex, color)));
}

}  // namespace

GlRenderer::GlRenderer() { createResources(); }

GlRenderer::~GlRenderer() { destroyResources(); }

void GlRenderer::createResources() {
    // The screen is whatever framebuffer is bound at this point, which on some platforms isn't 0.
    // The host's own must therefore be bound at construction and again in reloadGraphics.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_screenFramebuffer);
    // A failed first build skips the second. Either failure makes ready() false, and every drawing
    // entry point then returns early.
    if (!m_plain.build(false) || !m_alphaTest.build(true)) {
        log("GlRenderer: no shaders, nothing will be drawn");
    }
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);

    // One opaque white pixel that bindTexture puts in place of a null texture, so that batches
    // without a picture take the same path as the others.
    constexpr std::uint8_t kWhite[] = {255, 255, 255, 255};
    glGenTextures(1, &m_white);
    glBindTexture(GL_TEXTURE_2D, m_white);
    // The default minifying filter wants mipmaps, and without them the texture would be incomplete
    // and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, kWhite);
    Texture::setGpuRelease(releaseGpuNames);
}

void GlRenderer::destroyResources() {
    // Cleared first, so that textures outliving the renderer don't call into GL later; those alive
    // now give up their names in the next line.
    Texture::setGpuRelease(nullptr);
    Texture::forEachLive(releaseGpuNames);
    m_plain.destroy();
    m_alphaTest.destroy();
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteBuffers(1, &m_indexBuffer);
    glDeleteTextures(1, &m_white);
}

void GlRenderer::reloadGraphics() {
    // The old context took every name with it: forget them, deleting would hit the new one's.
    m_plain.forget();
    m_alphaTest.forget();
    m_vertexBuffer = m_indexBuffer = m_white = 0;
    Texture::forEachLive([](Texture& texture) { texture.invalidateGpuCopy(); });
    createResources();
}

void GlRenderer::render(const DrawList& frame, const Viewport& viewport) {
    // Only a new frame resets the count. Draws into targets and the repeated shapes of endClip
    // count as well.
    m_drawCalls = 0;
    drawOnScreen(frame, viewport, true);
    m_lastDrawCalls = m_drawCalls;
}

void GlRenderer::renderOver(const DrawList& list, const Viewport& viewport) {
    drawOnScreen(list, viewport, false);
    m_lastDrawCalls = m_drawCalls;
}

void GlRenderer::drawOnScreen(const DrawList& list, const Viewport& viewport, bool clearColour) {
    Surface screen;
    screen.framebuffer = m_screenFramebuffer;
    screen.width = static_cast<int>(viewport.framePixels.width);
    screen.height = static_cast<int>(viewport.framePixels.height);
    // Also keeps the divisions below from dividing by zero.
    if (!ready() || screen.width <= 0 || screen.height <= 0) return;
    float w = screen.width, h = screen.height;
    // A design coordinate is scaled and offset to frame pixels, then mapped to -1..1. With a scale
    // of 2, no offset and 800 pixels of width the factor is 0.005, so x = 0 lands on -1 and x =
    // 400 on 1. Here y isn't flipped, unlike in beginTarget.
    screen.transform[0] = 2 * viewport.scale / w;
    screen.transform[1] = 2 * viewport.scale / h;
    screen.transform[2] = 2 * viewport.offset.x / w - 1;
    screen.transform[3] = 2 * viewport.offset.y / h - 1;

    // Has to come before the clear: it turns off the scissor test, which would confine glClear to
    // its box.
    prepareList(list);
    bindSurface(screen);
    // glClear obeys the colour and stencil masks, so both are opened first.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xff);
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
    // The stencil starts from 0 either way, matching the depth of a surface without clips; only a
    // new frame wipes the colour.
    glClear(clearColour ? GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : GL_STENCIL_BUFFER_BIT);
    walk(list, screen, true);
}

void GlRenderer::renderOffscreen(const DrawList& list) {
    if (!ready()) return;
    // Serves only as the bottom of the stack. Its batches are skipped, so it needs a framebuffer
    // to return to after each target but neither size nor transform.
    Surface screen;
    screen.framebuffer = m_screenFramebuffer;
    prepareList(list);
    walk(list, screen, false);
}

void GlRenderer::prepareList(const DrawList& list) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // Stands for an unknown blend, so that the first setBlend calls glBlendFunc whatever state GL
    // was left in.
    m_blend = -1;
    glActiveTexture(GL_TEXTURE0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    const std::vector<Vertex>& vertices = list.vertices();
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(),
                 GL_STREAM_DRAW);
    // drawBatch reads the chunks built here, so they must come from the same list that is walked
    // next.
    m_shortIndices.build(list);
    const std::vector<std::uint16_t>& indices = m_shortIndices.indices();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(std::uint16_t), indices.data(),
                 GL_STREAM_DRAW);
    glEnableVertexAttribArray(GlProgram::kPosition);
    glEnableVertexAttribArray(GlProgram::kTexCoord);
    glEnableVertexAttribArray(GlProgram::kColor);
}

void GlRenderer::walk(const DrawList& list, Surface screen, bool drawScreen) {
    std::vector<Surface> surfaces{std::move(screen)};
    // An invalid surface still keeps track of its clips, so that begin and end commands stay
    // paired, but its triangles are skipped.
    surfaces.back().valid = drawScreen;
    applyStencil(surfaces.back());
    const std::vector<DrawList::Command>& commands = list.commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawList::Command& command = commands[i];
        // Taken anew for each command, since pushing a target may move the surfaces in memory.
        Surface& surface = surfaces.back();
        switch (command.kind) {
            case DrawList::CommandKind::Triangles:
                if (surface.valid) drawBatch(list, command.index);
                break;
            case DrawList::CommandKind::BeginClip:
                beginClip(list, i, surface);
                break;
            case DrawList::CommandKind::EndClipShape:
                endClipShape(surface);
                break;
            case DrawList::CommandKind::EndClip:
                endClip(list, i, surface);
                break;
            case DrawList::CommandKind::BeginTarget: {
                if (command.index >= list.targets().size()) break;
                Surface target;
                beginTarget(*list.targets()[command.index], target);
                surfaces.push_back(std::move(target));
                break;
            }
            case DrawList::CommandKind::EndTarget:
                // The bottom surface is never popped; an EndTarget without a target is ignored.
                if (surfaces.size() == 1) break;
                surfaces.pop_back();
                // The target changed the framebuffer, viewport, stencil test and program. The
                // outer surface's stencil contents are still in its own buffer, so restoring the
                // state is enough to go on inside its open clips.
                bindSurface(surfaces.back());
                applyStencil(surfaces.back());
                break;
        }
    }
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindFramebuffer(GL_FRAMEBUFFER, m_screenFramebuffer);
}

void GlRenderer::bindSurface(const Surface& surface) {
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(0, 0, surface.width, surface.height);
}

void GlRenderer::useProgram(const GlProgram& program, const Surface& surface, float threshold) {
    program.use();
    program.setTransform(surface.transform[0], surface.transform[1], surface.transform[2],
                         surface.transform[3]);
    program.setAlphaThreshold(threshold);
}

void GlRenderer::drawBatch(const DrawList& list, std::uint32_t batch) {
    if (batch >= list.batches().size()) return;
    const DrawList::Batch& source = list.batches()[batch];
    // A texture without pixels drops the whole batch.
    if (!bindTexture(source.texture)) return;
    setBlend(source.blend);
    const std::vector<ShortIndices::Chunk>& chunks = m_shortIndices.chunks();
    // A batch's chunks lie side by side and end where the next batch's begin: with chunkBegin(4) =
    // 6 and chunkBegin(5) = 8, batch 4 draws chunks 6 and 7. For the last batch the argument
    // equals the number of batches.
    for (std::size_t c = m_shortIndices.chunkBegin(batch); c < m_shortIndices.chunkBegin(batch + 1);
         ++c) {
        setVertexBase(chunks[c].baseVertex);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(chunks[c].indexCount), GL_UNSIGNED_SHORT,
                       byteOffset(chunks[c].firstIndex * sizeof(std::uint16_t)));
        ++m_drawCalls;
    }
}

void GlRenderer::setBlend(Blend blend) {
    if (m_blend == static_cast<int>(blend)) return;
    m_blend = static_cast<int>(blend);
    // The source factor is GL_ONE because colours are premultiplied: half-transparent white
    // arrives as 0.5 and is added to half of what lies beneath.
    glBlendFunc(GL_ONE, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

bool GlRenderer::bindTexture(Texture* texture) {
    if (texture == nullptr) {
        glBindTexture(GL_TEXTURE_2D, m_white);
        return true;
    }
    if (!texture->hasPixels()) return false;
    if (texture->needsUpload() || texture->glName() == 0) upload(*texture);
    glBindTexture(GL_TEXTURE_2D, texture->glName());
    return true;
}

void GlRenderer::upload(Texture& texture) {
    GLuint name = texture.glName();
    // An existing name is used again, so a framebuffer that prepareTarget attached to it stays
    // attached.
    if (name == 0) glGenTextures(1, &name);
    texture.setGlName(name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // ES 2 samples textures whose sides aren't powers of two only with clamping and without
    // mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const Image& image = texture.image();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    texture.markUploaded();
}

Image GlRenderer::readPixels(int x, int y, int width, int height) {
    Image image;
    if (width <= 0 || height <= 0) return image;
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(width) * height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, m_screenFramebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.width = width;
    image.height = height;
    image.pixels.resize(bottomUp.size());
    std::size_t stride = static_cast<std::size_t>(width) * 4;
    for (int row = 0; row < height; ++row) {
        // GL returns the bottom row first, so the rows are reversed: with a height of 3, row 0 is
        // copied from row 2.
        std::copy_n(&bottomUp[stride * (height - 1 - row)], stride, &image.pixels[stride * row]);
    }
    return image;
}

}  // namespace eng
