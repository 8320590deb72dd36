/*
 * Draws a part of the sprite's quad, which is fetched again on each draw. The radial and the bar
 * kind both work in fractions (s, t) of the picture, and Picture::at turns such a pair into a
 * world-space vertex with matching texture coordinates, so neither handles size or placement
 * itself. The corners must be coloured before either runs, since at copies the colour of the first
 * one.
 */
#include "engine/scene/RadialTimer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/DrawList.h"
#include "engine/render/VertexColor.h"

namespace eng {

namespace {

constexpr float kFull = 100;
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// The picture's corners clockwise from 12 o'clock, as parts of its width and height, with the
// angle at which the sweep reaches each.
struct Corner {
    // Angles are measured in the unit square, not in points, so the corners sit at 45, 135, 225
    // and 315 degrees whatever the picture's proportions.
    float s, t, angle;
};
constexpr Corner kCorners[] = {
    {1, 1, kTwoPi / 8},
    {1, 0, kTwoPi * 3 / 8},
    {0, 0, kTwoPi * 5 / 8},
    {0, 1, kTwoPi * 7 / 8},
};

}  // namespace

bool RadialTimer::init(Sprite* sprite) {
    if (sprite == nullptr) return false;
    setAnchorPoint({0.5f, 0.5f});
    setSprite(sprite);
    return true;
}

void RadialTimer::setSprite(Sprite* sprite) {
    m_sprite = sprite;
    // The size is copied here, so a later change of the sprite's size shows only after another
    // call. A null sprite leaves an empty size and nothing to draw.
    setContentSize(sprite ? sprite->contentSize() : Size());
}

void RadialTimer::setPercentage(float percent) { m_percent = std::clamp(percent, 0.0f, kFull); }

Vertex RadialTimer::Picture::at(float s, float t) const {
    const Vertex& origin = corners[0];
    Vertex v = origin;
    // Corner 1 lies along s from corner 0 and corner 2 along t; the fourth corner is not read.
    const Vec2 local(origin.x + (corners[1].x - origin.x) * s + (corners[2].x - origin.x) * t,
                     origin.y + (corners[1].y - origin.y) * s + (corners[2].y - origin.y) * t);
    const Vec2 world = toWorld.apply(local);
    v.x = world.x;
    v.y = world.y;
    v.u = origin.u + (corners[1].u - origin.u) * s;
    v.v = origin.v + (corners[2].v - origin.v) * t;
    return v;
}

void RadialTimer::draw(DrawList& out, const Affine& toWorld) {
    if (!m_sprite || m_percent <= 0 || displayedOpacity() == 0) return;
    Picture picture{{}, m_sprite->texture(), toWorld};
    if (!m_sprite->localQuad(picture.corners)) return;
    const Color3 tint = m_sprite->displayedColor();
    const Color4 color = premultiplied(Color4{tint.r, tint.g, tint.b, m_sprite->displayedOpacity()},
                                       displayedColor(), displayedOpacity());
    for (Vertex& corner : picture.corners) corner.color = color;
    if (m_type == Type::Radial) {
        drawRadial(out, picture);
    } else {
        drawBar(out, picture);
    }
}

void RadialTimer::drawRadial(DrawList& out, const Picture& picture) const {
    const float sweep = kTwoPi * m_percent / kFull;
    // A fan around the centre: 12 o'clock, each corner the sweep has passed, and where it ends.
    Vertex fan[2 + std::size(kCorners) + 1];
    std::size_t count = 0;
    fan[count++] = picture.at(0.5f, 0.5f);
    fan[count++] = picture.at(0.5f, 1);
    for (const Corner& corner : kCorners) {
        // At 30 percent the sweep is 108 degrees, so only the corner at 45 is added. A corner
        // exactly at the sweep's end is left to the end point below.
        if (corner.angle < sweep) fan[count++] = picture.at(corner.s, corner.t);
    }
    const Vec2 way(std::sin(sweep), std::cos(sweep));
    // Stretches the direction until its longer component is 0.5, which puts the end on the
    // picture's edge: at 108 degrees, about (1, 0.34).
    const float reach = 0.5f / std::max(std::abs(way.x), std::abs(way.y));
    fan[count++] = picture.at(0.5f + way.x * reach, 0.5f + way.y * reach);

    std::uint16_t indices[3 * (std::size(fan) - 2)];
    std::size_t indexCount = 0;
    for (std::size_t i = 1; i + 1 < count; ++i) {
        indices[indexCount++] = 0;
        indices[indexCount++] = static_cast<std::uint16_t>(i);
        indices[indexCount++] = static_cast<std::uint16_t>(i + 1);
    }
    out.addTriangles(picture.texture, m_sprite->blend(), fan, count, indices, indexCount);
}

void RadialTimer::drawBar(DrawList& out, const Picture& picture) const {
    const float part = m_percent / kFull;
    // Per axis, the share shown: the percentage where the bar grows, everything where it
    // doesn't; it spreads from the midpoint in proportion to the room on either side.
    auto span = [part](float midpoint, float rate) {
        // With rate 1, midpoint 0.5 and 25 percent, shown is 0.25 and low 0.375, so the span is
        // 0.375 to 0.625. Rate 0 gives 0 to 1.
        const float shown = 1 - std::clamp(rate, 0.0f, 1.0f) * (1 - part);
        const float low = std::clamp(midpoint, 0.0f, 1.0f) * (1 - shown);
        return std::pair(low, low + shown);
    };
    const auto [s0, s1] = span(m_midpoint.x, m_changeRate.x);
    const auto [t0, t1] = span(m_midpoint.y, m_changeRate.y);
    // Same corner order as at reads: lower left, lower right, upper left, upper right.
    const Vertex quad[4] = {picture.at(s0, t0), picture.at(s1, t0), picture.at(s0, t1),
                            picture.at(s1, t1)};
    out.addQuad(picture.texture, m_sprite->blend(), quad);
}

}  // namespace eng
