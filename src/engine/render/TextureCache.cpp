#include "engine/render/TextureCache.h"

#include <vector>

namespace eng {

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

void TextureCache::setRoot(std::string root) { m_root = std::move(root); }

std::string TextureCache::fullPath(const std::string& path) const {
    if (m_root.empty() || path.starts_with('/')) return path;
    return m_root.ends_with('/') ? m_root + path : m_root + '/' + path;
}

Texture* TextureCache::add(const std::string& path) {
    if (Texture* cached = get(path)) return cached;
    Image image = Image::loadPng(fullPath(path));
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
    for (const auto& [path, texture] : entries) fn(path, *texture);
}

}  // namespace eng
