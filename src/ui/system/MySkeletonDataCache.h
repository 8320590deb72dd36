#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/base/Object.h"
#include "engine/skeleton/SkeletonNode.h"

// A skeleton file and its atlas, as the cache knows them. Two keys are equal when both paths
// are; the hash is computed once.
class MySkeletonDataCacheKey {
public:
    MySkeletonDataCacheKey(std::string jsonPath, std::string atlasPath);
    virtual ~MySkeletonDataCacheKey() = default;

    bool operator==(const MySkeletonDataCacheKey& other) const {
        return m_jsonPath == other.m_jsonPath && m_atlasPath == other.m_atlasPath;
    }
    bool operator!=(const MySkeletonDataCacheKey& other) const { return !(*this == other); }

    std::uint64_t getHash() const { return m_hash; }

    struct Hash {
        std::size_t operator()(const MySkeletonDataCacheKey& key) const { return key.m_hash; }
    };

private:
    std::string m_jsonPath;
    std::string m_atlasPath;
    std::uint64_t m_hash;
};

// Loads each skeleton once and hands out new nodes that share its data. The scale counts only
// at a key's first load: later calls reuse that data whatever scale they pass. Keys are never
// forgotten while the process runs.
class MySkeletonDataCache {
public:
    static MySkeletonDataCache* getInstance();

    MySkeletonDataCache() = default;
    virtual ~MySkeletonDataCache() = default;
    MySkeletonDataCache(const MySkeletonDataCache&) = delete;
    MySkeletonDataCache& operator=(const MySkeletonDataCache&) = delete;

    // A new node for the caller to add and keep; null for a null path or files that can't be
    // loaded (which are tried again next time).
    eng::SkeletonNode* create(const char* jsonPath, const char* atlasPath, float scale);

private:
    // The first node loaded for each key; it owns the loaded data and is never handed out.
    std::unordered_map<MySkeletonDataCacheKey, eng::Ref<eng::SkeletonNode>,
                       MySkeletonDataCacheKey::Hash>
        m_nodes;
};
