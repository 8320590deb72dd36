#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Layer.h"
#include "engine/scene/PolygonNode.h"

// A colour of four floats, 0 to 1, straight alpha.
struct KColor4F {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

// A layer that shows a filled ellipse inside a rectangle, as a polygon of so many segments.
class KOval : public eng::Layer {
public:
    static constexpr unsigned kDefaultSegments = 100;

    // Null for 0 segments.
    static KOval* create(const eng::Rect& rect, unsigned segments, KColor4F fill, float borderWidth,
                         KColor4F border);
    static KOval* create(const eng::Rect& rect, KColor4F fill, float borderWidth, KColor4F border);
    bool init() override { return false; }
    bool init(const eng::Rect& rect, unsigned segments, KColor4F fill, float borderWidth,
              KColor4F border) {
        return initOval(rect, segments, fill, borderWidth, border);
    }
    bool initOval(const eng::Rect& rect, unsigned segments, KColor4F fill, float borderWidth,
                  KColor4F border);

    // Draws nothing for a null node or an empty rectangle.
    static void drawOval(eng::PolygonNode* drawNode, const eng::Rect& rect, unsigned segments,
                         float scaleX, float scaleY, KColor4F fill, float borderWidth,
                         KColor4F border);

    const eng::Rect& getRect() const { return m_rect; }
    eng::PolygonNode* getDrawNode() const { return m_drawNode; }
    void draw(eng::DrawList& out, const eng::Affine& toWorld) override;

private:
    eng::Rect m_rect;
    unsigned m_segments = kDefaultSegments;
    // Drawn by the oval, not one of its children.
    eng::Ref<eng::PolygonNode> m_drawNode;
};
