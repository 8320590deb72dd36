#include "engine/render/TextureCache.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/render/ImageDecoding.h"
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
    int width = 0, height = 0;
    std::string error;
    if (!Image::readPngSize(data->data(), data->size(), width, height, error)) {
        log("Image: can't decode %s (%s)", path.c_str(), error.c_str());
        return nullptr;
    }
    // Reserved here and filled there: the pixels belong to the main thread's heap.
    std::vector<std::uint8_t> store;
    store.reserve(static_cast<std::size_t>(width) * height * 4);
    Texture* texture = Texture::createDecoding(
        width, height, ImageDecoding::decode(std::move(*data), std::move(store)), path);
    if (texture == nullptr) return nullptr;
    m_textures.emplace(path, texture);
    m_decoding.push_back(path);
    return texture;
}

void TextureCache::finishDecoding() {
    std::vector<std::string> decoding;
    decoding.swap(m_decoding);
    // A texture dropped from the cache meanwhile is waited for by whoever still holds it.
    for (const std::string& path : decoding) {
        auto cached = m_textures.find(path);
        if (cached == m_textures.end() || cached->second->hasPixels()) continue;
        log("Image: can't decode %s (%s)", path.c_str(), cached->second->decodeError().c_str());
        m_textures.erase(cached);
    }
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
