/*
 * Works out an ellipse's outline once, at init, and hands it to a polygon node together with the
 * fill and border colours turned into bytes. The node isn't a child of the layer, so draw() visits
 * it explicitly; without that call the oval wouldn't appear.
 */
#include "framework/widget/KOval.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A full turn, as the float the outline is computed with.
constexpr float kTwoPi = 6.2831855f;

std::uint8_t channel(float value) {
    // Clamping comes first so that a value out of range can't wrap around in the byte: 1.2 gives
    // 255, and 0.5 gives 127.5, rounded to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

eng::Color4 bytes(KColor4F c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

}  // namespace

KOval* KOval::create(const eng::Rect& rect, unsigned segments, KColor4F fill, float borderWidth,
                     KColor4F border) {
    return eng::create<KOval>(rect, segments, fill, borderWidth, border);
}

KOval* KOval::create(const eng::Rect& rect, KColor4F fill, float borderWidth, KColor4F border) {
    return create(rect, kDefaultSegments, fill, borderWidth, border);
}

bool KOval::initOval(const eng::Rect& rect, unsigned segments, KColor4F fill, float borderWidth,
                     KColor4F border) {
    // Zero segments would give no points and divide the full turn by zero.
    if (segments == 0 || !eng::Layer::init()) return false;
    m_rect = rect;
    m_segments = segments;
    m_drawNode = eng::PolygonNode::create();
    if (!m_drawNode) return false;
    drawOval(m_drawNode, m_rect, m_segments, scaleX(), scaleY(), fill, borderWidth, border);
    return true;
}

void KOval::drawOval(eng::PolygonNode* drawNode, const eng::Rect& rect, unsigned segments,
                     float scaleX, float scaleY, KColor4F fill, float borderWidth,
                     KColor4F border) {
    if (drawNode == nullptr || rect.size.width <= 0 || rect.size.height <= 0) return;
    const eng::Vec2 centre = rect.centre();
    const float step = kTwoPi / static_cast<float>(segments);
    std::vector<eng::Vec2> points;
    points.reserve(segments);
    // The loop stops one step short of the full turn, so the first point isn't repeated. For a 100
    // by 50 rectangle at scale 1 and 4 segments, the points lie at x +50, y +25, x -50 and y -25
    // from the centre.
    for (unsigned i = 0; i < segments; ++i) {
        const float angle = step * static_cast<float>(i);
        points.push_back({centre.x + rect.size.width / 2 * scaleX * std::cos(angle),
                          centre.y + rect.size.height / 2 * scaleY * std::sin(angle)});
    }
    drawNode->drawPolygon(points, bytes(fill), borderWidth, bytes(border));
}

void KOval::draw(eng::DrawList& out, const eng::Affine& toWorld) {
    if (m_drawNode) m_drawNode->visit(out, toWorld, true);
}
