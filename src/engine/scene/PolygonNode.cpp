/*
 * Reduces what is drawn to convex outlines: a dot becomes a 32-sided polygon, a segment a capsule,
 * and a polygon's border one capsule per edge. The outlines lie end to end in one node-space point
 * array, and each shape holds its range in it, so points and shapes have to grow and clear
 * together. Drawing turns each range into a world-space triangle fan again on every call.
 */
#include "engine/scene/PolygonNode.h"

#include <cmath>
#include <numbers>

#include "engine/render/VertexColor.h"

namespace eng {

namespace {

constexpr int kCircleSegments = 32;
// A fan's indices are 16 bits wide.
constexpr std::size_t kMaxOutline = 65535;

// The half circle of radius r around centre from direction `from`, turning counter-clockwise.
void addHalfCircle(std::vector<Vec2>& outline, Vec2 centre, Vec2 from, float r) {
    constexpr int kSteps = kCircleSegments / 2;
    const float start = std::atan2(from.y, from.x);
    // Both ends are included, giving 17 points, so that two half circles join into a closed
    // capsule.
    for (int i = 0; i <= kSteps; ++i) {
        const float angle = start + std::numbers::pi_v<float> * float(i) / kSteps;
        outline.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * r);
    }
}

}  // namespace

void PolygonNode::addConvex(const std::vector<Vec2>& outline, Color4 color) {
    if (outline.size() < 3 || outline.size() > kMaxOutline || color.a == 0) return;
    // The size is read before the points go in, so it is the index where this outline will start:
    // after one square, the next shape starts at 4.
    m_shapes.push_back({m_points.size(), outline.size(), color});
    m_points.insert(m_points.end(), outline.begin(), outline.end());
}

void PolygonNode::drawPolygon(const std::vector<Vec2>& points, Color4 fill, float borderWidth,
                              Color4 borderColor) {
    addConvex(points, fill);
    if (borderWidth <= 0 || points.size() < 2) return;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::size_t next = (i + 1) % points.size();
        // Two points have a single edge; going back to the first would draw it twice.
        if (points.size() == 2 && next == 0) break;
        drawSegment(points[i], points[next], borderWidth / 2, borderColor);
    }
}

void PolygonNode::drawDot(Vec2 centre, float radius, Color4 color) {
    if (radius <= 0) return;
    std::vector<Vec2> outline;
    for (int i = 0; i < kCircleSegments; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * float(i) / kCircleSegments;
        outline.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    addConvex(outline, color);
}

void PolygonNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4 color) {
    const float length = from.distance(to);
    if (radius <= 0) return;
    // Without a direction to divide out, the capsule shrinks to its round end.
    if (length == 0) return drawDot(from, radius, color);
    const Vec2 along = (to - from) / length;
    const Vec2 left(-along.y, along.x);
    // A capsule is convex: the half circle around the end, then the one around the start.
    std::vector<Vec2> outline;
    // For a segment pointing right, this arc runs from -90 to 90 degrees around the end and the
    // next from 90 to 270 around the start.
    addHalfCircle(outline, to, -left, radius);
    addHalfCircle(outline, from, left, radius);
    addConvex(outline, color);
}

void PolygonNode::clear() {
    m_points.clear();
    m_shapes.clear();
}

void PolygonNode::draw(DrawList& out, const Affine& toWorld) {
    if (displayedOpacity() == 0) return;
    for (const Shape& shape : m_shapes) {
        const Color4 color = premultiplied(shape.color, displayedColor(), displayedOpacity());
        m_scratch.clear();
        m_fan.clear();
        for (std::size_t i = 0; i < shape.pointCount; ++i) {
            const Vec2 p = toWorld.apply(m_points[shape.firstPoint + i]);
            m_scratch.push_back({p.x, p.y, 0, 0, color});
        }
        // Five points give the triangles 0 1 2, 0 2 3 and 0 3 4.
        for (std::size_t i = 1; i + 1 < shape.pointCount; ++i) {
            m_fan.insert(m_fan.end(), {0, std::uint16_t(i), std::uint16_t(i + 1)});
        }
        out.addTriangles(nullptr, Blend::Normal, m_scratch.data(), m_scratch.size(), m_fan.data(),
                         m_fan.size());
    }
}

}  // namespace eng
