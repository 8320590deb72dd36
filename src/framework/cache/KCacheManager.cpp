/*
 * Keeps two maps of counts, textures by image path and atlases by image and property list, and
 * loads into or drops from the engine's caches as the counts change. Adding an atlas also adds one
 * to its image's count, and each release of the atlas takes one off again. An image loaded once by
 * itself and twice through an atlas therefore stands at 3 and stays cached until all three are
 * given back. Keys are erased when their count reaches 0. The maps have no lock, so calls must not
 * overlap between threads.
 */
#include "framework/cache/KCacheManager.h"

#include <vector>

#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"

namespace {
eng::TextureCache& textures() { return eng::TextureCache::shared(); }
eng::FrameCache& frames() { return eng::FrameCache::shared(); }
}  // namespace

// Never destroyed: owners that die while the process ends still give their counts back.
KCacheManager* KCacheManager::getInstance() {
    static KCacheManager* instance = new KCacheManager();
    return instance;
}

KCacheManager::KCacheManager() {
    m_textures.max_load_factor(1);
    m_atlases.max_load_factor(1);
}

eng::Texture* KCacheManager::addTextureInfo(const KCacheTextureHashKey& key) {
    // Tested before loading, so a refusal changes nothing, and because incrementing an int at
    // INT_MAX would overflow.
    if (getTextureCount(key) == kMaxCount) return nullptr;
    eng::Texture* texture = textures().add(key.getTextureImagePath());
    if (texture == nullptr) return nullptr;
    // Counted only after the load succeeded; a new key starts at 0 and becomes 1 here.
    ++m_textures[key];
    return texture;
}

bool KCacheManager::addTextureInfoNoLoad(const KCacheTextureHashKey& key) {
    if (getTextureCount(key) == kMaxCount) return false;
    ++m_textures[key];
    return true;
}

bool KCacheManager::releaseTextureInfo(const KCacheTextureHashKey& key) {
    auto found = m_textures.find(key);
    if (found == m_textures.end()) return false;
    // With two holders the first release goes from 2 to 1 and leaves the cache alone; the second
    // reaches 0, drops the texture and forgets the key.
    if (--found->second == 0) {
        textures().remove(key.getTextureImagePath());
        m_textures.erase(found);
    }
    return true;
}

eng::Texture* KCacheManager::addTextureAtlasInfo(const KCacheTextureAtlasHashKey& key) {
    // The atlas limit comes before the image is counted; checked later, a refusal would leave an
    // image count that no release gives back.
    if (getTextureAtlasCount(key) == kMaxCount) return nullptr;
    eng::Texture* texture = addTextureInfo(key.getImageKey());
    if (texture == nullptr) return nullptr;
    // The frames are cut from this texture, so the image has to be loaded first. This runs on
    // every call, also when the atlas is already counted.
    frames().addFramesFromFile(key.getPropertyListPath(), texture);
    ++m_atlases[key];
    return texture;
}

bool KCacheManager::addTextureAtlasInfoNoLoad(const KCacheTextureAtlasHashKey& key) {
    if (getTextureAtlasCount(key) == kMaxCount) return false;
    // The release gives the image's count back, so the image is counted here too.
    if (!addTextureInfoNoLoad(key.getImageKey())) return false;
    ++m_atlases[key];
    return true;
}

bool KCacheManager::releaseTextureAtlasInfo(const KCacheTextureAtlasHashKey& key) {
    auto found = m_atlases.find(key);
    if (found == m_atlases.end()) return false;
    const bool last = --found->second == 0;
    // Done on every release, not just the last, to match the image count taken by each add: an
    // atlas at 2 holds two image counts, and each release returns one.
    releaseTextureInfo(key.getImageKey());
    if (last) {
        frames().removeFramesFromFile(key.getPropertyListPath());
        m_atlases.erase(key);
    }
    return true;
}

// Leaves the counts as they are, so it can be called repeatedly without unbalancing later
// releases.
void KCacheManager::reload() {
    for (const auto& [key, count] : m_textures) {
        if (count > 0) textures().add(key.getTextureImagePath());
    }
    for (const auto& [key, count] : m_atlases) {
        if (count <= 0) continue;
        // The texture is requested again because the frames need its pointer; when the image can't
        // be loaded, the atlas's frames are skipped.
        if (eng::Texture* texture = textures().add(key.getTextureImagePath())) {
            frames().addFramesFromFile(key.getPropertyListPath(), texture);
        }
    }
}

void KCacheManager::releaseUnusedCaches() {
    // Keys are copied out first, since erasing from the map inside the loop would invalidate the
    // iterator it runs on.
    std::vector<KCacheTextureAtlasHashKey> unusedAtlases;
    for (const auto& [key, count] : m_atlases) {
        if (count == 0) unusedAtlases.push_back(key);
    }
    for (const KCacheTextureAtlasHashKey& key : unusedAtlases) {
        frames().removeFramesFromFile(key.getPropertyListPath());
        m_atlases.erase(key);
        releaseTextureInfo(key.getImageKey());
    }
    std::vector<KCacheTextureHashKey> unusedTextures;
    for (const auto& [key, count] : m_textures) {
        if (count == 0) unusedTextures.push_back(key);
    }
    for (const KCacheTextureHashKey& key : unusedTextures) {
        textures().remove(key.getTextureImagePath());
        m_textures.erase(key);
    }
}

int KCacheManager::getTextureCount(const KCacheTextureHashKey& key) const {
    // Uses find and not operator[], which would insert a 0 entry for each key merely asked about.
    auto found = m_textures.find(key);
    return found == m_textures.end() ? 0 : found->second;
}

int KCacheManager::getTextureAtlasCount(const KCacheTextureAtlasHashKey& key) const {
    auto found = m_atlases.find(key);
    return found == m_atlases.end() ? 0 : found->second;
}
