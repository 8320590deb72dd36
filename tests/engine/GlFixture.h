#pragma once

#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>

#include "engine/base/Object.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Texture.h"

namespace eng {
inline std::ostream& operator<<(std::ostream& out, const Color4& c) {
    return out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a)
               << ")";
}
}  // namespace eng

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
    // Mesa keeps a few allocations when its driver is unloaded, and LeakSanitizer can only
    // match them to the suppressed driver while the driver's code is still mapped.
    static void keepGlDriverLoaded() {
        dl_iterate_phdr(
            [](dl_phdr_info* info, std::size_t, void*) {
                for (const char* part : {"mesa", "/dri/", "libLLVM", "libglapi"}) {
                    if (std::strstr(info->dlpi_name, part)) {
                        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                    }
                }
                return 0;
            },
            nullptr);
    }

    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
};

// A quad of one colour, textured across its whole picture when a texture is given.
inline void quad(eng::DrawList& list, eng::Rect r, eng::Color4 color,
                 eng::Texture* texture = nullptr, eng::Blend blend = eng::Blend::Normal) {
    const eng::Vertex corners[4] = {{r.minX(), r.minY(), 0, 1, color},
                                    {r.maxX(), r.minY(), 1, 1, color},
                                    {r.minX(), r.maxY(), 0, 0, color},
                                    {r.maxX(), r.maxY(), 1, 0, color}};
    list.addQuad(texture, blend, corners);
}

// A texture of one colour (premultiplied).
inline eng::Texture* plain(eng::Color4 c, int width = 2, int height = 2) {
    eng::Image image{width, height, {}};
    for (int i = 0; i < width * height; ++i)
        image.pixels.insert(image.pixels.end(), {c.r, c.g, c.b, c.a});
    return eng::Texture::createWithImage(std::move(image));
}

// A 64 x 64 frame drawn one design unit to one pixel, read back pixel by pixel.
class GlTest : public ::testing::Test {
protected:
    static constexpr int kSize = 64;

    void SetUp() override {
        ASSERT_TRUE(m_context.ok()) << SDL_GetError();
        renderer = std::make_unique<eng::GlRenderer>();
        ASSERT_TRUE(renderer->ready());
    }
    void TearDown() override {
        renderer.reset();
        eng::ReleasePool::shared().drain();
    }

    void render(const eng::DrawList& frame, eng::Viewport viewport = {{kSize, kSize}, 1, {}}) {
        renderer->render(frame, viewport);
    }
    // x and y from the lower left.
    eng::Color4 at(int x, int y) {
        eng::Image pixel = renderer->readPixels(x, y, 1, 1);
        return {pixel.pixels[0], pixel.pixels[1], pixel.pixels[2], pixel.pixels[3]};
    }

    GlContext m_context{kSize, kSize};
    std::unique_ptr<eng::GlRenderer> renderer;
};

// Colours agree to within the rounding of 8-bit blending.
inline ::testing::AssertionResult near(eng::Color4 actual, eng::Color4 expected,
                                       int tolerance = 2) {
    auto close = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

}  // namespace testutil
