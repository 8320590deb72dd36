/*
 * Holds the ending's atlas by weak pointer only, so releasing it twice, or after the cache has
 * dropped it, does nothing.
 */
#include "screens/story/MySpeakLayerAtEnding.h"

std::weak_ptr<KCacheTextureAtlas> MySpeakLayerAtEnding::loadTextureAtlas(
    KCacheLocalManager& cache) {
    m_atlas = cache.loadTextureAtlas(kAtlasImage, kAtlasPlist);
    return m_atlas;
}

void MySpeakLayerAtEnding::releaseCache() {
    if (std::shared_ptr<KCacheTextureAtlas> atlas = m_atlas.lock()) atlas->releaseCache();
    m_atlas.reset();
}
