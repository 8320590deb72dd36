/*
 * Maps paths to textures and holds a reference to each. add() returns the entry if there is one,
 * else reads, decodes and stores the file's picture. A failure at any step stores nothing, so
 * get() never finds a null entry.
 */
#include "engine/render/TextureCache.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/system/Files.h"

namespace eng {

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::add(const std::string& path) {
    if (Texture* cached = get(path)) return cached;
    std::optional<std::vector<std::uint8_t>> data = Files::readAll(path);
    if (!data) {
        log("TextureCache: can't read %s", Files::assetPath(path).c_str());
        return nullptr;
    }
    Image image = Image::decodePng(data->data(), data->size(), path);
    if (image.empty()) return nullptr;
    Texture* texture = Texture::createWithImage(std::move(image), path);
    if (texture) m_textures.emplace(path, texture);
    return texture;
}

Texture* TextureCache::get(const std::string& path) const {
    auto found = m_textures.find(path);
    return found == m_textures.end() ? nullptr : found->second.get();
}

void TextureCache::remove(const std::string& path) { m_textures.erase(path); }

void TextureCache::removeAll() { m_textures.clear(); }

void TextureCache::forEach(
    const std::function<void(const std::string& path, Texture& texture)>& fn) const {
    // A snapshot, so that fn may add or remove entries.
    std::vector<std::pair<std::string, Ref<Texture>>> entries(m_textures.begin(), m_textures.end());
    // The snapshot's references also keep a texture alive until the loop ends, even if fn removes
    // it from the cache.
    for (const auto& [path, texture] : entries) fn(path, *texture);
}

}  // namespace eng
