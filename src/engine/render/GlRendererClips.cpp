// The renderer's stencil clips and render targets.
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderTexture.h"

namespace eng {

namespace {
// Eight bits of stencil, which can count up to 255 nested clips.
constexpr GLint kStencilMask = 0xff;
// A threshold of 1 or more lets every fragment of a clip shape count.
constexpr float kNoAlphaTest = 1;
}  // namespace

// A shape counts where every outer clip holds: there it raises the stencil by one, so the
// inside of n nested clips is where the stencil equals n.
void GlRenderer::applyStencil(const Surface& surface) {
    // True between BeginClip and EndClipShape of the innermost clip, when triangles shape the
    // stencil rather than the picture.
    bool drawingShape = !surface.clips.empty() && !surface.clips.back().shapeDone;
    glStencilMask(kStencilMask);
    if (drawingShape) {
        float threshold = surface.clips.back().threshold;
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, surface.depth, kStencilMask);
        // Testing for equality also raises each pixel just once. At depth 1 a covered pixel goes
        // from 1 to 2, and a second triangle of the shape over it then fails the test.
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        useProgram(threshold < kNoAlphaTest ? m_alphaTest : m_plain, surface, threshold);
        return;
    }
    if (surface.depth > 0) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, surface.depth, kStencilMask);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    } else {
        glDisable(GL_STENCIL_TEST);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Set each time, because the transform belongs to the surface and the last shape may have used
    // the other program.
    useProgram(m_plain, surface, kNoAlphaTest);
}

void GlRenderer::beginClip(const DrawList& list, std::size_t at, Surface& surface) {
    const std::vector<DrawList::Command>& commands = list.commands();
    // Looks ahead for the end of the shape, because the threshold is stored in the EndClipShape
    // command but is needed before the shape's first triangle. If EndClip or the end of the list
    // comes first, the shape is drawn without an alpha test.
    std::size_t end = at + 1;
    while (end < commands.size() && commands[end].kind != DrawList::CommandKind::EndClipShape &&
           commands[end].kind != DrawList::CommandKind::EndClip) {
        ++end;
    }
    bool closed =
        end < commands.size() && commands[end].kind == DrawList::CommandKind::EndClipShape;
    float threshold = closed ? commands[end].value : kNoAlphaTest;
    // Keeps the range of the shape's commands, which endClip draws again.
    surface.clips.push_back({at + 1, end, threshold, false});
    applyStencil(surface);
}

void GlRenderer::endClipShape(Surface& surface) {
    if (surface.clips.empty() || surface.clips.back().shapeDone) return;
    surface.clips.back().shapeDone = true;
    // Raised before applyStencil, so that what follows is tested against the value the shape has
    // just written.
    ++surface.depth;
    applyStencil(surface);
}

// Takes the shape out of the stencil again by drawing it once more, lowering by one.
void GlRenderer::endClip(const DrawList& list, std::size_t at, Surface& surface) {
    if (surface.clips.empty()) return;
    // A clip whose shape was never closed is closed now, so that the depth lowered below was
    // raised before.
    if (!surface.clips.back().shapeDone) endClipShape(surface);
    Surface::Clip clip = surface.clips.back();
    surface.clips.pop_back();
    // The test is already enabled, since applyStencil turns it on whenever a clip is open. With
    // the same triangles and threshold as before, each pixel of the shape falls from depth to
    // depth - 1 once and then no longer matches.
    glStencilFunc(GL_EQUAL, surface.depth, kStencilMask);
    glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    useProgram(clip.threshold < kNoAlphaTest ? m_alphaTest : m_plain, surface, clip.threshold);
    const std::vector<DrawList::Command>& commands = list.commands();
    for (std::size_t i = clip.shapeBegin; i < std::min(clip.shapeEnd, at); ++i) {
        if (commands[i].kind == DrawList::CommandKind::Triangles && surface.valid) {
            drawBatch(list, commands[i].index);
        }
    }
    // Lowered only after the redraw, which tests against the old depth.
    --surface.depth;
    applyStencil(surface);
}

void GlRenderer::beginTarget(RenderTexture& target, Surface& surface) {
    Texture& texture = *target.texture();
    surface.valid = prepareTarget(texture);
    surface.framebuffer = texture.glFramebuffer();
    surface.width = texture.pixelWidth();
    surface.height = texture.pixelHeight();
    // y is flipped so that the texture's first row is the picture's top, as in every texture.
    float density = texture.density();
    // With a density of 2 and a height of 200 pixels the y factor is -0.02, so y = 0 maps to 1 and
    // y = 100 to -1, the framebuffer's first row.
    surface.transform[0] = 2 * density / surface.width;
    surface.transform[1] = -2 * density / surface.height;
    surface.transform[2] = -1;
    surface.transform[3] = 1;

    std::optional<RenderTexture::ClearColor> clear = target.takePendingClear();
    if (!surface.valid) return;
    bindSurface(surface);
    // The new surface has no clips, so this also reopens the colour mask, which an outer clip
    // shape may have closed and which glClear obeys.
    applyStencil(surface);
    glClearStencil(0);
    // Without a pending clear the target keeps its earlier picture and only the stencil starts
    // afresh.
    GLbitfield mask = GL_STENCIL_BUFFER_BIT;
    if (clear) {
        glClearColor(clear->r, clear->g, clear->b, clear->a);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    glClear(mask);
}

bool GlRenderer::prepareTarget(Texture& texture) {
    // Uploads the texture if needed, so that it has a name and storage to attach below.
    if (!bindTexture(&texture)) return false;
    if (texture.glFramebuffer() != 0) return true;
    GLuint framebuffer = 0, stencil = 0;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    // Has the texture's own size, since ES 2 framebuffers need attachments of equal dimensions.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, texture.pixelWidth(),
                          texture.pixelHeight());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.glName(),
                           0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Leaves the screen bound; beginTarget and readTarget bind the target themselves afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, m_screenFramebuffer);
    if (!complete) {
        log("GlRenderer: can't draw into a %dx%d render texture", texture.pixelWidth(),
            texture.pixelHeight());
        // The texture hasn't been given these names yet, so they are deleted here, and the next
        // call tries again.
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &stencil);
        return false;
    }
    texture.setGlFramebuffer(framebuffer, stencil);
    return true;
}

Image GlRenderer::readTarget(RenderTexture& target) {
    Texture& texture = *target.texture();
    Image image;
    // A target that was never drawn into gets its framebuffer here. On failure the image comes
    // back empty.
    if (!ready() || !prepareTarget(texture)) return image;
    image.width = texture.pixelWidth();
    image.height = texture.pixelHeight();
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, texture.glFramebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Rows come back from the framebuffer's first, which is the picture's top.
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, m_screenFramebuffer);
    return image;
}

}  // namespace eng
