#pragma once

#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

// A picture on screen: a rect of a texture, or a sprite frame of an atlas, drawn as one quad.
// It anchors at its centre; a trimmed frame keeps its untrimmed size as the content size.
// Flipping mirrors the picture only, not the node's children or box.
class Sprite : public Node {
public:
    // An empty sprite draws nothing until it is given a picture.
    static Sprite* create() { return eng::create<Sprite>(); }
    // A whole picture from the texture cache; null when it can't be loaded.
    static Sprite* create(const std::string& path);
    static Sprite* createWithTexture(Texture* texture);
    // rect in pixels from the texture's top left.
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Null and a log line when no loaded atlas holds the name.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    Sprite();
    bool init() override { return true; }
    bool init(Texture* texture, const Rect& rect);
    bool init(SpriteFrame* frame);

    // Shows the whole texture.
    void setTexture(Texture* texture);
    Texture* texture() const { return m_texture; }
    // Shows rect (pixels from the texture's top left), untrimmed.
    void setTextureRect(const Rect& rect);
    const Rect& textureRect() const { return m_rect; }
    void setSpriteFrame(SpriteFrame* frame);
    // Shows the named frame; false and a log line, keeping the picture, when it is missing.
    bool setDisplayFrame(const std::string& name);

    // The frame or file the picture came from (for tools and tests); empty for a made one.
    const std::string& pictureName() const { return m_pictureName; }

    void setFlipX(bool flip) { m_flipX = flip; }
    void setFlipY(bool flip) { m_flipY = flip; }
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }
    void setBlend(Blend blend) { m_blend = blend; }
    Blend blend() const { return m_blend; }

    // The quad in node space, corners bottom left, bottom right, top left, top right, coloured
    // with the displayed colour and opacity; false when there is nothing to draw.
    bool localQuad(Vertex (&corners)[4]) const;
    void draw(DrawList& out, const Affine& toWorld) override;

private:
    void show(Texture* texture, const Rect& rect, Vec2 offset, Size originalSize);

    Ref<Texture> m_texture;
    Rect m_rect;          // pixels from the page's top left
    Vec2 m_offset;        // pixels, y up
    Size m_originalSize;  // pixels
    bool m_flipX = false, m_flipY = false;
    Blend m_blend = Blend::Normal;
    std::string m_pictureName;
};

}  // namespace eng
