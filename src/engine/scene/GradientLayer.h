#pragma once

#include <cstdint>

#include "engine/scene/Layer.h"

namespace eng {

// A window-sized rectangle shading from a start colour and opacity to an end colour and opacity
// along a direction (by default downwards: the start colour at the top).
class GradientLayer : public Layer {
public:
    static GradientLayer* create(Color4 start, Color4 end, Vec2 direction = {0, -1}) {
        return eng::create<GradientLayer>(start, end, direction);
    }
    bool init(Color4 start, Color4 end, Vec2 direction);

    void setStartColor(Color3 color) { m_start = {color.r, color.g, color.b, m_start.a}; }
    void setEndColor(Color3 color) { m_end = {color.r, color.g, color.b, m_end.a}; }
    void setStartOpacity(std::uint8_t opacity) { m_start.a = opacity; }
    void setEndOpacity(std::uint8_t opacity) { m_end.a = opacity; }
    Color4 startColor() const { return m_start; }
    Color4 endColor() const { return m_end; }
    // The way the colour changes; a zero vector points down.
    void setVector(Vec2 direction);
    Vec2 vector() const { return m_direction; }

    void draw(DrawList& out, const Affine& toWorld) override;

private:
    Color4 m_start, m_end;  // straight alpha
    Vec2 m_direction{0, -1};
};

}  // namespace eng
