/*
 * Makes a hidden window with a GL ES 2 context on SDL's offscreen driver and times draw lists on
 * it. open() has to succeed before draw(), which uses the renderer unchecked.
 */
#include "SoftwareGl.h"

#include <chrono>
#include <cstdlib>

SoftwareGl::~SoftwareGl() {
    // The renderer goes first, while the context it was made in still exists.
    m_renderer.reset();
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SoftwareGl::open(int width, int height) {
    // While the renderer is held, a second call keeps the first surface, whatever size it asks
    // for.
    if (m_renderer) return true;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    m_window = SDL_CreateWindow("pomeldy-bench", 0, 0, width, height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!m_window) return false;
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context || SDL_GL_MakeCurrent(m_window, m_context) != 0) return false;
    auto renderer = std::make_unique<eng::GlRenderer>();
    if (!renderer->ready()) return false;
    m_renderer = std::move(renderer);
    return true;
}

double SoftwareGl::draw(const eng::DrawList& frame, const eng::Viewport& viewport) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    m_renderer->render(frame, viewport);
    // GL may only queue the commands, so without this wait the time would leave out drawing still
    // under way.
    glFinish();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void SoftwareGl::finish() { glFinish(); }

std::size_t SoftwareGl::lastDrawCalls() const {
    return m_renderer ? m_renderer->lastDrawCalls() : 0;
}
