#pragma once

#include <SDL.h>

#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/GlRenderer.h"

// The software GL driver on an offscreen surface, as the driver draws with it: a frame's list
// drawn through the game's own renderer, timed to the end of the drawing.
class SoftwareGl {
public:
    SoftwareGl() = default;
    ~SoftwareGl();
    SoftwareGl(const SoftwareGl&) = delete;
    SoftwareGl& operator=(const SoftwareGl&) = delete;

    // False when the machine has no offscreen GL ES 2.
    bool open(int width, int height);
    // Milliseconds of wall time from handing the list over to the last pixel drawn.
    double draw(const eng::DrawList& frame, const eng::Viewport& viewport);
    std::size_t lastDrawCalls() const;
    // Waits for the drawing under way.
    void finish();
    // Hands the renderer over, to the director; draw() can't be called after.
    std::unique_ptr<eng::GlRenderer> takeRenderer() { return std::move(m_renderer); }

private:
    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
    std::unique_ptr<eng::GlRenderer> m_renderer;
};
