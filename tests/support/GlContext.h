#pragma once

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

namespace testutil {

// A hidden window with an OpenGL ES 2 context that has a stencil buffer and no depth buffer,
// current while it lives. The tests run with the offscreen video driver.
class GlContext {
public:
    GlContext(int width, int height) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        m_window =
            SDL_CreateWindow("tests", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (m_window) m_context = SDL_GL_CreateContext(m_window);
        keepGlDriverLoaded();
    }
    ~GlContext() {
        if (m_context) SDL_GL_DeleteContext(m_context);
        if (m_window) SDL_DestroyWindow(m_window);
        SDL_Quit();
    }
    bool ok() const { return m_context != nullptr; }
    // Throws the context away and makes a new one, as a phone does when the game comes back.
    void recreate() {
        SDL_GL_DeleteContext(m_context);
        m_context = SDL_GL_CreateContext(m_window);
    }

private:
    // Nothing the GL driver brought in is unloaded again. Mesa keeps a few allocations when its
    // driver is unloaded, and LeakSanitizer can only match them to the suppressed driver while
    // the driver's code is still mapped; and a library of the driver's that had thread-local
    // storage leaves a stale entry behind when unloaded, on which the leak checker's scan of
    // the threads' storage crashes at exit.
    static void keepGlDriverLoaded() {
        dl_iterate_phdr(
            [](dl_phdr_info* info, std::size_t, void*) {
                if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
                    dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                }
                return 0;
            },
            nullptr);
    }

    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
};

}  // namespace testutil
