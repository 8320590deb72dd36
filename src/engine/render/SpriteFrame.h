#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/base/Types.h"
#include "engine/render/Texture.h"

namespace eng {

// A picture on a texture page: the pixels it takes and, when the packer trimmed its transparent
// border, where those pixels sit in the untrimmed picture. Sprites show frames.
class SpriteFrame : public Object {
public:
    // An untrimmed frame.
    static SpriteFrame* create(Texture* texture, const Rect& rect) {
        return eng::create<SpriteFrame>(texture, rect, Vec2(), rect.size);
    }
    static SpriteFrame* create(Texture* texture, const Rect& rect, Vec2 offset, Size originalSize) {
        return eng::create<SpriteFrame>(texture, rect, offset, originalSize);
    }
    // Fails for a null texture or an empty rect.
    bool init(Texture* texture, const Rect& rect, Vec2 offset, Size originalSize);

    Texture* texture() const { return m_texture; }
    // In pixels on the page, origin at the rect's top left corner counted from the page's top
    // left.
    const Rect& rect() const { return m_rect; }
    // In pixels, y up: where the centre of the trimmed rect lies from the untrimmed centre.
    Vec2 offset() const { return m_offset; }
    // The untrimmed picture's size in pixels.
    Size originalSize() const { return m_originalSize; }
    // The name the atlas gave it; empty for a frame made in code.
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

private:
    Ref<Texture> m_texture;
    Rect m_rect;
    Vec2 m_offset;
    Size m_originalSize;
    std::string m_name;
};

}  // namespace eng
