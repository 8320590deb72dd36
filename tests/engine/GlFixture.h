#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>

#include "engine/base/Object.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Texture.h"
#include "support/GlContext.h"

namespace eng {
inline std::ostream& operator<<(std::ostream& out, const Color4& c) {
    return out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a)
               << ")";
}
}  // namespace eng

namespace testutil {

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
