/*
 * Turns a texture rect or an atlas frame into one textured quad. The setters and the init
 * overloads that take a picture end in show, which stores texture, rect, trim offset and untrimmed
 * size together and derives the content size from them. On drawing, localQuad builds the corners
 * in node space from that state, and draw moves them to world space and hands them to the draw
 * list.
 */
#include "engine/scene/Sprite.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/render/VertexColor.h"

namespace eng {

Sprite* Sprite::create(const std::string& path) {
    Texture* texture = TextureCache::shared().add(path);
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    if (texture == nullptr) return nullptr;
    return eng::create<Sprite>(
        texture, Rect(0, 0, float(texture->pixelWidth()), float(texture->pixelHeight())));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    return eng::create<Sprite>(texture, rect);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) { return eng::create<Sprite>(frame); }

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = FrameCache::shared().get(name);
    if (frame == nullptr) {
        log("Sprite: no sprite frame %s", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

bool Sprite::init(Texture* texture, const Rect& rect) {
    if (texture == nullptr) return false;
    show(texture, rect, {}, rect.size);
    return true;
}

bool Sprite::init(SpriteFrame* frame) {
    if (frame == nullptr) return false;
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTexture(Texture* texture) {
    Rect whole;
    if (texture) whole.size = {float(texture->pixelWidth()), float(texture->pixelHeight())};
    show(texture, whole, {}, whole.size);
}

// Drops the trim offset and untrimmed size of an earlier frame, so the content size now follows
// rect alone.
void Sprite::setTextureRect(const Rect& rect) { show(m_texture, rect, {}, rect.size); }

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) return;
    show(frame->texture(), frame->rect(), frame->offset(), frame->originalSize());
    // Must come after show, which puts the texture's key in the name.
    m_pictureName = frame->name();
}

bool Sprite::setDisplayFrame(const std::string& name) {
    SpriteFrame* frame = FrameCache::shared().get(name);
    if (frame == nullptr) {
        log("Sprite: no sprite frame %s", name.c_str());
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

void Sprite::show(Texture* texture, const Rect& rect, Vec2 offset, Size originalSize) {
    m_pictureName = texture ? texture->key() : std::string();
    m_texture = texture;
    m_rect = rect;
    m_offset = offset;
    m_originalSize = originalSize;
    const float density = texture ? texture->density() : 1;
    // Pixels become node units through the density: an untrimmed 100 x 80 at density 2 gives a
    // content size of 50 x 40.
    setContentSize(originalSize * (1 / density));
}

bool Sprite::localQuad(Vertex (&corners)[4]) const {
    if (!m_texture || m_rect.size.width <= 0 || m_rect.size.height <= 0) return false;
    const float unit = 1 / m_texture->density();
    const Size size = m_rect.size * unit;
    // A mirrored picture puts its trimmed part on the mirrored side.
    const Vec2 offset(m_flipX ? -m_offset.x : m_offset.x, m_flipY ? -m_offset.y : m_offset.y);
    // The trimmed part sits off the untrimmed centre. At density 2, a 60 x 40 rect from a 100 x 80
    // original with offset (10, -5) has its centre at (30, 17.5) and spans x 15 to 45; flipped in
    // x it spans 5 to 35.
    const Vec2 centre = m_originalSize.centre() * unit + offset * unit;
    const float x0 = centre.x - size.width / 2, x1 = x0 + size.width;
    const float y0 = centre.y - size.height / 2, y1 = y0 + size.height;

    const float texWidth = float(m_texture->pixelWidth());
    const float texHeight = float(m_texture->pixelHeight());
    float u0 = m_rect.minX() / texWidth, u1 = m_rect.maxX() / texWidth;
    // Texture rows count downwards while node y points up, so the rect's minY belongs to the upper
    // corners.
    float vTop = m_rect.minY() / texHeight, vBottom = m_rect.maxY() / texHeight;
    if (m_flipX) std::swap(u0, u1);
    if (m_flipY) std::swap(vTop, vBottom);

    const Color4 color = premultiplied(displayedColor(), displayedOpacity());
    corners[0] = {x0, y0, u0, vBottom, color};
    corners[1] = {x1, y0, u1, vBottom, color};
    corners[2] = {x0, y1, u0, vTop, color};
    corners[3] = {x1, y1, u1, vTop, color};
    return true;
}

void Sprite::draw(DrawList& out, const Affine& toWorld) {
    Vertex corners[4];
    // The corners are filled only when localQuad returns true, so nothing may read them before
    // this test.
    if (displayedOpacity() == 0 || !localQuad(corners)) return;
    for (Vertex& corner : corners) {
        const Vec2 world = toWorld.apply({corner.x, corner.y});
        corner.x = world.x;
        corner.y = world.y;
    }
    out.addQuad(m_texture, m_blend, corners);
}

}  // namespace eng
