/*
 * Draws a rectangle whose colour turns from one end of a direction to the other, by projecting
 * each corner onto that direction. Only the four corners get a colour here. setVector keeps the
 * direction at unit length, which the projection in draw relies on.
 */
#include "engine/scene/GradientLayer.h"

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/VertexColor.h"

namespace eng {

namespace {

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
    // Rounds to nearest, so 0 to 255 at half way gives 128; t must stay within 0 to 1 for the
    // result to fit a byte.
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
}

Color4 mix(Color4 from, Color4 to, float t) {
    return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
}

}  // namespace

bool GradientLayer::init(Color4 start, Color4 end, Vec2 direction) {
    if (!Layer::init()) return false;
    m_start = start;
    m_end = end;
    setVector(direction);
    return true;
}

void GradientLayer::setVector(Vec2 direction) {
    const float length = direction.length();
    m_direction = length > 0 ? direction / length : Vec2(0, -1);
}

void GradientLayer::draw(DrawList& out, const Affine& toWorld) {
    if (displayedOpacity() == 0) return;
    const Size size = contentSize();
    // How far the farthest corner reaches along the direction: there the colour has fully
    // turned.
    const float reach =
        std::abs(m_direction.x) * size.width / 2 + std::abs(m_direction.y) * size.height / 2;
    const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        const float along = (corners[i] - size.centre()).dot(m_direction);
        // For a 100 by 50 layer pointing down, reach is 25: the top corners lie at -25 and get t =
        // 0, the bottom ones at 25 and get 1. A layer with no extent along the direction would
        // divide by zero, so it takes the middle colour.
        const float t = reach > 0 ? 0.5f + along / (2 * reach) : 0.5f;
        const Vec2 p = toWorld.apply(corners[i]);
        const Color4 color =
            premultiplied(mix(m_start, m_end, t), displayedColor(), displayedOpacity());
        quad[i] = {p.x, p.y, 0, 0, color};
    }
    out.addQuad(nullptr, Blend::Normal, quad);
}

}  // namespace eng
