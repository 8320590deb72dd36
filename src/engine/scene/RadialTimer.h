#pragma once

#include "engine/action/Action.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace eng {

// Shows part of a sprite's picture by a percentage, for countdown rings and gauges. The radial
// kind uncovers the picture clockwise from 12 o'clock around its centre; the bar kind grows it
// from a midpoint along the axes its change rate names. Progress actions drive the percentage.
// It anchors at its centre and takes the sprite's size; the sprite is drawn by the timer, not
// added as a child, and its colour and opacity combine with the timer's.
class RadialTimer : public Node, public Progressable {
public:
    enum class Type { Radial, Bar };

    static RadialTimer* create(Sprite* sprite) { return eng::create<RadialTimer>(sprite); }
    bool init(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* sprite() const { return m_sprite; }
    void setType(Type type) { m_type = type; }
    Type type() const { return m_type; }
    // Clamped to 0..100.
    void setPercentage(float percent) override;
    float percentage() const override { return m_percent; }

    // For the bar kind, in parts of the picture: where the bar grows from ((0, 0): the lower
    // left), and per axis 1 to grow along it or 0 to show the whole extent at once.
    void setMidpoint(Vec2 midpoint) { m_midpoint = midpoint; }
    void setBarChangeRate(Vec2 rate) { m_changeRate = rate; }

    void draw(DrawList& out, const Affine& toWorld) override;

private:
    // A corner of the picture at (s, t), both 0..1 from its lower left, in world space.
    struct Picture {
        Vertex corners[4];
        Texture* texture;
        Affine toWorld;
        Vertex at(float s, float t) const;
    };
    void drawRadial(DrawList& out, const Picture& picture) const;
    void drawBar(DrawList& out, const Picture& picture) const;

    Ref<Sprite> m_sprite;
    Type m_type = Type::Radial;
    float m_percent = 0;
    Vec2 m_midpoint{0, 0};
    Vec2 m_changeRate{1, 0};
};

}  // namespace eng
