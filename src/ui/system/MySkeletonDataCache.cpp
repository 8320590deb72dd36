/*
 * Keeps one loaded node for each pair of paths and builds the nodes it returns from that node's
 * data.
 */
#include "ui/system/MySkeletonDataCache.h"

#include <functional>

MySkeletonDataCacheKey::MySkeletonDataCacheKey(std::string jsonPath, std::string atlasPath)
    : m_jsonPath(std::move(jsonPath)), m_atlasPath(std::move(atlasPath)) {
    std::hash<std::string> hash;
    // The shift makes order count: without it, swapped paths would share a hash and two equal
    // paths would give 0.
    m_hash = static_cast<std::uint64_t>(hash(m_jsonPath)) ^
             (static_cast<std::uint64_t>(hash(m_atlasPath)) << 1);
}

MySkeletonDataCache* MySkeletonDataCache::getInstance() {
    static MySkeletonDataCache instance;
    return &instance;
}

eng::SkeletonNode* MySkeletonDataCache::create(const char* jsonPath, const char* atlasPath,
                                               float scale) {
    if (jsonPath == nullptr || atlasPath == nullptr) return nullptr;
    MySkeletonDataCacheKey key(jsonPath, atlasPath);
    auto found = m_nodes.find(key);
    if (found == m_nodes.end()) {
        eng::SkeletonNode* loaded = eng::SkeletonNode::create(jsonPath, atlasPath, scale);
        // Returning before the emplace keeps null nodes out of the map, which the data() call
        // below relies on.
        if (loaded == nullptr) return nullptr;
        found = m_nodes.emplace(std::move(key), loaded).first;
    }
    return eng::SkeletonNode::createWithData(found->second->data());
}
