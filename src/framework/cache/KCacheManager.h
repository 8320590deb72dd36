#pragma once

#include <climits>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "framework/cache/KCacheKeys.h"

// The process's counts of who still needs each texture and each atlas. A texture leaves the
// engine's texture cache, and an atlas's frames its frame cache, when the last count is given
// back. Every atlas count also holds one count of its image. Owners (KCacheLocalManager) take
// and give back counts; screens call reload after the engine may have dropped what is counted.
class KCacheManager {
public:
    static constexpr int kMaxCount = INT_MAX;

    static KCacheManager* getInstance();

    KCacheManager();
    virtual ~KCacheManager() = default;
    KCacheManager(const KCacheManager&) = delete;
    KCacheManager& operator=(const KCacheManager&) = delete;

    // Loads the image into the engine's cache and counts it; null (and no count) on failure or
    // at the limit.
    eng::Texture* addTextureInfo(const KCacheTextureHashKey& key);
    // Counts a texture that the engine loads by other means.
    bool addTextureInfoNoLoad(const KCacheTextureHashKey& key);
    // False for a key not counted.
    bool releaseTextureInfo(const KCacheTextureHashKey& key);

    // Loads the image (one count) and adds the atlas's frames on it.
    eng::Texture* addTextureAtlasInfo(const KCacheTextureAtlasHashKey& key);
    // Counts an atlas, and its image, that the engine loads by other means.
    bool addTextureAtlasInfoNoLoad(const KCacheTextureAtlasHashKey& key);
    bool releaseTextureAtlasInfo(const KCacheTextureAtlasHashKey& key);

    // Puts back into the engine's caches every counted texture and atlas.
    void reload();
    void releaseUnusedCaches();

    // 0 for a key not counted.
    int getTextureCount(const KCacheTextureHashKey& key) const;
    int getTextureAtlasCount(const KCacheTextureAtlasHashKey& key) const;

private:
    std::unordered_map<KCacheTextureHashKey, int, KCacheTextureHashKey::Hash> m_textures;
    std::unordered_map<KCacheTextureAtlasHashKey, int, KCacheTextureAtlasHashKey::Hash> m_atlases;
};
