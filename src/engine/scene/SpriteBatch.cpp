/*
 * Holds one texture, given directly or loaded by path, for a container node; init ignores the
 * capacity and fails without a texture.
 */
#include "engine/scene/SpriteBatch.h"

#include "engine/render/TextureCache.h"

namespace eng {

SpriteBatch* SpriteBatch::create(const std::string& path, std::size_t capacity) {
    Texture* texture = TextureCache::shared().add(path);
    return texture ? create(texture, capacity) : nullptr;
}

bool SpriteBatch::init(Texture* texture, std::size_t) {
    if (texture == nullptr) return false;
    m_texture = texture;
    return true;
}

}  // namespace eng
