#pragma once

#include <memory>

#include "engine/render/GlRenderer.h"

namespace desktop {

class HostOverlay;

// Draws the game's frame and then, over it, what the host's overlay shows: the window and the
// driver install it as the director's renderer, so that a screenshot holds both.
class OverlayRenderer : public eng::Renderer {
public:
    OverlayRenderer(std::unique_ptr<eng::GlRenderer> gl, HostOverlay& overlay);

    void render(const eng::DrawList& frame, const eng::Viewport& viewport) override;
    void reloadGraphics() override { m_gl->reloadGraphics(); }
    std::size_t lastDrawCalls() const override { return m_gl->lastDrawCalls(); }
    void renderOffscreen(const eng::DrawList& list) override { m_gl->renderOffscreen(list); }
    eng::Image readTarget(eng::RenderTexture& target) override { return m_gl->readTarget(target); }

    eng::GlRenderer& gl() { return *m_gl; }

private:
    std::unique_ptr<eng::GlRenderer> m_gl;
    HostOverlay& m_overlay;
    eng::DrawList m_list;
};

}  // namespace desktop
