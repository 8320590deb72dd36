/*
 * Renders the game's frame first, then the overlay in a second pass, which is skipped when the
 * overlay has nothing to draw.
 */
#include "desktop/host/OverlayRenderer.h"

#include "desktop/host/HostOverlay.h"

namespace desktop {

OverlayRenderer::OverlayRenderer(std::unique_ptr<eng::GlRenderer> gl, HostOverlay& overlay)
    : m_gl(std::move(gl)), m_overlay(overlay) {}

void OverlayRenderer::render(const eng::DrawList& frame, const eng::Viewport& viewport) {
    m_gl->render(frame, viewport);
    // draw() appends, so last frame's commands must go first.
    m_list.clear();
    m_overlay.draw(m_list);
    if (!m_list.commands().empty()) m_gl->renderOver(m_list, viewport);
}

}  // namespace desktop
