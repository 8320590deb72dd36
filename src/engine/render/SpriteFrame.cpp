/*
 * Fills a sprite frame once its texture and rect pass a check; a refused call leaves the fields
 * unchanged.
 */
#include "engine/render/SpriteFrame.h"

namespace eng {

bool SpriteFrame::init(Texture* texture, const Rect& rect, Vec2 offset, Size originalSize) {
    if (texture == nullptr || rect.size.width <= 0 || rect.size.height <= 0) return false;
    m_texture = texture;
    m_rect = rect;
    m_offset = offset;
    m_originalSize = originalSize;
    return true;
}

}  // namespace eng
