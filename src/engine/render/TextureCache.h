#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/base/Object.h"
#include "engine/render/Texture.h"

namespace eng {

// Textures loaded from the assets folder (paths relative to its root), one per path. Dropping
// one from the cache doesn't kill a texture that a sprite still holds.
class TextureCache {
public:
    static TextureCache& shared();

    // The cached texture for path, loaded on first use; null and a log line when the file is
    // missing or not a PNG (a failed load is tried again next time).
    Texture* add(const std::string& path);
    Texture* get(const std::string& path) const;
    void remove(const std::string& path);
    void removeAll();
    void forEach(const std::function<void(const std::string& path, Texture& texture)>& fn) const;
    std::size_t size() const { return m_textures.size(); }

private:
    std::unordered_map<std::string, Ref<Texture>> m_textures;
};

}  // namespace eng
