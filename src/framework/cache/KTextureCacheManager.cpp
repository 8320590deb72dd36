/*
 * Remembers paths in two sets and drops them from the engine's caches without consulting
 * KCacheManager's counts, so a path that is also counted there loses its cached image or frames
 * too.
 */
#include "framework/cache/KTextureCacheManager.h"

#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"

KTextureCacheManager::KTextureCacheManager(bool releaseOnDestroy)
    : m_releaseOnDestroy(releaseOnDestroy) {}

KTextureCacheManager::~KTextureCacheManager() {
    if (m_releaseOnDestroy) removeTextures();
}

void KTextureCacheManager::addTexturePath(const char* path) {
    // The set keeps one record of a path however often it is added.
    if (path != nullptr) m_texturePaths.insert(path);
}

void KTextureCacheManager::addTextureCachePath(const char* plistPath) {
    if (plistPath == nullptr) return;
    eng::FrameCache::shared().addFramesFromFile(plistPath);
    m_plistPaths.insert(plistPath);
}

void KTextureCacheManager::removeTextures() {
    // As the records stay, a manual call is repeated by the destructor when m_releaseOnDestroy is
    // set, which also drops anything loaded again under these paths.
    for (const std::string& path : m_texturePaths) eng::TextureCache::shared().remove(path);
    for (const std::string& path : m_plistPaths)
        eng::FrameCache::shared().removeFramesFromFile(path);
}
