#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace eng {

// Plain coloured shapes (filled convex polygons, dots, thick segments) for stencils, gauges and
// ovals. Shapes are kept in node space and drawn in the order they were added; colours have
// straight alpha and are tinted and faded by the node's displayed colour and opacity.
class PolygonNode : public Node {
public:
    static PolygonNode* create() { return eng::create<PolygonNode>(); }

    // A convex polygon, and a band of borderWidth centred on its outline (none when 0).
    void drawPolygon(const std::vector<Vec2>& points, Color4 fill, float borderWidth,
                     Color4 borderColor);
    void drawDot(Vec2 centre, float radius, Color4 color);
    // A line with round ends, radius being half its thickness.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color4 color);
    void clear();
    bool isEmpty() const { return m_shapes.empty(); }

    void draw(DrawList& out, const Affine& toWorld) override;

private:
    struct Shape {
        std::size_t firstPoint = 0;
        std::size_t pointCount = 0;
        Color4 color;
    };
    // Keeps one convex outline, drawn as a fan.
    void addConvex(const std::vector<Vec2>& outline, Color4 color);

    std::vector<Vec2> m_points;
    std::vector<Shape> m_shapes;
    std::vector<Vertex> m_scratch;
    std::vector<std::uint16_t> m_fan;
};

}  // namespace eng
