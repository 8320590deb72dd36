#pragma once

#include <set>
#include <string>

// An uncounted list of texture paths and atlas property lists that are dropped from the
// engine's caches together, on demand or (when asked) with the list.
class KTextureCacheManager {
public:
    explicit KTextureCacheManager(bool releaseOnDestroy);
    virtual ~KTextureCacheManager();
    KTextureCacheManager(const KTextureCacheManager&) = delete;
    KTextureCacheManager& operator=(const KTextureCacheManager&) = delete;

    // Records the path without loading it; null is ignored.
    void addTexturePath(const char* path);
    // Adds the property list's frames to the engine's frame cache and records it.
    void addTextureCachePath(const char* plistPath);
    // Drops every recorded texture, then every recorded atlas's frames; the records stay.
    void removeTextures();

private:
    bool m_releaseOnDestroy;
    std::set<std::string> m_texturePaths;
    std::set<std::string> m_plistPaths;
};
