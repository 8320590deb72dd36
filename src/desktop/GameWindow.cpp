/*
 * Opens a window with a GL context, turns its events into host calls and draws frames. The order
 * is open, then show, then run: open hands the director its renderer, show starts the game at the
 * drawable size, and run alternates between events, host work and drawing. The event handler and
 * the loop share three flags, for quitting, being in the background and the mouse being held.
 */
#include "desktop/GameWindow.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "desktop/host/DesktopHost.h"
#include "desktop/host/OverlayRenderer.h"
#include "engine/render/GlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/system/Application.h"
#include "start/GameStart.h"

namespace desktop {

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kAspect = 9.0f / 16.0f;

// With 1080 drawable pixels across a window 540 points wide, x 100 becomes 200. The lower bound of
// 1 avoids dividing by zero.
eng::Vec2 mousePixel(SDL_Window* window, int x, int y) {
    // Mouse coordinates are in window points; the frame is in drawable pixels.
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    return {x * float(dw) / float(std::max(ww, 1)), y * float(dh) / float(std::max(wh, 1))};
}

}  // namespace

// A usable 1280x800 gives height 720 and width 405, which fits. A narrow 400x1000 first gives 900
// and 506, which is over the 360 allowed, so the width becomes 360 and the height 640. The lower
// bounds of 320 and 180 hold even on a smaller display.
void fitPortrait(int usableWidth, int usableHeight, int& width, int& height) {
    height = std::max(320, usableHeight * 9 / 10);
    width = int(height * kAspect);
    if (width > usableWidth * 9 / 10) {
        width = std::max(180, usableWidth * 9 / 10);
        height = int(width / kAspect);
    }
}

GameWindow::~GameWindow() {
    // The renderer goes first, while the context its GL objects belong to still exists; the
    // context then goes before its window. Both are tested because open may have stopped halfway.
    eng::Director::shared().setRenderer(nullptr);
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GameWindow::open(const Options& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return false;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    int width = options.width;
    int height = options.height;
    if (width == 0) {
        // These starting values are what the window is fitted to if SDL can't report the usable
        // area.
        SDL_Rect usable{0, 0, 1280, 800};
        SDL_GetDisplayUsableBounds(0, &usable);
        fitPortrait(usable.w, usable.h, width, height);
    }
    // The window starts hidden and show() reveals it. High DPI is allowed, so its size in points
    // and its size in pixels can differ.
    m_window = SDL_CreateWindow(
        "Pomeldy", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (m_window == nullptr) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        return false;
    }
    m_context = SDL_GL_CreateContext(m_window);
    if (m_context == nullptr) {
        error = std::string("no OpenGL ES 2 on this display (") + SDL_GetError() + ")";
        return false;
    }
    SDL_GL_MakeCurrent(m_window, m_context);
    // Vsync when the driver has it; the loop paces itself either way.
    SDL_GL_SetSwapInterval(1);

    // Made only after the context is current, since GL calls need one.
    auto renderer = std::make_unique<eng::GlRenderer>();
    if (!renderer->ready()) {
        error = "the OpenGL ES 2 driver cannot run the game's shaders";
        return false;
    }
    // Wraps the game's renderer together with the host's overlay. ready() has to be asked before
    // this, because the pointer is moved away here.
    eng::Director::shared().setRenderer(
        std::make_unique<OverlayRenderer>(std::move(renderer), m_host.overlay()));
    // SDL answers 0 on success, so the host hears true only when the text was really copied.
    m_host.setClipboard(
        [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
    updateFrameSize();
    return true;
}

void GameWindow::show() {
    SDL_ShowWindow(m_window);
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    startGameOnSurface(w, h);
}

void GameWindow::updateFrameSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    // An empty drawable is ignored, and the director keeps its last real size.
    if (w > 0 && h > 0) eng::Director::shared().setFrameSize({float(w), float(h)});
}

void GameWindow::enterBackground() {
    // Hiding and minimising both lead here, so the flag makes sure the application is told once
    // per change and not once per event.
    if (m_background) return;
    m_background = true;
    if (auto* app = eng::Application::shared()) app->didEnterBackground();
}

void GameWindow::enterForeground() {
    if (!m_background) return;
    m_background = false;
    if (auto* app = eng::Application::shared()) app->willEnterForeground();
}

void GameWindow::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            m_quit = true;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    enterBackground();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    enterForeground();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    updateFrameSize();
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Moves and releases are passed on only after a left press has been seen, so the host
            // gets them in matching order.
            if (event.button.button == SDL_BUTTON_LEFT && !m_mouseDown) {
                m_mouseDown = true;
                m_host.touchBegan(mousePixel(m_window, event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (m_mouseDown) {
                m_host.touchMoved(mousePixel(m_window, event.motion.x, event.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && m_mouseDown) {
                m_mouseDown = false;
                m_host.touchEnded(mousePixel(m_window, event.button.x, event.button.y));
            }
            break;
        case SDL_KEYDOWN:
            // Holding the key down counts as one press.
            if (event.key.repeat == 0 && event.key.keysym.sym == SDLK_ESCAPE) {
                m_host.backPressed();
            }
            break;
        default:
            break;
    }
}

void GameWindow::run() {
    eng::Director& director = eng::Director::shared();
    auto last = Clock::now();
    while (!m_quit && !director.hasEnded()) {
        if (m_background) {
            // Minimised: nothing to draw, so sleep until the window comes back.
            SDL_Event event;
            // The timeout brings the loop back to its condition at least twice a second, even when
            // no event arrives.
            if (SDL_WaitEventTimeout(&event, 500)) handle(event);
            // Without this, the first frame after coming back would get the whole time asleep as
            // its dt.
            last = Clock::now();
            continue;
        }
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle(event);
        if (m_quit) break;

        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        // Queued answers are handed in here, so the frame drawn next already shows their effect.
        m_host.beforeFrame(dt);
        director.drawFrame(dt);
        SDL_GL_SwapWindow(m_window);

        // With vsync the swap already waited; without it, sleep to the frame interval.
        auto interval = std::chrono::duration<float>(director.animationInterval());
        auto next = now + std::chrono::duration_cast<Clock::duration>(interval);
        auto after = Clock::now();
        // At an interval of 1/60 s, a frame done after 5 ms sleeps for about 11.7 ms. With a
        // millisecond or less to go, it doesn't sleep at all.
        if (after + std::chrono::milliseconds(1) < next) std::this_thread::sleep_until(next);
    }
    // A press still held when the loop ends is cancelled, so that it isn't left open.
    if (m_mouseDown) {
        m_mouseDown = false;
        m_host.touchCancelled();
    }
}

}  // namespace desktop
